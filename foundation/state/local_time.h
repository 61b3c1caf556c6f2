#pragma once
#include <cstdint>
#include <functional>

#include "platform/json/date_time.h"

namespace brimble {

// Server time: the device's local date and time plus the offset fixed once at start-up, so
// that every countdown and expiry runs on the server's clock. One instance per run, owned by
// the app; the device clock is passed in so that tests can set it.
class LocalTime {
 public:
  using DeviceClock = std::function<platform::DateTime()>;

  LocalTime() : LocalTime(SystemLocalNow) {}
  explicit LocalTime(DeviceClock deviceNow) : deviceNow_(std::move(deviceNow)) {}

  // Local now plus the offset, in the frame in which the server sent its time.
  platform::DateTime GetServerTime() const {
    return platform::DateTime(deviceNow_().Ticks() + m_Time, platform::DateTimeKind::Local);
  }
  // The device's own local date and time, for values kept in the device's frame.
  platform::DateTime GetLocalNow() const { return deviceNow_(); }

  // Server time minus local time in ticks; zero until start-up sets it.
  void SetLocalTimeDifference(int64_t offsetTicks) { m_Time = offsetTicks; }
  int64_t GetLocalTimeDifference() const { return m_Time; }

  // The system clock in the device's time zone.
  static platform::DateTime SystemLocalNow();

 private:
  DeviceClock deviceNow_;
  int64_t m_Time = 0;
};

}  // namespace brimble
