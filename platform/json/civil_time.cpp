/*
 * Converts between calendar fields, day numbers and ticks by integer arithmetic alone, with day 0
 * being 0001-01-01. The tick functions split off the time of day and leave the date to the day
 * functions, and each pair undoes the other for input in range. The conversions check nothing
 * themselves, so untested fields must pass IsValidCivil first.
 */
#include "platform/json/civil_time.h"

namespace platform {
namespace {

constexpr int64_t kDaysPer400Years = 146'097;
constexpr int64_t kDaysPer100Years = 36'524;
constexpr int64_t kDaysPer4Years = 1'461;

// Days before the first of each month in a common year.
constexpr int kDaysBeforeMonth[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

}  // namespace

bool IsValidCivil(const CivilDateTime& c) {
  return c.year >= 1 && c.year <= 9999 && c.month >= 1 && c.month <= 12 && c.day >= 1 &&
         c.day <= DaysInMonth(c.year, c.month) && c.hour >= 0 && c.hour < 24 && c.minute >= 0 &&
         c.minute < 60 && c.second >= 0 && c.second < 60 && c.fraction >= 0 &&
         c.fraction < kTicksPerSecond;
}

int64_t DaysFromCivil(int year, int month, int day) {
  // Counts the full years before this one: 1970 gives 1969 * 365 + 492 - 19 + 4 = 719162 for
  // January 1st.
  const int64_t y = year - 1;
  int64_t days = y * 365 + y / 4 - y / 100 + y / 400;
  days += kDaysBeforeMonth[month - 1] + (month > 2 && IsLeapYear(year) ? 1 : 0);
  return days + day - 1;
}

CivilDateTime CivilFromDays(int64_t days) {
  const int64_t n400 = days / kDaysPer400Years;
  days %= kDaysPer400Years;
  int64_t n100 = days / kDaysPer100Years;
  // Day 146096 divides to 4, though a cycle has just centuries 0 to 3; the cap keeps it in year
  // 400, as December 31st.
  if (n100 == 4) n100 = 3;  // the last day of a 400-year cycle
  days -= n100 * kDaysPer100Years;
  const int64_t n4 = days / kDaysPer4Years;
  days %= kDaysPer4Years;
  int64_t n1 = days / 365;
  if (n1 == 4) n1 = 3;  // the last day of a leap year
  days -= n1 * 365;

  CivilDateTime c;
  c.year = static_cast<int>(n400 * 400 + n100 * 100 + n4 * 4 + n1 + 1);
  const int leap = IsLeapYear(c.year) ? 1 : 0;
  // Searches back from December for the month holding the day: in a leap year day 59 is below
  // March's 60, so it is February 29th.
  int month = 12;
  while (month > 1 && days < kDaysBeforeMonth[month - 1] + (month > 2 ? leap : 0)) --month;
  c.month = month;
  c.day = static_cast<int>(days - kDaysBeforeMonth[month - 1] - (month > 2 ? leap : 0)) + 1;
  return c;
}

int64_t TicksFromCivil(const CivilDateTime& c) {
  return DaysFromCivil(c.year, c.month, c.day) * kTicksPerDay + c.hour * kTicksPerHour +
         c.minute * kTicksPerMinute + c.second * kTicksPerSecond + c.fraction;
}

CivilDateTime CivilFromTicks(int64_t ticks) {
  CivilDateTime c = CivilFromDays(ticks / kTicksPerDay);
  int64_t rest = ticks % kTicksPerDay;
  c.hour = static_cast<int>(rest / kTicksPerHour);
  rest %= kTicksPerHour;
  c.minute = static_cast<int>(rest / kTicksPerMinute);
  rest %= kTicksPerMinute;
  c.second = static_cast<int>(rest / kTicksPerSecond);
  c.fraction = static_cast<int>(rest % kTicksPerSecond);
  return c;
}

}  // namespace platform
