/*
 * Works out the time left until a date by the server's clock, or by the device's when there is no
 * LocalTime service. UTC dates are converted to local time before subtracting; otherwise the
 * result would be off by the zone's offset.
 */
#include "shop/catalogue/shop_clock.h"

#include "foundation/startup/app_services.h"
#include "foundation/state/local_time.h"

namespace brimble {

int64_t ServerFrameTicks(const platform::DateTime& date) {
  return date.Kind() == platform::DateTimeKind::Utc ? date.ToLocalTime().Ticks() : date.Ticks();
}

int64_t ServerNowTicks() {
  if (LocalTime* clock = AppServices::Current().localTime) return clock->GetServerTime().Ticks();
  return LocalTime::SystemLocalNow().Ticks();
}

TimeSpan TimeUntil(const platform::DateTime& date) {
  return TimeSpan(ServerFrameTicks(date) - ServerNowTicks());
}

// For display, where a negative time makes no sense; TimeUntil keeps the sign that shows a date
// has passed.
TimeSpan TimeLeft(const platform::DateTime& date) {
  TimeSpan left = TimeUntil(date);
  return left < TimeSpan::zero() ? TimeSpan::zero() : left;
}

}  // namespace brimble
