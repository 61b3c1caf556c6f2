/*
 * Checks the two text forms in which dates are stored: a decimal number that packs ticks and kind,
 * and a month-first local date with a time. Both are tested by writing, reading back and refusing
 * bad text. Literal values hold the formats in place, so text that is already stored stays
 * readable.
 */
#include "foundation/state/stored_dates.h"

#include <gtest/gtest.h>

namespace brimble {
namespace {

using platform::CivilDateTime;
using platform::DateTime;
using platform::DateTimeKind;

TEST(BinaryDateText, RoundTripsEveryKind) {
  for (DateTimeKind kind : {DateTimeKind::Utc, DateTimeKind::Unspecified, DateTimeKind::Local}) {
    // The last field adds 1234567 ticks, a fraction of a second, so losing precision below a
    // second would show.
    DateTime value = DateTime(platform::TicksFromCivil({2025, 3, 21, 14, 30, 5, 1234567}), kind);
    std::string text = FormatBinaryDateText(value);
    auto back = ParseBinaryDateText(text);
    ASSERT_TRUE(back) << text;
    EXPECT_EQ(back->Ticks(), value.Ticks());
    EXPECT_EQ(back->Kind(), kind);
  }
}

TEST(BinaryDateText, ReadsWhatTheOldClientWrote) {
  // A UTC instant: its ticks with bit 62 set, as decimal text.
  int64_t ticks = platform::TicksFromCivil({2024, 1, 2, 3, 4, 5});
  // Ticks for 2024 are about 6.4e17, well under 2^62, so the flag bit is free and the two parts
  // can be joined and separated without loss.
  auto value = ParseBinaryDateText(std::to_string(ticks | (int64_t{1} << 62)));
  ASSERT_TRUE(value);
  EXPECT_EQ(value->Kind(), DateTimeKind::Utc);
  EXPECT_EQ(value->Ticks(), ticks);
  EXPECT_EQ(FormatBinaryDateText(*value), std::to_string(ticks | (int64_t{1} << 62)));
}

TEST(BinaryDateText, RejectsNonNumbers) {
  // The whole text must be a number: a leading space or a trailing letter is refused, and so is
  // the twenty-digit value, which does not fit in 64 bits.
  for (const char* bad : {"", "abc", "12x", " 12", "99999999999999999999"})
    EXPECT_FALSE(ParseBinaryDateText(bad)) << bad;
}

TEST(LocalDateText, WritesTheInvariantFormAndReadsItBack) {
  int64_t ticks = platform::TicksFromCivil({2025, 3, 4, 7, 8, 9});
  EXPECT_EQ(FormatLocalDateText(ticks), "03/04/2025 07:08:09");
  EXPECT_EQ(ParseLocalDateText("03/04/2025 07:08:09"), ticks);
  int64_t evening = platform::TicksFromCivil({2025, 12, 31, 23, 59, 59});
  EXPECT_EQ(ParseLocalDateText(FormatLocalDateText(evening)), evening);
}

TEST(LocalDateText, ReadsTheEnglishTwelveHourForm) {
  EXPECT_EQ(ParseLocalDateText("3/4/2025 7:08:09 PM"),
            platform::TicksFromCivil({2025, 3, 4, 19, 8, 9}));
  // Twelve is the odd hour on this clock: 12 AM is hour 0 and 12 PM stays 12, while 7 PM becomes
  // 19.
  EXPECT_EQ(ParseLocalDateText("3/4/2025 12:00:00 AM"),
            platform::TicksFromCivil({2025, 3, 4, 0, 0, 0}));
  EXPECT_EQ(ParseLocalDateText("3/4/2025 12:30:00 PM"),
            platform::TicksFromCivil({2025, 3, 4, 12, 30, 0}));
}

TEST(LocalDateText, RejectsAnythingElse) {
  // 13/01 fails because the month comes first. Hour 13 is refused once PM follows it, and a
  // two-digit year or missing seconds are refused as well.
  for (const char* bad : {"", "garbage", "13/01/2025 00:00:00", "02/30/2025 00:00:00",
                          "03/04/2025 24:00:00", "03/04/2025 13:00:00 PM", "03/04/25 07:08:09",
                          "03/04/2025 07:08:09 XM", "03/04/2025 07:08"})
    EXPECT_FALSE(ParseLocalDateText(bad)) << bad;
}

}  // namespace
}  // namespace brimble
