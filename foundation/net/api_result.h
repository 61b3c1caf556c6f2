#pragma once
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "foundation/net/result_codes.h"
#include "platform/json/fields.h"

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

}  // namespace brimble
