#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/ui/text.h"
#include "foundation/model/game_enums.h"
#include "foundation/ui/extensions/ui_extensions.h"

namespace brimble {

// The four-field countdown to the end of a league period: days, hours, minutes and seconds,
// refreshed every second against server time. It counts down the period of `tab` each time it
// becomes visible; the all-time table has no end, so for it the fields are hidden.
class RemainingTimeDisplayer : public eng::Component {
 public:
  eng::Handle<eng::ui::Text> remainingTimeSeconds, remainingTimeMinutes, remainingTimeHours,
      remainingTimeDays;
  eng::Handle<eng::GameObject> displayer;
  LeagueTab tab = LeagueTab::weekly;  // scene data

  void StartTimer(LeagueTab leagueTab);
  void EnableDisplayer();
  void DisableDisplayer();
  void UpdateRemainingTime(TimeSpan duration);

  void OnEnable() override;

 private:
  eng::Task Tick(LeagueTab leagueTab);

  eng::TaskHandle tick_;
};

}  // namespace brimble
