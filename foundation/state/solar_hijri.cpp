/*
 * Converts Persian and Gregorian dates to and from a shared day number. Calendar finds the March
 * day on which a Persian year starts and its place in the leap cycle, and FirstDayOfYear turns
 * that into a day number. ToDayNumber counts forward from there, while FromDayNumber works back to
 * year, month and day. The only shared data is the constant break table.
 */
#include "foundation/state/solar_hijri.h"

#include <algorithm>
#include <array>

namespace brimble::solar_hijri {
namespace {

// Years at which the pattern of 33-year cycles breaks.
constexpr std::array<int, 20> kBreaks{-61,  9,    38,   199,  426,  686,  756,  818,  1111, 1181,
                                      1210, 1635, 2060, 2097, 2192, 2262, 2324, 2394, 2456, 3178};

struct YearInfo {
  int gregorianYear;  // the Gregorian year in which the Persian year starts
  int march;          // the day of March on which it starts
  int leap;           // years since the last leap year; 0 in a leap year
};

// Integer division and remainder both truncate toward zero, as the cycle arithmetic expects.
YearInfo Calendar(int year) {
  // Keeps the year inside the table, so the loop below ends at its break and n is not negative.
  year = std::clamp(year, kFirstYear, kLastYear);
  int gy = year + 621;
  int leapJ = -14;
  int jp = kBreaks[0];
  int jump = 0;
  for (size_t i = 1; i < kBreaks.size(); ++i) {
    int jm = kBreaks[i];
    jump = jm - jp;
    if (year < jm) break;
    leapJ += jump / 33 * 8 + jump % 33 / 4;
    jp = jm;
  }
  int n = year - jp;
  leapJ += n / 33 * 8 + (n % 33 + 3) / 4;
  // Counts the leap year just before this one, which the plain cycle count misses near a break:
  // with jump 70 and n 66, the year would otherwise start a day early.
  if (jump % 33 == 4 && jump - n == 4) leapJ += 1;
  int leapG = gy / 4 - (gy / 100 + 1) * 3 / 4 - 150;
  int march = 20 + leapJ - leapG;
  if (jump - n < 6) n = n - jump + (jump + 4) / 33 * 33;
  int leap = ((n + 1) % 33 - 1) % 4;
  // A leap year can come after five years instead of four: 1403 is leap, 1407 yields -1 and so 4,
  // and 1408 is leap.
  if (leap == -1) leap = 4;
  return {gy, march, leap};
}

int64_t FirstDayOfYear(int year) {
  YearInfo info = Calendar(year);
  return CivilToDayNumber(info.gregorianYear, 3, info.march);
}

int64_t FloorDiv(int64_t a, int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}  // namespace

bool IsLeapYear(int year) {
  return Calendar(year).leap == 0;
}

int DaysInMonth(int year, int month) {
  if (month <= 6) return 31;
  if (month <= 11) return 30;
  return IsLeapYear(year) ? 30 : 29;
}

int64_t ToDayNumber(const Date& date) {
  int m = date.Month;
  // Month 7 also follows six 31-day months, so both branches give 186 for it.
  int64_t offset = m <= 7 ? (m - 1) * 31 : 186 + (m - 7) * 30;
  return FirstDayOfYear(date.Year) + offset + date.Day - 1;
}

Date FromDayNumber(int64_t dayNumber) {
  dayNumber = std::clamp(dayNumber, FirstDayOfYear(kFirstYear),
                         FirstDayOfYear(kLastYear) + (IsLeapYear(kLastYear) ? 365 : 364));
  // Days before the March new year belong to the previous Persian year. 1 January 2025 first gives
  // 1404, steps back to 1403, and with k = 287 becomes month 10, day 12.
  int year = std::min(CivilFromDayNumber(dayNumber).Year - 621, kLastYear);
  int64_t start = FirstDayOfYear(year);
  if (dayNumber < start) {
    --year;
    start = FirstDayOfYear(year);
  }
  int k = static_cast<int>(dayNumber - start);
  if (k < 186) return {year, 1 + k / 31, 1 + k % 31};
  k -= 186;
  return {year, 7 + k / 30, 1 + k % 30};
}

// Days from civil and back, after the well-known era-based algorithm.
int64_t CivilToDayNumber(int year, int month, int day) {
  // January and February count with the previous year, which puts the leap day at the year's end.
  int64_t y = static_cast<int64_t>(year) - (month <= 2);
  int64_t era = FloorDiv(y, 400);
  int64_t yoe = y - era * 400;
  int64_t mp = (month + 9) % 12;
  int64_t doy = (153 * mp + 2) / 5 + day - 1;
  int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // Days since 1970-01-01, moved to count from 0001-01-01.
  return era * 146097 + doe - 719468 + 719162;
}

Date CivilFromDayNumber(int64_t dayNumber) {
  int64_t z = dayNumber - 719162 + 719468;
  int64_t era = FloorDiv(z, 146097);
  int64_t doe = z - era * 146097;
  int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  int64_t mp = (5 * doy + 2) / 153;
  int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  int year = static_cast<int>(yoe + era * 400 + (month <= 2));
  return {year, month, day};
}

int DayOfWeek(int64_t dayNumber) {
  // Day 0 was a Monday.
  int64_t r = (dayNumber + 1) % 7;
  return static_cast<int>(r < 0 ? r + 7 : r);
}

Date AddMonths(const Date& date, int months) {
  // Counts months from year 0, so 1403/12/30 plus 12 gives 1404/12, where the day drops to 29.
  int64_t index = static_cast<int64_t>(date.Year) * 12 + (date.Month - 1) + months;
  int year = static_cast<int>(FloorDiv(index, 12));
  int month = static_cast<int>(index - static_cast<int64_t>(year) * 12) + 1;
  int day = std::min(date.Day, DaysInMonth(year, month));
  return {year, month, day};
}

}  // namespace brimble::solar_hijri
