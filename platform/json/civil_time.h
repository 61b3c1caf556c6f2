#pragma once
#include <cstdint>

// Proleptic Gregorian calendar arithmetic on 100-nanosecond ticks counted from
// 0001-01-01T00:00:00, for the years 1 to 9999. No time zones here.
namespace platform {

inline constexpr int64_t kTicksPerMillisecond = 10'000;
inline constexpr int64_t kTicksPerSecond = 10'000'000;
inline constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;
// 9999-12-31T23:59:59.9999999, the last representable instant.
inline constexpr int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;
// 1970-01-01T00:00:00, where Unix time starts.
inline constexpr int64_t kUnixEpochTicks = 719'162 * kTicksPerDay;

struct CivilDateTime {
  int year = 1;
  int month = 1;  // 1-12
  int day = 1;    // 1-31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int fraction = 0;  // ticks within the second, 0-9'999'999
  bool operator==(const CivilDateTime&) const = default;
};

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

constexpr bool IsLeapYear(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

constexpr int DaysInMonth(int year, int month) {
  constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Whether every field lies in its range (a real day of a month of the years 1-9999).
bool IsValidCivil(const CivilDateTime& c);

// Days from 0001-01-01 to the given date; the date must be valid.
int64_t DaysFromCivil(int year, int month, int day);
CivilDateTime CivilFromDays(int64_t days);  // days in [0, 3'652'058]; time fields are zero

int64_t TicksFromCivil(const CivilDateTime& c);  // c must be valid
CivilDateTime CivilFromTicks(int64_t ticks);     // ticks in [0, kMaxTicks]

// 0001-01-01 was a Monday.
constexpr Weekday WeekdayFromDays(int64_t days) {
  return Weekday((days + 1) % 7);
}

}  // namespace platform
