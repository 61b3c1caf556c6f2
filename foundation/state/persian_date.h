#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/state/local_time.h"
#include "foundation/state/solar_hijri.h"
#include "platform/json/date_time.h"

namespace brimble {

// Period boundaries of the Persian calendar, week numbers and elapsed-time texts. Inputs are
// server times or instants in the same frame; nothing converts zones, each result keeps the
// kind of its input, and every boundary is 00:00 of a day in that frame.
class PersianDate {
 public:
  using DateTime = platform::DateTime;

  PersianDate() = delete;

  static DateTime NextPersianDay(const DateTime& t);
  // The next Saturday; from a Saturday, the one seven days later.
  static DateTime NextPersianWeek(const DateTime& t);
  static DateTime NextPersianMonth(const DateTime& t);
  // Day 1 of the first month of the next season (1 Farvardin after the fourth).
  static DateTime NextPersianSeason(const DateTime& t);
  static int64_t RemainingTimeTillNextPersianWeek(const DateTime& t);  // a span in ticks

  // How long before `now` t was, in Persian words; instants ahead count by their distance.
  static std::string ToPersianElapsedTimeString(const DateTime& t, const DateTime& now);
  static std::string ToPersianElapsedTimeString(const DateTime& t, const LocalTime& time) {
    return ToPersianElapsedTimeString(t, time.GetServerTime());
  }

  // Weeks of t's Gregorian year running Saturday to Friday; week 1 starts on the year's first
  // Saturday, and the days before it belong to the previous year's last week. 1 to 53.
  static int GetWeekOfYear(const DateTime& t);
  // The Gregorian year that t's week belongs to (the previous one before its first Saturday).
  static int GetWeekYear(const DateTime& t);

  static int GetPersianYear(const DateTime& t);
  static int GetPersianMonth(const DateTime& t);
  static int GetPersianSeason(const DateTime& t);  // 1 to 4

  // 00:00 of a Persian date written "yyyy/mm/dd" (any one-character separators). No value for
  // text that does not have digits at those places or names no day of the calendar.
  static std::optional<DateTime> ToGeorgianDateTime(std::string_view text);
};

}  // namespace brimble
