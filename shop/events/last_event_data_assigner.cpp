/*
 * Fills the history panel from one finished event; the standings and the name are skipped when
 * their handle is empty.
 */
#include "shop/events/last_event_data_assigner.h"

#include "foundation/services/analytics/game_analytics_manager.h"
#include "shop/events/featured_cards.h"

namespace brimble {

void LastEventDataAssigner::GetLastEventData(const EventModel::LastFinishedEventData& data) {
  if (EventLeaderboard* list = leaderboard.get()) list->GetLeaderBoardData(data.Leaderboard);
  ShowFeaturedCards(cardTextures.get(), data.PictureId, leftCard, rightCard);
  if (eng::ui::Text* name = eventName.get()) name->SetText(data.Name);
}

// Reports a history check at each enabling, whether or not event data has been assigned.
void LastEventDataAssigner::OnEnable() {
  if (GameAnalyticsManager* analytics = GameAnalyticsManager::InstanceOrNull())
    analytics->EventHistoryChecked();
}

}  // namespace brimble
