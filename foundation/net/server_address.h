#pragma once
#include <string_view>

namespace brimble {

// Whether the app may use `url` as its game server: https with a host, or plain http to this
// device only (127.0.0.1, localhost, [::1]), for a local server. Everything else would send the
// player's tokens in the clear or to nowhere.
bool IsAcceptedServerAddress(std::string_view url);

}  // namespace brimble
