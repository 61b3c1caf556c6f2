#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "foundation/net/result_codes.h"
#include "platform/json/json.h"

namespace brimble {

// The envelope of every REST reply: a result code, a text for the user and the payload. A
// payload that is absent or null leaves `Model` at its default (empty for texts, lists and
// optionals, a default record, false or 0).
template <class T = void>
struct ApiResultModel {
  ApiResultModel() = default;
  ApiResultModel(ResultCode code, std::optional<std::string> message, T model)
      : Code(code), Message(std::move(message)), Model(std::move(model)) {}

  ResultCode Code = ResultCode::Ok;
  std::optional<std::string> Message;
  T Model{};
};

// `ApiResultModel<>`: the envelope without payload, for calls whose caller wants only the
// outcome; a `Model` in the reply is ignored.
template <>
struct ApiResultModel<void> {
  ApiResultModel() = default;
  ApiResultModel(ResultCode code, std::optional<std::string> message)
      : Code(code), Message(std::move(message)) {}

  ResultCode Code = ResultCode::Ok;
  std::optional<std::string> Message;
};

template <class T>
requires(!std::is_void_v<T>) constexpr auto JsonFields(const ApiResultModel<T>*) {
  using platform::json::Field;
  return std::tuple{Field("Code", &ApiResultModel<T>::Code),
                    Field("Message", &ApiResultModel<T>::Message),
                    Field("Model", &ApiResultModel<T>::Model)};
}
constexpr auto JsonFields(const ApiResultModel<void>*) {
  using platform::json::Field;
  return std::tuple{Field("Code", &ApiResultModel<void>::Code),
                    Field("Message", &ApiResultModel<void>::Message)};
}

namespace detail {

template <platform::json::JsonValue J, class Out>
bool ReadMember(const J& object, std::string_view name, Out& out, platform::json::ReadError& error,
                bool nullKeepsDefault) {
  const J* member = platform::json::FindMember(object, name);
  if (!member || (nullKeepsDefault && member->is_null())) return true;
  if (platform::json::ReadValue(*member, out, error)) return true;
  error.Within(name);
  return false;
}

}  // namespace detail

// Reads a reply body into an envelope with the JSON reader's rules (names without regard to
// case, unknown members ignored). A null `Model` reads as the payload's default, also for plain
// flags and numbers. False, with the path of the fault in `error`, when the body is not JSON or
// a member has the wrong type.
template <class Envelope>
bool ReadEnvelope(std::string_view body, Envelope& out, platform::json::ReadError& error) {
  std::optional<nlohmann::json> json = platform::json::Parse(body);
  if (!json) return error.Fail("not JSON");
  if (!json->is_object()) return error.Fail("not a JSON object");
  if (!detail::ReadMember(*json, "Code", out.Code, error, false)) return false;
  if (!detail::ReadMember(*json, "Message", out.Message, error, false)) return false;
  if constexpr (requires { out.Model; }) {
    if (!detail::ReadMember(*json, "Model", out.Model, error, true)) return false;
  }
  return true;
}

}  // namespace brimble
