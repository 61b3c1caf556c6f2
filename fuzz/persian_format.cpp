// The Persian number, duration and date texts, and the calendar under them, with any value
// including the extremes: none may crash or overflow, and each text holds what it says.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "check.h"
#include "engine/text/persian_digits.h"
#include "foundation/state/persian_date.h"
#include "foundation/state/solar_hijri.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "platform/json/iso_date_time.h"

namespace {

using brimble::PersianDate;
using fuzz::Require;
using platform::DateTime;
using platform::DateTimeKind;

// Reads Persian digits back, keeping a leading '-'.
std::string Western(const std::string& persian) {
  std::string out;
  for (size_t i = 0; i < persian.size();) {
    const auto c = static_cast<unsigned char>(persian[i]);
    // A Persian digit is two bytes in UTF-8, 0xDB and then 0xB0 to 0xB9, so 0xDB 0xB5 gives 5. The
    // length test keeps a lone 0xDB at the end from reading past the string; it is copied as it
    // is.
    if (c == 0xdb && i + 1 < persian.size()) {
      out.push_back(static_cast<char>('0' + (static_cast<unsigned char>(persian[i + 1]) - 0xb0)));
      i += 2;
    } else {
      out.push_back(persian[i]);
      i += 1;
    }
  }
  return out;
}

void CheckNumbers(FuzzedDataProvider& in) {
  // Drawn from the full range, so the lowest value, whose negation does not fit the type, is tried
  // too.
  const auto n = in.ConsumeIntegral<long long>();
  Require(Western(eng::text::PersianDigits(n)) == std::to_string(n),
          "Persian digits say the number", std::to_string(n));
  const auto small = in.ConsumeIntegral<int32_t>();
  std::string grouped = brimble::UiExtensions::ToPersianWithComma(small);
  std::string digits;
  // Drops the group separators and keeps the digits and the sign, so a grouped 1500 is compared as
  // 1500. The digits are expected in ASCII here, unlike those of PersianDigits above.
  for (char c : grouped)
    if ((c >= '0' && c <= '9') || c == '-') digits.push_back(c);
  Require(digits == std::to_string(small), "grouped digits say the number", grouped);
  const auto ticks = in.ConsumeIntegral<int64_t>();
  (void)brimble::UiExtensions::ConvertToPersian(brimble::TimeSpan(ticks));
  (void)brimble::UiExtensions::ConvertToPersian(brimble::TimeSpan(ticks), true);
}

void CheckDates(FuzzedDataProvider& in) {
  const auto kind = static_cast<DateTimeKind>(in.ConsumeIntegralInRange<int>(0, 2));
  const DateTime t(in.ConsumeIntegral<int64_t>(), kind);
  // Drawn independently of `t`, so it may lie before it and the elapsed time may be negative.
  const DateTime now(in.ConsumeIntegral<int64_t>(), kind);
  // In the order of the periods in the loop below; `which` picks the name for the failure text, so
  // both lists must change together.
  const char* names[] = {"day", "week", "month", "season"};
  int which = 0;
  for (DateTime next : {PersianDate::NextPersianDay(t), PersianDate::NextPersianWeek(t),
                        PersianDate::NextPersianMonth(t), PersianDate::NextPersianSeason(t)}) {
    // At the end of the range there may be no later instant to give, so the highest tick value is
    // accepted even when `t` is already there.
    Require(next.Ticks() > t.Ticks() || next.Ticks() == platform::kMaxTicks,
            "a next period starts after now",
            std::string(names[which]) + " of " + std::to_string(t.Ticks()) + " is " +
                std::to_string(next.Ticks()));
    ++which;
  }
  (void)PersianDate::RemainingTimeTillNextPersianWeek(t);
  (void)PersianDate::ToPersianElapsedTimeString(t, now);
  const int week = PersianDate::GetWeekOfYear(t);
  Require(week >= 1 && week <= 53, "a week of the year is 1 to 53");
  (void)PersianDate::GetWeekYear(t);
  const int month = PersianDate::GetPersianMonth(t);
  Require(month >= 1 && month <= 12, "a Persian month is 1 to 12");
  const int season = PersianDate::GetPersianSeason(t);
  Require(season >= 1 && season <= 4, "a season is 1 to 4");
  (void)PersianDate::GetPersianYear(t);

  namespace sh = brimble::solar_hijri;
  const int64_t day = in.ConsumeIntegralInRange<int64_t>(-1'000'000, 2'000'000);
  const sh::Date date = sh::FromDayNumber(day);
  // The month is tested first, so DaysInMonth is never asked about a month outside 1 to 12.
  Require(date.Month >= 1 && date.Month <= 12 && date.Day >= 1 &&
              date.Day <= sh::DaysInMonth(date.Year, date.Month),
          "a day number names a day of the calendar");
  // The way back is checked strictly between the first and the last year; dates in those two years
  // are left out.
  if (date.Year > sh::kFirstYear && date.Year < sh::kLastYear)
    Require(sh::ToDayNumber(date) == day, "a Persian date names its day number again");
  // Day numbers and month steps as far as instants reach, and beyond.
  (void)sh::AddMonths(date, in.ConsumeIntegralInRange<int>(-1'000'000, 1'000'000));
  (void)sh::DayOfWeek(in.ConsumeIntegralInRange<int64_t>(-10'000'000, 10'000'000));
}

void CheckTexts(FuzzedDataProvider& in) {
  // Takes everything that is left, so nothing can be drawn from the input after this.
  const std::string text = in.ConsumeRemainingBytesAsString();
  if (auto day = PersianDate::ToGeorgianDateTime(text)) (void)PersianDate::GetPersianYear(*day);
  if (auto parsed = platform::ParseIso8601(text)) {
    // The written text may differ from the one read, so the instants and their kinds are compared
    // instead of the texts.
    const std::string written = platform::FormatIso8601(*parsed);
    auto again = platform::ParseIso8601(written);
    Require(again && again->Ticks() == parsed->Ticks() && again->Kind() == parsed->Kind(),
            "a date-time read is written and read again the same", written);
  }
}

}  // namespace

// Lets the input choose one group of checks, so that its remaining bytes all go to that group.
// FuzzedDataProvider gives the lowest value of a range once the data runs out: an empty input
// picks 0, and CheckNumbers then gets the lowest long long.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  switch (in.ConsumeIntegralInRange<int>(0, 2)) {
    case 0:
      CheckNumbers(in);
      break;
    case 1:
      CheckDates(in);
      break;
    default:
      CheckTexts(in);
      break;
  }
  return 0;
}
