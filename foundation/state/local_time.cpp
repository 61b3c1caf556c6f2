/*
 * Reads the system clock as UTC and converts it to local date-time ticks.
 */
#include "foundation/state/local_time.h"

#include <chrono>

#include "platform/json/local_zone.h"

namespace brimble {

platform::DateTime LocalTime::SystemLocalNow() {
  using namespace std::chrono;
  int64_t micros = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
  // A tick is 100 ns, so one microsecond is 10 ticks.
  int64_t utc = platform::kUnixEpochTicks + micros * 10;
  return platform::DateTime(platform::LocalFromUtc(utc).ticks, platform::DateTimeKind::Local);
}

}  // namespace brimble
