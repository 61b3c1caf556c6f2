#pragma once
#include <string>
#include <string_view>

namespace platform::analytics {

// The id the analytics services know a device by: HMAC-SHA-256 of the device's unique
// identifier keyed with the settings' salt, as 64 lower-case hex digits. The services can tell
// the same device again, but cannot recover its identifier or match it with the one the game's
// servers see. Empty when the salt or the identifier is empty.
std::string PseudonymousUserId(std::string_view deviceId, std::string_view salt);

}  // namespace platform::analytics
