#include "foundation/state/persian_date.h"

#include <gtest/gtest.h>

#include <string>

namespace brimble {
namespace {

using platform::DateTime;
using platform::DateTimeKind;
using platform::kTicksPerDay;
using platform::kTicksPerHour;
using platform::kTicksPerMinute;
using platform::kTicksPerSecond;

int64_t Clock(int h, int mi, int s) {
  return h * kTicksPerHour + mi * kTicksPerMinute + s * kTicksPerSecond;
}

// Server times are local-kind; every result keeps its input's kind.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return DateTime(solar_hijri::CivilToDayNumber(y, mo, d) * kTicksPerDay + Clock(h, mi, s),
                  DateTimeKind::Local);
}

DateTime AtPersian(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return DateTime(solar_hijri::ToDayNumber({y, mo, d}) * kTicksPerDay + Clock(h, mi, s),
                  DateTimeKind::Local);
}

DateTime Unspecified(int y, int mo, int d) {
  return DateTime(solar_hijri::CivilToDayNumber(y, mo, d) * kTicksPerDay,
                  DateTimeKind::Unspecified);
}

TEST(PersianDateDay, NextDayCrossesTheYearEnd) {
  // 1403 is a leap year ending on its 30 Esfand; 1404 ends on 29 Esfand.
  EXPECT_EQ(PersianDate::NextPersianDay(AtPersian(1403, 12, 30, 23, 59, 59)),
            AtPersian(1404, 1, 1));
  EXPECT_EQ(PersianDate::NextPersianDay(AtPersian(1404, 12, 29, 23, 59, 59)), At(2026, 3, 21));
  EXPECT_EQ(PersianDate::NextPersianDay(At(2025, 3, 21)), At(2025, 3, 22));
}

TEST(PersianDateWeek, RunsFromSaturdayToSaturday) {
  DateTime saturday = At(2025, 3, 22);  // the first Saturday of 1404
  EXPECT_EQ(PersianDate::NextPersianWeek(saturday), At(2025, 3, 29));
  EXPECT_EQ(PersianDate::NextPersianWeek(At(2025, 3, 21, 23)), saturday);         // Friday 23:00
  EXPECT_EQ(PersianDate::NextPersianWeek(At(2025, 3, 23, 12)), At(2025, 3, 29));  // Sunday
  EXPECT_EQ(PersianDate::NextPersianWeek(At(2025, 3, 28, 23, 59, 59)), At(2025, 3, 29));
  EXPECT_EQ(PersianDate::RemainingTimeTillNextPersianWeek(saturday), 168 * kTicksPerHour);
  EXPECT_EQ(PersianDate::RemainingTimeTillNextPersianWeek(At(2025, 3, 21, 23)), kTicksPerHour);
}

struct BoundaryCase {
  DateTime t;
  DateTime nextMonth;
  DateTime nextSeason;
};

class PersianDateBoundaries : public testing::TestWithParam<BoundaryCase> {};

TEST_P(PersianDateBoundaries, MonthAndSeason) {
  EXPECT_EQ(PersianDate::NextPersianMonth(GetParam().t), GetParam().nextMonth);
  EXPECT_EQ(PersianDate::NextPersianSeason(GetParam().t), GetParam().nextSeason);
}

INSTANTIATE_TEST_SUITE_P(
    YearEndsAndLongMonths, PersianDateBoundaries,
    testing::Values(
        // any day of month 12 leads to 1 Farvardin, leap year or not
        BoundaryCase{AtPersian(1403, 12, 1), AtPersian(1404, 1, 1), AtPersian(1404, 1, 1)},
        BoundaryCase{AtPersian(1403, 12, 30, 18), At(2025, 3, 21), At(2025, 3, 21)},
        BoundaryCase{AtPersian(1404, 12, 29, 23, 59, 59), At(2026, 3, 21), At(2026, 3, 21)},
        // month 10 is the last season's first month
        BoundaryCase{AtPersian(1403, 10, 5), AtPersian(1403, 11, 1), AtPersian(1404, 1, 1)},
        // the last day of a 31-day month
        BoundaryCase{AtPersian(1403, 6, 31, 12), At(2024, 9, 22), At(2024, 9, 22)},
        BoundaryCase{AtPersian(1403, 3, 20), AtPersian(1403, 4, 1), AtPersian(1403, 4, 1)},
        BoundaryCase{AtPersian(1403, 1, 1), AtPersian(1403, 2, 1), AtPersian(1403, 4, 1)},
        BoundaryCase{AtPersian(1403, 7, 30), AtPersian(1403, 8, 1), AtPersian(1403, 10, 1)}));

// Found by fuzzing: past the calendar's last year the next month came before the instant.
TEST(PersianDateBoundaries, ANextPeriodNeverStartsBeforeItsInstant) {
  for (const DateTime& t : {At(2026, 12, 29), At(3797, 3, 1), At(3800, 1, 1), At(8138, 6, 1),
                            DateTime(platform::kMaxTicks, DateTimeKind::Local)}) {
    SCOPED_TRACE(t.Ticks());
    for (const DateTime& next :
         {PersianDate::NextPersianDay(t), PersianDate::NextPersianWeek(t),
          PersianDate::NextPersianMonth(t), PersianDate::NextPersianSeason(t)}) {
      EXPECT_TRUE(next.Ticks() > t.Ticks() || next.Ticks() == platform::kMaxTicks);
    }
  }
  EXPECT_EQ(PersianDate::NextPersianMonth(At(2026, 12, 29)), AtPersian(1405, 11, 1));
}

TEST(PersianDateParts, YearMonthAndSeason) {
  struct Case {
    DateTime t;
    int year, month, season;
  } cases[] = {
      {At(2025, 3, 20, 23, 59, 59), 1403, 12, 4},
      {At(2025, 3, 21), 1404, 1, 1},
      {At(2024, 6, 20), 1403, 3, 1},
      {At(2024, 6, 20, 23, 59), 1403, 3, 1},
      {At(2024, 6, 21), 1403, 4, 2},
      {At(2024, 9, 22), 1403, 7, 3},
      {At(2024, 12, 21), 1403, 10, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PersianDate::GetPersianYear(c.t), c.year);
    EXPECT_EQ(PersianDate::GetPersianMonth(c.t), c.month);
    EXPECT_EQ(PersianDate::GetPersianSeason(c.t), c.season);
  }
}

TEST(PersianDateWeekOfYear, WeeksStartOnTheYearsFirstSaturday) {
  EXPECT_EQ(PersianDate::GetWeekOfYear(At(2021, 1, 1)), 52);  // a Friday: last week of 2020
  EXPECT_EQ(PersianDate::GetWeekOfYear(At(2021, 1, 2)), 1);   // the first Saturday
  EXPECT_EQ(PersianDate::GetWeekOfYear(At(2021, 1, 8, 23)), 1);
  EXPECT_EQ(PersianDate::GetWeekOfYear(At(2021, 1, 9)), 2);
  EXPECT_EQ(PersianDate::GetWeekOfYear(At(2022, 1, 1)), 1);  // 1 January on a Saturday
  EXPECT_EQ(PersianDate::GetWeekOfYear(At(2022, 12, 31)), 53);
  EXPECT_EQ(PersianDate::GetWeekOfYear(At(2023, 1, 1)), 53);  // still 2022's last week
  EXPECT_EQ(PersianDate::GetWeekOfYear(At(2023, 1, 7)), 1);

  // The week's year tells apart equal numbers of different years.
  EXPECT_EQ(PersianDate::GetWeekYear(At(2023, 1, 1)), 2022);
  EXPECT_EQ(PersianDate::GetWeekYear(At(2023, 1, 7)), 2023);
  EXPECT_EQ(PersianDate::GetWeekYear(At(2021, 1, 1)), 2020);
}

TEST(PersianDateKinds, BoundariesKeepTheInputsKind) {
  DateTime utc(At(2025, 3, 21, 5).Ticks(), DateTimeKind::Utc);
  EXPECT_EQ(PersianDate::NextPersianDay(utc).Kind(), DateTimeKind::Utc);
  EXPECT_EQ(PersianDate::NextPersianWeek(At(2025, 3, 21)).Kind(), DateTimeKind::Local);
  // the elapsed time uses the ticks alone
  EXPECT_EQ(PersianDate::ToPersianElapsedTimeString(utc, At(2025, 3, 21, 5)),
            PersianDate::ToPersianElapsedTimeString(At(2025, 3, 21, 5), At(2025, 3, 21, 5)));
}

TEST(PersianDateText, ToGeorgianReadsTheFixedPositions) {
  EXPECT_EQ(PersianDate::ToGeorgianDateTime("1403/01/01"), Unspecified(2024, 3, 20));
  EXPECT_EQ(PersianDate::ToGeorgianDateTime("1403-12-30"), Unspecified(2025, 3, 20));
  EXPECT_EQ(PersianDate::ToGeorgianDateTime("1399/12/30"), Unspecified(2021, 3, 20));
  for (const char* bad :
       {"1404/12/30", "1403/13/01", "1403/00/10", "14x3/01/01", "1403/1/1", "", "1403/07/31"})
    EXPECT_EQ(PersianDate::ToGeorgianDateTime(bad), std::nullopt) << bad;
}

struct ElapsedCase {
  double seconds;  // now minus t
  std::string text;
};

class PersianDateElapsed : public testing::TestWithParam<ElapsedCase> {};

TEST_P(PersianDateElapsed, TextAtEachThreshold) {
  DateTime now = At(2025, 5, 1, 12);
  auto span = static_cast<int64_t>(GetParam().seconds * kTicksPerSecond);
  DateTime t(now.Ticks() - span, DateTimeKind::Local);
  EXPECT_EQ(PersianDate::ToPersianElapsedTimeString(t, now), GetParam().text) << GetParam().seconds;
}

constexpr double kDay = 86400;

INSTANTIATE_TEST_SUITE_P(
    Thresholds, PersianDateElapsed,
    testing::Values(ElapsedCase{0, "لحظاتی پیش"}, ElapsedCase{59.9, "لحظاتی پیش"},
                    ElapsedCase{60, "یک دقیقه پیش"}, ElapsedCase{119.9, "یک دقیقه پیش"},
                    ElapsedCase{120,
                                "2"
                                " دقیقه پیش"},
                    ElapsedCase{125,
                                "2"
                                " دقیقه پیش"},
                    ElapsedCase{3599,
                                "59"
                                " دقیقه پیش"},
                    ElapsedCase{3600, "یک ساعت پیش"},
                    ElapsedCase{7200,
                                "2"
                                " ساعت پیش"},
                    ElapsedCase{86399,
                                "23"
                                " ساعت پیش"},
                    ElapsedCase{86400, "دیروز"}, ElapsedCase{90000, "دیروز"},
                    ElapsedCase{2 * kDay,
                                "2"
                                " روز پیش"},
                    ElapsedCase{30 * kDay - 1,
                                "29"
                                " روز پیش"},
                    ElapsedCase{30 * kDay, "یک ماه پیش"}, ElapsedCase{45 * kDay, "یک ماه پیش"},
                    ElapsedCase{60 * kDay,
                                "2"
                                " ماه پیش"},
                    ElapsedCase{359 * kDay,
                                "11"
                                " ماه پیش"},
                    ElapsedCase{360 * kDay, "یک سال پیش"}, ElapsedCase{400 * kDay, "یک سال پیش"},
                    ElapsedCase{730 * kDay,
                                "2"
                                " سال پیش"},
                    // ahead of now: thresholds by distance, counts negative
                    ElapsedCase{-30, "لحظاتی پیش"},
                    ElapsedCase{-125,
                                "-2"
                                " دقیقه پیش"},
                    ElapsedCase{-3 * kDay,
                                "-3"
                                " روز پیش"}));

}  // namespace
}  // namespace brimble
