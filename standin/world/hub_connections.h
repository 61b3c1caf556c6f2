#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

class Hub;
class WorldState;

// The open, handshaken connections of `hub` signed in as `accountId` (by the access token of
// their upgrade request).
std::vector<std::string> ConnectionsOf(const Hub& hub, const WorldState& state, int64_t accountId);

// The account an open, handshaken connection of `hub` is signed in as; none for an unknown,
// closed or not yet handshaken connection or an unknown token.
std::optional<int64_t> AccountOfConnection(const Hub& hub, const WorldState& state,
                                           std::string_view connectionId);

}  // namespace standin
