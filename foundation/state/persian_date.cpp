/*
 * Finds calendar boundaries by turning ticks into a whole day number, calculating in days or solar
 * Hijri dates, and turning the result back into midnight ticks. Weeks are numbered within the
 * Gregorian year, while months and seasons follow the Persian one. Week number and week year
 * belong together, since days before a year's first Saturday count toward the year before.
 */
#include "foundation/state/persian_date.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace brimble {
namespace {

namespace sh = solar_hijri;
using platform::DateTime;
using platform::kTicksPerDay;
using platform::kTicksPerHour;
using platform::kTicksPerMinute;
using platform::kTicksPerSecond;

// Rounds down, not toward zero: one tick before day 0 divides to 0 with a negative remainder,
// hence day -1.
int64_t DayNumberOf(int64_t ticks) {
  int64_t day = ticks / kTicksPerDay;
  return (ticks % kTicksPerDay < 0) ? day - 1 : day;
}

// 00:00 of a day, in the frame of `like`.
DateTime StartOf(int64_t dayNumber, const DateTime& like) {
  return DateTime(dayNumber * kTicksPerDay, like.Kind());
}

sh::Date PersianOf(const DateTime& t) {
  return sh::FromDayNumber(DayNumberOf(t.Ticks()));
}

// The caller must make sure that at + count lies within the text. A result of -1 marks a character
// that is no digit.
int Digits(std::string_view text, size_t at, size_t count) {
  int value = 0;
  for (size_t i = at; i < at + count; ++i) {
    char c = text[i];
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

// The Gregorian year's first Saturday on or after 1 January, as a day number.
int64_t FirstSaturday(int gregorianYear) {
  // Saturday is weekday 6. In 2024, 1 January is a Monday (1), so (6 - 1 + 7) % 7 = 5 days lead to
  // 6 January.
  int64_t jan1 = sh::CivilToDayNumber(gregorianYear, 1, 1);
  return jan1 + (6 - sh::DayOfWeek(jan1) + 7) % 7;
}

// Past the calendar's last year its dates stand still, so a period there has no next start:
// it lasts to the end of time rather than ending before it began.
DateTime After(const DateTime& t, const DateTime& next) {
  return next.Ticks() > t.Ticks() ? next : DateTime(platform::kMaxTicks, t.Kind());
}

}  // namespace

DateTime PersianDate::NextPersianDay(const DateTime& t) {
  return StartOf(DayNumberOf(t.Ticks()) + 1, t);
}

DateTime PersianDate::NextPersianWeek(const DateTime& t) {
  int64_t day = DayNumberOf(t.Ticks());
  // Friday (5) gives 8 % 7 = 1 day and Sunday (0) gives 6. Saturday (6) gives 0, which the next
  // line turns into a full week.
  int n = (13 - sh::DayOfWeek(day)) % 7;
  if (n == 0) n = 7;
  return StartOf(day + n, t);
}

DateTime PersianDate::NextPersianMonth(const DateTime& t) {
  sh::Date p = PersianOf(t);
  return After(t, StartOf(sh::ToDayNumber(sh::AddMonths({p.Year, p.Month, 1}, 1)), t));
}

DateTime PersianDate::NextPersianSeason(const DateTime& t) {
  sh::Date p = PersianOf(t);
  int season = GetPersianSeason(t);
  // 3 * season is the season's last month, so one month further starts the next: month 5 is in
  // season 2, and month 6 plus one is month 7.
  return After(t, StartOf(sh::ToDayNumber(sh::AddMonths({p.Year, 3 * season, 1}, 1)), t));
}

int64_t PersianDate::RemainingTimeTillNextPersianWeek(const DateTime& t) {
  return NextPersianWeek(t).Ticks() - t.Ticks();
}

std::string PersianDate::ToPersianElapsedTimeString(const DateTime& t, const DateTime& now) {
  int64_t d = now.Ticks() - t.Ticks();
  // x picks the wording in seconds, while the counts are whole units of d, cut off: 3599 seconds
  // ago reads as 59 minutes.
  double x = std::fabs(static_cast<double>(d) / kTicksPerSecond);
  int64_t days = d / kTicksPerDay;
  if (x < 60) return "لحظاتی پیش";
  if (x < 120) return "یک دقیقه پیش";
  if (x < 3600) return std::to_string(d / kTicksPerMinute % 60) + " دقیقه پیش";
  if (x < 7200) return "یک ساعت پیش";
  if (x < 86400) return std::to_string(d / kTicksPerHour % 24) + " ساعت پیش";
  if (x < 172800) return "دیروز";
  if (x < 2592000) return std::to_string(days) + " روز پیش";
  // Months count as 30 days and years as 365. From 360 days on, a quotient of 0 or 1 both read as
  // one year.
  if (x < 31104000) {
    int64_t m = days / 30;
    if (m < 2) return "یک ماه پیش";
    return std::to_string(m) + " ماه پیش";
  }
  int64_t y = days / 365;
  if (y < 2) return "یک سال پیش";
  return std::to_string(y) + " سال پیش";
}

int PersianDate::GetWeekOfYear(const DateTime& t) {
  int64_t day = DayNumberOf(t.Ticks());
  int year = sh::CivilFromDayNumber(day).Year;
  int64_t first = FirstSaturday(year);
  // 3 January 2024 lies before that year's first Saturday, the 6th, so it is counted from 7
  // January 2023: 361 / 7 + 1 = week 52.
  if (day < first) first = FirstSaturday(year - 1);
  return static_cast<int>((day - first) / 7 + 1);
}

int PersianDate::GetWeekYear(const DateTime& t) {
  int64_t day = DayNumberOf(t.Ticks());
  int year = sh::CivilFromDayNumber(day).Year;
  return day < FirstSaturday(year) ? year - 1 : year;
}

int PersianDate::GetPersianYear(const DateTime& t) {
  return PersianOf(t).Year;
}
int PersianDate::GetPersianMonth(const DateTime& t) {
  return PersianOf(t).Month;
}
int PersianDate::GetPersianSeason(const DateTime& t) {
  return (PersianOf(t).Month - 1) / 3 + 1;
}

std::optional<DateTime> PersianDate::ToGeorgianDateTime(std::string_view text) {
  // Ten characters cover every position read below; text after them is ignored. Year and month are
  // checked before the day because DaysInMonth needs both.
  if (text.size() < 10) return std::nullopt;
  int year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  if (year < 0 || month < 1 || month > 12 || day < 1) return std::nullopt;
  if (year < sh::kFirstYear || year > sh::kLastYear) return std::nullopt;
  if (day > sh::DaysInMonth(year, month)) return std::nullopt;
  return StartOf(sh::ToDayNumber({year, month, day}), DateTime());
}

}  // namespace brimble
