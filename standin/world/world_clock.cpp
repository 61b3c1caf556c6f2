/*
 * Turns the system clock into a UTC DateTime counted in 100-nanosecond ticks.
 */
#include "standin/world/world_clock.h"

#include <chrono>

namespace standin {

platform::DateTime UtcNow() {
  // Ticks from 0001-01-01 to the Unix epoch.
  constexpr int64_t kEpochTicks = 621355968000000000LL;
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  // One second is 1,000,000,000 nanoseconds, hence 10,000,000 ticks; the division drops any
  // remainder.
  const int64_t ticks =
      std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100 + kEpochTicks;
  return platform::DateTime(ticks, platform::DateTimeKind::Utc);
}

}  // namespace standin
