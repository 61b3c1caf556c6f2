#pragma once
#include <functional>
#include <string>

#include "foundation/net/signalr_client.h"

namespace brimble {

// The main menu's lobby hub client. The lobby's messages arrive with the menu; until then it is
// the bare connection of its base.
class MainHubSignalR : public SignalRClient {
 public:
  using SignalRClient::SignalRClient;
};

}  // namespace brimble
