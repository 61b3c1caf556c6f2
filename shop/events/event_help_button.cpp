/*
 * Fills the help panel's score labels from a sorted private copy of the caller's list, passing
 * over an unset label without shifting the later scores, and reports to analytics whenever the
 * panel is enabled.
 */
#include "shop/events/event_help_button.h"

#include <algorithm>
#include <string>

#include "foundation/services/analytics/game_analytics_manager.h"

namespace brimble {

void EventHelpButton::GetScores(std::vector<int32_t> scores) {
  std::sort(scores.begin(), scores.end());
  const size_t shown = std::min(scores.size(), firstFourRewards.size());
  for (size_t i = 0; i < shown; ++i)
    if (eng::ui::Text* label = firstFourRewards[i].get())
      label->SetText("+" + std::to_string(scores[i]));
}

void EventHelpButton::OnEnable() {
  if (GameAnalyticsManager* analytics = GameAnalyticsManager::InstanceOrNull())
    analytics->EventHelpChecked();
}

}  // namespace brimble
