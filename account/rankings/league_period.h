#pragma once
#include "foundation/model/game_enums.h"
#include "platform/json/date_time.h"

namespace brimble {

// Server time now (the device's clock when the app has no server clock).
platform::DateTime ServerNow();

// Where the league period of `tab` that holds `now` ends: the next Persian day, week (from
// Saturday), month or season; `now` itself for the all-time table, which never ends.
platform::DateTime LeaguePeriodEnd(LeagueTab tab, const platform::DateTime& now);

}  // namespace brimble
