#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/model/game_enums.h"
#include "match/engine/match_models.h"

namespace brimble {

// Which record of the snapshot's player list each visual seat shows: the local player at seat 0
// and the players after it in the server's order at seats 1, 2, ... A match of fewer players
// leaves the seats beyond them empty (none) instead of showing anyone twice. Empty when the
// local player is not in the list.
std::vector<std::optional<size_t>> AssignVisualSeats(
    const std::vector<GameModel::PlayerModel>& players, int64_t localPlayerId, int seatCount = 4);

// The server seat (1 to 4) that plays after `currentSeat` in `direction`, stepping over seat
// numbers nobody holds; none when no other seat is present.
std::optional<int> NextSeat(int currentSeat, TurnDirection direction,
                            const std::vector<int>& presentSeats);

}  // namespace brimble
