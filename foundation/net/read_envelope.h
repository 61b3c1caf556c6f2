#pragma once
#include <optional>
#include <string_view>

#include "foundation/net/api_result.h"
#include "platform/json/json.h"

// Reading a reply body into its envelope needs the JSON library; apart from the few readers that
// include this, the envelope is plain data.
namespace brimble {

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
