#include "platform/json/local_zone.h"

#include <ctime>
#include <initializer_list>

#include "platform/json/civil_time.h"

namespace platform {
namespace {

// Floor division, so that instants before 1970 land on the right second.
int64_t UnixSeconds(int64_t utcTicks) {
  int64_t t = utcTicks - kUnixEpochTicks;
  int64_t s = t / kTicksPerSecond;
  return (t % kTicksPerSecond < 0) ? s - 1 : s;
}

// Offsets are looked up a day either side of an instant: no zone changes its offset twice
// within two days, and no offset reaches a day.
constexpr int64_t kReach = kTicksPerDay;

}  // namespace

int64_t LocalOffsetAtUtc(int64_t utcTicks) {
  std::time_t t = static_cast<std::time_t>(UnixSeconds(utcTicks));
  std::tm local{};
  if (!localtime_r(&t, &local)) return 0;
  return static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

LocalTicks LocalFromUtc(int64_t utcTicks) {
  const int64_t offset = LocalOffsetAtUtc(utcTicks);
  LocalTicks result{utcTicks + offset, false};
  for (int64_t probe : {utcTicks - kReach, utcTicks + kReach}) {
    const int64_t other = LocalOffsetAtUtc(probe);
    if (other != offset && LocalOffsetAtUtc(result.ticks - other) == other) {
      // The same wall-clock time also occurs with the other offset: the earlier pass is the
      // one with the larger offset.
      result.earlierOfRepeated = offset > other;
    }
  }
  return result;
}

int64_t UtcFromLocal(int64_t localTicks, bool earlierOfRepeated) {
  const int64_t before = LocalOffsetAtUtc(localTicks - kReach);
  const int64_t after = LocalOffsetAtUtc(localTicks + kReach);
  const bool beforeFits = LocalOffsetAtUtc(localTicks - before) == before;
  const bool afterFits = LocalOffsetAtUtc(localTicks - after) == after;
  if (beforeFits && afterFits && before != after) {
    const int64_t larger = before > after ? before : after;
    const int64_t smaller = before > after ? after : before;
    return localTicks - (earlierOfRepeated ? larger : smaller);
  }
  if (afterFits && !beforeFits) return localTicks - after;
  return localTicks - before;
}

}  // namespace platform
