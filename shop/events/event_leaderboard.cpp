/*
 * Keeps the latest standings and hands them to the pooled rows. GetLeaderBoardData stores the data
 * before it starts the pool, because the row callback reads data_ by position. Enabling shows the
 * list only once data has been given.
 */
#include "shop/events/event_leaderboard.h"

#include <utility>

#include "engine/core/bind_alive.h"
#include "engine/ui/rect_transform.h"

namespace brimble {

void EventLeaderboard::GetLeaderBoardData(EventLeaderboardData data) {
  data_ = std::move(data);
  if (LeaderboardUserDataAssigner* own = assigner.get()) own->AssignData(data_->ThisUserData);
  ObjectPoolingForScroll* list = objectPooler.get();
  if (!list) return;
  list->Initialize<LeaderboardUserDataAssigner>(
      eng::BindAliveOr(0.0f, this, &EventLeaderboard::AssignData),
      static_cast<int>(data_->UserDatas.size()));
}

float EventLeaderboard::AssignData(int position, LeaderboardUserDataAssigner& row) {
  std::optional<LeaderboardUserData> entry;
  // Position 1 reads index 0; a position outside the list leaves the entry empty, and the row is
  // given that.
  if (data_ && position >= 1 && position <= static_cast<int>(data_->UserDatas.size()))
    entry = data_->UserDatas[static_cast<size_t>(position - 1)];
  row.AssignData(entry);
  return eng::ui::RectTransform::Of(row.gameObject())->rect().height;
}

void EventLeaderboard::OnEnable() {
  if (data_ && objectPooler) objectPooler->gameObject().SetActive(true);
}

void EventLeaderboard::OnDisable() {
  if (objectPooler) objectPooler->gameObject().SetActive(false);
}

}  // namespace brimble
