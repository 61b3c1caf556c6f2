/*
 * Works out seat order by wrapping around, once over list indexes from 0 and once over seat
 * numbers from 1.
 */
#include "match/engine/seat_order.h"

#include <algorithm>

namespace brimble {

std::vector<std::optional<size_t>> AssignVisualSeats(
    const std::vector<GameModel::PlayerModel>& players, int64_t localPlayerId, int seatCount) {
  auto local = std::find_if(players.begin(), players.end(),
                            [&](const GameModel::PlayerModel& p) { return p.Id == localPlayerId; });
  if (local == players.end()) return {};
  size_t a = static_cast<size_t>(local - players.begin());
  size_t n = players.size();
  std::vector<std::optional<size_t>> seats(static_cast<size_t>(std::max(seatCount, 0)));
  // With four players and the local one at index 2, the seats get 2, 3, 0, 1. The bound on n stops
  // the wrap from repeating a player.
  for (size_t k = 0; k < seats.size() && k < n; ++k) seats[k] = (a + k) % n;
  return seats;
}

std::optional<int> NextSeat(int currentSeat, TurnDirection direction,
                            const std::vector<int>& presentSeats) {
  int seat = currentSeat;
  for (int step = 0; step < 4; ++step) {
    // Clockwise, 4 becomes 4 % 4 + 1 = 1. The other way, 1 gives -1, then 3 after adding 4, and so
    // seat 4.
    seat = direction == TurnDirection::clockwise ? seat % 4 + 1 : ((seat - 2) % 4 + 4) % 4 + 1;
    if (seat == currentSeat) return std::nullopt;
    if (std::find(presentSeats.begin(), presentSeats.end(), seat) != presentSeats.end())
      return seat;
  }
  return std::nullopt;
}

}  // namespace brimble
