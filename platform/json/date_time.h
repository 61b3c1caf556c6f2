#pragma once
#include <cstdint>
#include <optional>

#include "platform/json/civil_time.h"

namespace platform {

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

// A date and time of day as 100-nanosecond ticks since 0001-01-01T00:00:00 (see civil_time.h)
// with the kind that says how to read them. Ticks are kept within [0, kMaxTicks].
class DateTime {
 public:
  constexpr DateTime() = default;
  // Ticks outside the range are clamped to it.
  constexpr DateTime(int64_t ticks, DateTimeKind kind)
      : ticks_(ticks < 0           ? 0
               : ticks > kMaxTicks ? kMaxTicks
                                   : ticks),
        kind_(kind) {}
  // Empty when the fields name no real time of the years 1-9999.
  static std::optional<DateTime> FromCivil(const CivilDateTime& civil, DateTimeKind kind) {
    if (!IsValidCivil(civil)) return std::nullopt;
    return DateTime(TicksFromCivil(civil), kind);
  }

  int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  CivilDateTime Civil() const { return CivilFromTicks(ticks_); }

  // Conversions through the device's zone. An unspecified time counts as local when made
  // universal and as UTC when made local; results are clamped to the range.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;
  // Local minus UTC for this time (zero for a UTC time).
  int64_t UtcOffsetTicks() const;

  // The 64-bit binary form: ticks in bits 0-61, the kind in bits 62-63. A local time is stored
  // as its UTC ticks with the local kind, so it names the same instant in another zone; UTC
  // ticks before year 1 wrap to just below 2^62.
  int64_t ToBinary() const;
  // Empty when the ticks are out of range.
  static std::optional<DateTime> FromBinary(int64_t data);

  bool operator==(const DateTime&) const = default;

 private:
  DateTime(int64_t ticks, bool earlierOfRepeated)
      : ticks_(ticks), kind_(DateTimeKind::Local), earlierOfRepeated_(earlierOfRepeated) {}

  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
  // A local time in an hour that repeats when clocks go back, naming the earlier pass.
  bool earlierOfRepeated_ = false;
};

}  // namespace platform
