#pragma once
#include <optional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "foundation/ui/lists/object_pooling_for_scroll.h"
#include "shop/events/event_models.h"
#include "shop/events/leaderboard_user_data_assigner.h"

namespace brimble {

// The standings of an event: the top users in a pooled list and the player's own row beneath.
// Rows follow the list's order, whatever ranks the entries carry, so a repeated or missing rank
// neither doubles nor drops an entry.
class EventLeaderboard : public eng::Component {
 public:
  eng::Handle<ObjectPoolingForScroll> objectPooler;
  eng::Handle<LeaderboardUserDataAssigner> assigner;  // the player's own row

  void GetLeaderBoardData(EventLeaderboardData data);
  // Fills the row at the 1-based `position`; returns the row's height.
  float AssignData(int position, LeaderboardUserDataAssigner& row);

  const std::optional<EventLeaderboardData>& data() const { return data_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::optional<EventLeaderboardData> data_;
};

}  // namespace brimble
