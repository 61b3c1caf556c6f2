#pragma once
#include <string>
#include <string_view>

namespace brimble {

// Why an address cannot be the app's game server.
enum class ServerAddressRefusal {
  None,
  NotHttp,     // no http or https scheme
  Whitespace,  // a blank or a control character anywhere in it
  NoHost,      // nothing between the scheme and the path
  BadHost,     // characters no host name or address has
  BadPort,     // a port that is not a number from 1 to 65535
  UserInfo,    // a name or password before the host: it would reach every log line
  PlainHttp,   // http to another device would send the player's tokens in the clear
};

// Parses `url` as scheme://host[:port][/path][?query][#fragment]. https is accepted with any
// host; plain http only to this device (127.0.0.1, localhost, [::1]), for a local server.
ServerAddressRefusal CheckServerAddress(std::string_view url);

// Whether the app may use `url` as its game server.
inline bool IsAcceptedServerAddress(std::string_view url) {
  return CheckServerAddress(url) == ServerAddressRefusal::None;
}

// An accepted address as a server base: routes are appended to it, so it ends with "/".
std::string AsServerBase(std::string_view url);

}  // namespace brimble
