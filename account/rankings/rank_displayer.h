#pragma once
#include "account/rankings/league_models.h"
#include "account/rankings/rank_row.h"

namespace brimble {

// One row of a league table, and the player's own row under it: a rank row with the score.
class RankDisplayer : public RankRow {
 public:
  eng::Handle<eng::ui::Text> score;
  PlayerRankStats stats;

  void SetRankData(const PlayerRankStats& data);
  void SetScore(int32_t value);
};

}  // namespace brimble
