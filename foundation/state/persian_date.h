#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/state/solar_hijri.h"

namespace brimble {

// Date-times here are 100-nanosecond ticks since 0001-01-01 00:00 with no zone: server times
// or instants in the same frame. Every boundary returned is 00:00 of a day in that frame.
inline constexpr int64_t kTicksPerSecond = 10'000'000;
inline constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

// Period boundaries of the Persian calendar, week numbers and elapsed-time texts.
class PersianDate {
 public:
  PersianDate() = delete;

  static int64_t NextPersianDay(int64_t t);
  // The next Saturday; from a Saturday, the one seven days later.
  static int64_t NextPersianWeek(int64_t t);
  static int64_t NextPersianMonth(int64_t t);
  // Day 1 of the first month of the next season (1 Farvardin after the fourth).
  static int64_t NextPersianSeason(int64_t t);
  static int64_t RemainingTimeTillNextPersianWeek(int64_t t);  // a span in ticks

  // How long before `now` t was, in Persian words; instants ahead count by their distance.
  static std::string ToPersianElapsedTimeString(int64_t t, int64_t now);

  // Weeks of t's Gregorian year running Saturday to Friday; week 1 starts on the year's first
  // Saturday, and the days before it belong to the previous year's last week. 1 to 53.
  static int GetWeekOfYear(int64_t t);

  static int GetPersianYear(int64_t t);
  static int GetPersianMonth(int64_t t);
  static int GetPersianSeason(int64_t t);  // 1 to 4

  // 00:00 of a Persian date written "yyyy/mm/dd" (any one-character separators). No value for
  // text that does not have digits at those places or names no day of the calendar.
  static std::optional<int64_t> ToGeorgianDateTime(std::string_view text);
};

}  // namespace brimble
