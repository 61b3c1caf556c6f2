#pragma once
#include <cstddef>
#include <string>
#include <tuple>
#include <utility>

#include "engine/core/log.h"
#include "platform/hub/hub_connection.h"
#include "platform/json/json.h"

namespace brimble {

// Reads a hub message's positional arguments with the wire models' JSON rules into `out`; a
// missing argument reads as null. False with `error` naming the argument that does not read.
template <class... Args>
bool ReadHubArguments(const nlohmann::json& arguments, std::tuple<Args...>& out,
                      std::string& error) {
  if (!arguments.is_array()) {
    error = "the arguments are not a list";
    return false;
  }
  static const nlohmann::json kNull;
  [[maybe_unused]] auto read = [&](const nlohmann::json& value, auto& into, size_t index) {
    if (platform::json::FromJson(value, into, &error)) return true;
    error = "argument " + std::to_string(index) + ": " + error;
    return false;
  };
  return [&]<size_t... I>(std::index_sequence<I...>) {
    return (read(I < arguments.size() ? arguments[I] : kNull, std::get<I>(out), I) && ...);
  }
  (std::index_sequence_for<Args...>{});
}

// Registers `onMessage` for `target` with its arguments read as Args. The connection runs
// handlers on the main-thread queue, so `onMessage` is already where the owner lives; a message
// whose arguments do not read is logged and dropped.
template <class... Args, class F>
void OnHubMessage(platform::HubConnection& connection, const char* target, F onMessage) {
  connection.On(target, [target, onMessage = std::move(onMessage)](const nlohmann::json& args) {
    std::tuple<Args...> values;
    std::string error;
    if (!ReadHubArguments(args, values, error)) {
      eng::Log::Error(std::string("Hub message '") + target + "' does not read: " + error);
      return;
    }
    std::apply(onMessage, std::move(values));
  });
}

}  // namespace brimble
