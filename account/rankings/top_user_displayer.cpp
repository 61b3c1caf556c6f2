/*
 * Shows a leaderboard user by storing the model and passing its fields to the base row.
 */
#include "account/rankings/top_user_displayer.h"

namespace brimble {

void TopUserDisplayer::SetRankData(const TopUserModel& data) {
  stats = data;
  SetPlayer(stats.Avatar, stats.CrownId, stats.Id, stats.DisplayName, stats.Rank, stats.Level);
}

// Changes the avatar only; `stats.CrownId` keeps its value.
void TopUserDisplayer::SetCrown(std::optional<int32_t> crownId) {
  if (AvatarHolder* holder = avatarHolder.get()) holder->SetCrown(crownId);
}

}  // namespace brimble
