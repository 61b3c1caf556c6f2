#pragma once
#include <cstdint>

#include "foundation/ui/extensions/ui_extensions.h"
#include "platform/json/date_time.h"

// The shop's dates against the server clock (LocalTime::GetServerTime), which runs in the
// device's local frame: a date the server sends in UTC is moved into that frame first.
namespace brimble {

int64_t ServerFrameTicks(const platform::DateTime& date);
// The server time now, in ticks; the system clock when the app has no server clock.
int64_t ServerNowTicks();
// From the server time now until `date` (negative once it has passed).
TimeSpan TimeUntil(const platform::DateTime& date);
// The same, never below zero.
TimeSpan TimeLeft(const platform::DateTime& date);

}  // namespace brimble
