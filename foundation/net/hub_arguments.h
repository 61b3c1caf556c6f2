#pragma once
#include <cstddef>
#include <string>
#include <tuple>
#include <utility>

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

}  // namespace brimble
