#pragma once
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/net/signalr_client.h"
#include "platform/hub/hub_connection.h"

namespace brimble::testing {

// The name of the tests' own message on a hub; the stand-in records it and answers nothing.
inline constexpr char kMarkerTarget[] = "TestMarker";

// Sends the marker on `client`'s connection; `done` gets the send's outcome once its worker has
// taken it, after whatever was asked of that connection before.
inline bool SendMarker(const SignalRClient& client,
                       platform::HubConnection::SendCallback done = {}) {
  platform::HubConnection* connection = client.connection();
  if (!connection) return false;
  connection->Send(kMarkerTarget, nlohmann::json::array(), std::move(done));
  return true;
}

}  // namespace brimble::testing
