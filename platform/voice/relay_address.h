#pragma once
#include <cstdint>
#include <string_view>

namespace platform::voice {

// A relay address that is worth connecting to: a host name (letters, digits and hyphens in
// dot-separated labels of 1 to 63, 253 at most) or a dotted IPv4 address, and a port from 1 to
// 65535.
bool IsValidRelayAddress(std::string_view host, int64_t port);

}  // namespace platform::voice
