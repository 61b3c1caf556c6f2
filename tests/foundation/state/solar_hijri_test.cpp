/*
 * Checks the conversion between Solar Hijri and Gregorian dates, where both sides meet in a day
 * number counted from 1 January of year 1. Known pairs of dates tie the two calendars together,
 * and a walk through two centuries checks that the arithmetic agrees with itself. The remaining
 * tests cover leap years, weekdays, month arithmetic and clamping at the ends of the supported
 * years.
 */
#include "foundation/state/solar_hijri.h"

#include <gtest/gtest.h>

namespace brimble::solar_hijri {
namespace {

struct KnownDay {
  Date persian;
  int year, month, day;  // Gregorian
};

// Nowruz of years on both sides of Gregorian leap days, leap-year ends and a few dates of the
// Persian calendar that history books give with both forms.
class SolarHijriKnownDates : public testing::TestWithParam<KnownDay> {};

TEST_P(SolarHijriKnownDates, ConvertBothWays) {
  const KnownDay& k = GetParam();
  // The day number is worked out from the Gregorian side alone and then compared with the Persian
  // side in both directions, so an error shared by the two Persian functions still shows.
  int64_t dn = CivilToDayNumber(k.year, k.month, k.day);
  EXPECT_EQ(ToDayNumber(k.persian), dn);
  EXPECT_EQ(FromDayNumber(dn), k.persian);
}

// Year ends are listed in pairs to fix the leap day: 1403/12/30 is 20 March 2025 and 1404/1/1 is
// the day after, while 1402 ends on the 29th.
INSTANTIATE_TEST_SUITE_P(
    Table, SolarHijriKnownDates,
    testing::Values(KnownDay{{1300, 1, 1}, 1921, 3, 21}, KnownDay{{1304, 1, 1}, 1925, 3, 21},
                    KnownDay{{1354, 1, 1}, 1975, 3, 21}, KnownDay{{1357, 11, 22}, 1979, 2, 11},
                    KnownDay{{1359, 6, 31}, 1980, 9, 22}, KnownDay{{1375, 1, 1}, 1996, 3, 20},
                    KnownDay{{1376, 2, 2}, 1997, 4, 22}, KnownDay{{1376, 3, 2}, 1997, 5, 23},
                    KnownDay{{1399, 1, 1}, 2020, 3, 20}, KnownDay{{1399, 12, 30}, 2021, 3, 20},
                    KnownDay{{1400, 1, 1}, 2021, 3, 21}, KnownDay{{1402, 12, 29}, 2024, 3, 19},
                    KnownDay{{1403, 1, 1}, 2024, 3, 20}, KnownDay{{1403, 12, 30}, 2025, 3, 20},
                    KnownDay{{1404, 1, 1}, 2025, 3, 21}, KnownDay{{1408, 12, 30}, 2030, 3, 20},
                    KnownDay{{1409, 1, 1}, 2030, 3, 21}));

TEST(SolarHijri, LeapYearsOfThePresentCycle) {
  // The list has two gaps of five years, 1370 to 1375 and 1403 to 1408, so a plain rule of every
  // fourth year would fail.
  for (int y : {1370, 1375, 1379, 1383, 1387, 1391, 1395, 1399, 1403, 1408})
    EXPECT_TRUE(IsLeapYear(y)) << y;
  for (int y : {1371, 1374, 1400, 1401, 1402, 1404, 1405, 1406, 1407})
    EXPECT_FALSE(IsLeapYear(y)) << y;
  EXPECT_EQ(DaysInMonth(1403, 12), 30);
  EXPECT_EQ(DaysInMonth(1404, 12), 29);
  EXPECT_EQ(DaysInMonth(1404, 6), 31);
  EXPECT_EQ(DaysInMonth(1404, 7), 30);
}

// Every day of 1300 to 1500: days follow one another without gaps, months have their lengths,
// leap years come every 4 or 5 years, and Nowruz stays between 19 and 22 March.
TEST(SolarHijri, EveryDayOf1300To1500IsConsistent) {
  int64_t dn = ToDayNumber({1300, 1, 1});
  // Zero means that no leap year has been met yet, which skips the gap check for the first one.
  int lastLeap = 0;
  for (int y = 1300; y <= 1500; ++y) {
    // The Date type is shared by both calendars; here its fields hold a Gregorian month and day.
    Date nowruzCivil = CivilFromDayNumber(dn);
    EXPECT_EQ(nowruzCivil.Month, 3) << y;
    EXPECT_GE(nowruzCivil.Day, 19) << y;
    EXPECT_LE(nowruzCivil.Day, 22) << y;
    if (IsLeapYear(y)) {
      if (lastLeap) {
        EXPECT_TRUE(y - lastLeap == 4 || y - lastLeap == 5) << y;
      }
      lastLeap = y;
    }
    for (int m = 1; m <= 12; ++m) {
      // The day number runs on across months and years and is never recomputed, so one wrong month
      // length would throw off all the dates after it.
      for (int d = 1; d <= DaysInMonth(y, m); ++d, ++dn) {
        Date date{y, m, d};
        // Stops at the first mismatch, since a single slip could otherwise report tens of
        // thousands of days.
        ASSERT_EQ(ToDayNumber(date), dn) << y << "/" << m << "/" << d;
        ASSERT_EQ(FromDayNumber(dn), date) << dn;
      }
    }
  }
  EXPECT_EQ(FromDayNumber(dn), (Date{1501, 1, 1}));
}

TEST(SolarHijri, CivilDaysAndWeekdays) {
  EXPECT_EQ(CivilToDayNumber(1, 1, 1), 0);
  EXPECT_EQ(DayOfWeek(0), 1);  // a Monday
  EXPECT_EQ(CivilToDayNumber(1970, 1, 1), 719162);
  EXPECT_EQ(DayOfWeek(CivilToDayNumber(2024, 3, 20)), 3);  // Wednesday
  EXPECT_EQ(DayOfWeek(CivilToDayNumber(2025, 3, 22)), 6);  // Saturday
  EXPECT_EQ(CivilFromDayNumber(CivilToDayNumber(2000, 2, 29)), (Date{2000, 2, 29}));
  // 2100 is divisible by 100 but not by 400, so it has no leap day; 2000, checked above, has one.
  EXPECT_EQ(CivilToDayNumber(2100, 3, 1) - CivilToDayNumber(2100, 2, 28), 1);  // no 29th
}

TEST(SolarHijri, AddMonthsRollsYearsAndKeepsDaysInRange) {
  EXPECT_EQ(AddMonths({1403, 12, 1}, 1), (Date{1404, 1, 1}));
  EXPECT_EQ(AddMonths({1403, 6, 1}, 1), (Date{1403, 7, 1}));
  EXPECT_EQ(AddMonths({1404, 1, 1}, -1), (Date{1403, 12, 1}));
  // Month 7 has 30 days, so day 31 is cut back to 30 and does not spill into month 8.
  EXPECT_EQ(AddMonths({1403, 6, 31}, 1), (Date{1403, 7, 30}));
  EXPECT_EQ(AddMonths({1403, 11, 30}, 1), (Date{1403, 12, 30}));  // leap year
  EXPECT_EQ(AddMonths({1404, 11, 30}, 1), (Date{1404, 12, 29}));
  EXPECT_EQ(AddMonths({1404, 1, 1}, 24), (Date{1406, 1, 1}));
}

TEST(SolarHijri, FarOutDatesAreClampedNotBroken) {
  Date early = FromDayNumber(0);
  // Day 0 lies centuries before the first supported year and gives that year's first day.
  EXPECT_EQ(early, (Date{kFirstYear, 1, 1}));
  Date late = FromDayNumber(CivilToDayNumber(9999, 12, 31));
  EXPECT_EQ(late.Year, kLastYear);
  EXPECT_EQ(late.Month, 12);
}

}  // namespace
}  // namespace brimble::solar_hijri
