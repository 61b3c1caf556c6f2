#pragma once
#include <cstdint>

namespace brimble {

// The Solar Hijri calendar, the official calendar of Iran, on plain day numbers.
//
// Years are found from the break years of the 33-year cycles that follow the astronomical
// calendar (the vernal equinox against noon at 52.5 degrees east); they agree with it for the
// centuries around today, and with every Nowruz of the present calendar era. Day numbers count
// days since 0001-01-01 of the proleptic Gregorian calendar (day 0, a Monday).
namespace solar_hijri {

struct Date {
  int Year = 1;
  int Month = 1;  // 1..12
  int Day = 1;    // 1..31

  friend bool operator==(const Date&, const Date&) = default;
};

// The years the break table covers; dates beyond them are clamped to its ends.
inline constexpr int kFirstYear = -61;
inline constexpr int kLastYear = 3177;

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

// Day number of a Persian date. Month and day are taken as given, so day 0 or day 32 count on
// from the month's start like any other offset.
int64_t ToDayNumber(const Date& date);
Date FromDayNumber(int64_t dayNumber);

// Gregorian (proleptic) civil dates on the same day numbers.
int64_t CivilToDayNumber(int year, int month, int day);
Date CivilFromDayNumber(int64_t dayNumber);  // Year, Month, Day in the Gregorian calendar

// Sunday 0 ... Saturday 6.
int DayOfWeek(int64_t dayNumber);

// The same day of the month `months` later (earlier when negative), rolling the year after
// month 12; a day that the target month lacks becomes its last day.
Date AddMonths(const Date& date, int months);

}  // namespace solar_hijri
}  // namespace brimble
