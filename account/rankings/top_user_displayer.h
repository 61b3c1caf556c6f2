#pragma once
#include "account/rankings/leaderboard_models.h"
#include "account/rankings/rank_row.h"

namespace brimble {

// One row of the leaderboard: a rank row without a score.
class TopUserDisplayer : public RankRow {
 public:
  TopUserModel stats;

  void SetRankData(const TopUserModel& data);
  void SetCrown(std::optional<int32_t> crownId);
};

}  // namespace brimble
