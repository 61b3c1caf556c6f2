/*
 * Keeps a copy of a player's standing, fills the shared row fields from that copy and adds the
 * score as plain digits.
 */
#include "account/rankings/rank_displayer.h"

#include <string>

namespace brimble {

void RankDisplayer::SetRankData(const PlayerRankStats& data) {
  stats = data;
  SetPlayer(stats.Avatar, stats.CrownId, stats.Id, stats.DisplayName, stats.Rank, stats.Level);
  SetScore(stats.Score);
}

void RankDisplayer::SetScore(int32_t value) {
  if (eng::ui::Text* t = score.get()) t->SetText(std::to_string(value));
}

}  // namespace brimble
