/*
 * Checks the conversion between calendar fields and ticks, which count ten-millionths of a second
 * from 0001-01-01. Fixed values anchor the scale, a walk through the calendar compares day numbers
 * with plain counting, and invalid fields must be refused both by the validity check and when a
 * DateTime is made.
 */
#include "platform/json/civil_time.h"

#include "platform/json/date_time.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(CivilTime, KnownDatesHaveKnownTicks) {
  struct Case {
    CivilDateTime civil;
    int64_t ticks;
    Weekday weekday;
  };
  // In the 12:34:56 row the last seven digits of the ticks, 1234567, are the fraction, and the
  // digits before them are whole seconds.
  const Case cases[] = {
      {{1, 1, 1, 0, 0, 0, 0}, 0, Weekday::Monday},
      {{1970, 1, 1, 0, 0, 0, 0}, kUnixEpochTicks, Weekday::Thursday},
      {{2000, 2, 29, 0, 0, 0, 0}, 630'873'792'000'000'000, Weekday::Tuesday},
      {{2024, 1, 1, 0, 0, 0, 0}, 638'396'640'000'000'000, Weekday::Monday},
      {{2024, 3, 20, 12, 34, 56, 1'234'567}, 638'465'348'961'234'567, Weekday::Wednesday},
      {{9999, 12, 31, 23, 59, 59, 9'999'999}, kMaxTicks, Weekday::Friday},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ticks);
    EXPECT_EQ(TicksFromCivil(c.civil), c.ticks);
    EXPECT_EQ(CivilFromTicks(c.ticks), c.civil);
    EXPECT_EQ(WeekdayFromDays(c.ticks / kTicksPerDay), c.weekday);
  }
  EXPECT_EQ(kMaxTicks, 3'155'378'975'999'999'999);
}

TEST(CivilTime, EveryDayOfTheRangeConvertsBothWays) {
  CivilDateTime expected{1, 1, 1};
  // Day 0 is 0001-01-01 and day 3,652,058 is 9999-12-31. ASSERT stops at the first mismatch, where
  // EXPECT could report millions.
  for (int64_t days = 0; days <= 3'652'058; ++days) {
    CivilDateTime c = CivilFromDays(days);
    ASSERT_EQ(c, expected) << "day " << days;
    ASSERT_EQ(DaysFromCivil(c.year, c.month, c.day), days);
    // The next day by counting, which the conversion must agree with.
    if (++expected.day > DaysInMonth(expected.year, expected.month)) {
      expected.day = 1;
      if (++expected.month > 12) {
        expected.month = 1;
        ++expected.year;
      }
    }
  }
  // Counting one step past the last day must land on year 10000, which proves that the loop's
  // bound covers the whole range.
  EXPECT_EQ(expected, (CivilDateTime{10000, 1, 1}));
}

TEST(CivilTime, ValidityChecksEveryField) {
  EXPECT_TRUE(IsValidCivil({2024, 2, 29, 23, 59, 59, 9'999'999}));
  // 1900 is no leap year because it divides by 100 but not by 400, while 2000 below divides by
  // both. A fraction of 10,000,000 would already be a full second.
  const CivilDateTime invalid[] = {
      {0, 1, 1},           {10000, 1, 1},          {2023, 2, 29},
      {1900, 2, 29},       {2024, 4, 31},          {2024, 13, 1},
      {2024, 0, 1},        {2024, 1, 0},           {2024, 1, 1, 24},
      {2024, 1, 1, 0, 60}, {2024, 1, 1, 0, 0, 60}, {2024, 1, 1, 0, 0, 0, 10'000'000},
  };
  for (const CivilDateTime& c : invalid) {
    EXPECT_FALSE(IsValidCivil(c)) << c.year << "-" << c.month << "-" << c.day << " " << c.hour
                                  << ":" << c.minute << ":" << c.second << "." << c.fraction;
  }
  EXPECT_TRUE(IsValidCivil({2000, 2, 29}));
  EXPECT_FALSE(DateTime::FromCivil({2024, 13, 1}, DateTimeKind::Utc));
  EXPECT_EQ(DateTime::FromCivil({2024, 12, 31}, DateTimeKind::Utc)->Civil(),
            (CivilDateTime{2024, 12, 31}));
}

}  // namespace
}  // namespace platform
