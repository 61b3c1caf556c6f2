#pragma once
#include <cstdint>

// The device's time zone, as the C library knows it (TZ or the system's zone), in ticks.
namespace platform {

// The zone's offset from UTC at a UTC instant (positive east of Greenwich).
int64_t LocalOffsetAtUtc(int64_t utcTicks);

struct LocalTicks {
  int64_t ticks = 0;
  // The local time falls in an hour that repeats when clocks go back, and names its earlier
  // pass. Without this, converting back would pick the later pass.
  bool earlierOfRepeated = false;
};

LocalTicks LocalFromUtc(int64_t utcTicks);
// A local time in a repeated hour maps to its later pass unless `earlierOfRepeated`; one that
// was skipped when clocks went forward maps with the offset in force before the change.
int64_t UtcFromLocal(int64_t localTicks, bool earlierOfRepeated);

}  // namespace platform
