#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

enum class HubState { Disconnected, Connecting, Connected, Disconnecting };
const char* ToString(HubState state);

struct HubOptions {
  // Sent with the negotiate request and the WebSocket upgrade ("Authorization", "UniqueId").
  std::vector<std::pair<std::string, std::string>> headers;
  double keepAliveSeconds = 15;         // a ping after this long without sending anything
  double serverTimeoutSeconds = 30;     // closed with an error after this long without a message
  double handshakeTimeoutSeconds = 15;  // the hub protocol handshake
  double connectTimeoutSeconds = 15;    // negotiate plus opening the WebSocket
  // How long a close waits for the hub's close frame before the socket goes anyway.
  double closeTimeoutSeconds = 1.5;
  size_t maxMessageBytes = 4u << 20;  // a larger frame or record closes the connection
};

// The completion of an invocation: its result, or the error the server or the connection gave.
struct InvokeResult {
  nlohmann::json result;  // null when the hub method returns nothing
  std::optional<std::string> error;
  bool ok() const { return !error.has_value(); }
};

}  // namespace platform
