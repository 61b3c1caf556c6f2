#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/hub/hub_protocol.h"
#include "platform/json/ondemand.h"

namespace platform::hubproto {

enum class FastKind { GiveUp, Ping, Invocation };

// An invocation or a ping read with simdjson where the record lies (`capacity` bytes readable
// from `data`, at least SIMDJSON_PADDING past its end). `decode(target, arguments)` reads an
// invocation's arguments as they are met; false gives up. GiveUp leaves the record to
// ParseMessage, which handles every other message and decides about anything unusual: what is
// read here is what ParseMessage reads. `invocationId` keeps its storage from one to the next.
template <class Decode>
FastKind ReadFastRecord(simdjson::ondemand::parser& parser, const char* data, size_t size,
                        size_t capacity, std::string& invocationId, bool& hasInvocationId,
                        Decode&& decode) {
  namespace od = simdjson::ondemand;
  constexpr FastKind kGiveUp = FastKind::GiveUp;
  od::document doc;
  if (parser.iterate(data, size, capacity).get(doc)) return kGiveUp;
  od::object object;
  if (doc.get_object().get(object)) return kGiveUp;
  int64_t type = -1;
  std::string_view target;
  bool hasTarget = false, hasArguments = false, seenError = false, decoded = false;
  hasInvocationId = false;
  auto read = [&](od::value value) {
    od::array arguments;
    decoded = !value.get_array().get(arguments) && decode(target, arguments);
    return decoded;
  };
  bool argumentsLater = false;
  for (auto member : object) {
    od::field field;
    std::string_view key;
    if (std::move(member).get(field) || field.unescaped_key().get(key)) return kGiveUp;
    od::value value = field.value();
    if (key == "type") {
      od::number_type kind;
      if (type >= 0 || value.get_number_type().get(kind) ||
          kind != od::number_type::signed_integer || value.get_int64().get(type) || type < 0)
        return kGiveUp;
    } else if (key == "target") {
      if (hasTarget || value.get_string().get(target)) return kGiveUp;
      hasTarget = true;
    } else if (key == "invocationId" || key == "error") {
      bool& seen = key == "error" ? seenError : hasInvocationId;
      bool null = false;
      if (seen || !json::fast::IsNull(value, null)) return kGiveUp;
      seen = true;
      if (null) {
        if (key == "invocationId") hasInvocationId = false;
        continue;
      }
      std::string_view text;
      if (value.get_string().get(text)) return kGiveUp;
      if (key == "invocationId") invocationId.assign(text);
    } else if (key == "arguments") {
      if (hasArguments) return kGiveUp;
      hasArguments = true;
      if (type == 1 && hasTarget && !target.empty()) {
        if (!read(value)) return kGiveUp;
      } else {
        if (!json::fast::Skip(value, 1)) return kGiveUp;
        argumentsLater = true;
      }
    } else if (!json::fast::Skip(value, 1)) {
      return kGiveUp;
    }
  }
  if (!json::fast::AtEnd(doc)) return kGiveUp;
  if (type == static_cast<int>(MessageType::Ping)) return FastKind::Ping;
  if (type != static_cast<int>(MessageType::Invocation) || !hasTarget || target.empty() ||
      !hasArguments)
    return kGiveUp;
  if (argumentsLater) {
    // The arguments came before the target: read them again, now that it is known.
    if (object.reset().error()) return kGiveUp;
    for (auto member : object) {
      od::field field;
      std::string_view key;
      if (std::move(member).get(field) || field.unescaped_key().get(key)) return kGiveUp;
      if (key != "arguments") continue;
      if (!read(field.value())) return kGiveUp;
      break;
    }
    if (!decoded) return kGiveUp;
  }
  return FastKind::Invocation;
}

}  // namespace platform::hubproto
