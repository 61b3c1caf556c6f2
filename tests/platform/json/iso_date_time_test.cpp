/*
 * Checks that dates are written as ISO 8601 text, that the accepted spellings are read, and that a
 * written date reads back to an equal value. FormatIso8601 and ParseIso8601 are driven from tables
 * of cases. Each test first sets the process's time zone, because the offset written for a Local
 * value, and the local time an offset is read into, both depend on it.
 */
#include "platform/json/iso_date_time.h"

#include <gtest/gtest.h>

#include "scoped_time_zone.h"

namespace platform {
namespace {

using testing::kEasternUs;
using testing::kPlus0330;
using testing::ScopedTimeZone;

// Dereferences the result of FromCivil unchecked, so the fields must form a real date. The last
// field counts 100 ns ticks: 1'234'567 is .1234567 s.
DateTime At(CivilDateTime c, DateTimeKind kind) {
  return *DateTime::FromCivil(c, kind);
}

TEST(Iso8601, WritesTheRoundTripForm) {
  ScopedTimeZone zone(kPlus0330);
  struct Case {
    DateTime value;
    const char* text;
  };
  const Case cases[] = {
      {At({2024, 3, 20, 12, 34, 56, 1'234'567}, DateTimeKind::Utc), "2024-03-20T12:34:56.1234567Z"},
      {At({2024, 3, 20, 12, 34, 56, 1'234'567}, DateTimeKind::Unspecified),
       "2024-03-20T12:34:56.1234567"},
      {At({2024, 3, 20, 12, 34, 56, 0}, DateTimeKind::Local), "2024-03-20T12:34:56.0000000+03:30"},
      {DateTime(0, DateTimeKind::Unspecified), "0001-01-01T00:00:00.0000000"},
      {DateTime(kMaxTicks, DateTimeKind::Utc), "9999-12-31T23:59:59.9999999Z"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatIso8601(c.value), c.text);

  // This nests inside the first zone. Destruction runs in reverse order, so this one puts back
  // +03:30 and then the outer one puts back the original setting.
  ScopedTimeZone eastern(kEasternUs);
  EXPECT_EQ(FormatIso8601(At({2024, 1, 15, 8, 0, 0, 0}, DateTimeKind::Local)),
            "2024-01-15T08:00:00.0000000-05:00");
  EXPECT_EQ(FormatIso8601(At({2024, 7, 15, 8, 0, 0, 0}, DateTimeKind::Local)),
            "2024-07-15T08:00:00.0000000-04:00");
}

TEST(Iso8601, ReadsTheCommonForms) {
  ScopedTimeZone zone(kPlus0330);
  struct Case {
    const char* text;
    DateTime expected;
  };
  const DateTimeKind utc = DateTimeKind::Utc, none = DateTimeKind::Unspecified,
                     local = DateTimeKind::Local;
  // Digits past the seventh are dropped, not rounded: .123456789 gives 1'234'567 ticks. For
  // offsets, 12:34:56-0500 is 17:34:56 UTC, which is 21:04:56 at +03:30, and 23:00 at -01 is
  // midnight UTC, so 03:30 on the next day.
  const Case cases[] = {
      {"2024-03-20T12:34:56.1234567Z", At({2024, 3, 20, 12, 34, 56, 1'234'567}, utc)},
      {"2024-03-20T12:34:56Z", At({2024, 3, 20, 12, 34, 56, 0}, utc)},
      {"2024-03-20t12:34:56z", At({2024, 3, 20, 12, 34, 56, 0}, utc)},
      {"2024-03-20T12:34:56.5Z", At({2024, 3, 20, 12, 34, 56, 5'000'000}, utc)},
      {"2024-03-20T12:34:56.123Z", At({2024, 3, 20, 12, 34, 56, 1'230'000}, utc)},
      {"2024-03-20T12:34:56.123456789Z", At({2024, 3, 20, 12, 34, 56, 1'234'567}, utc)},
      {"2024-03-20T12:34:56", At({2024, 3, 20, 12, 34, 56, 0}, none)},
      {"2024-03-20T12:34", At({2024, 3, 20, 12, 34, 0, 0}, none)},
      {"2024-03-20", At({2024, 3, 20, 0, 0, 0, 0}, none)},
      {"0001-01-01T00:00:00.0000000", DateTime(0, none)},
      {"9999-12-31T23:59:59.9999999Z", DateTime(kMaxTicks, utc)},
      // Offsets name an instant, read as the device's local time.
      {"2024-03-20T12:34:56.1234567+03:30", At({2024, 3, 20, 12, 34, 56, 1'234'567}, local)},
      {"2024-03-20T12:34:56+00:00", At({2024, 3, 20, 16, 4, 56, 0}, local)},
      {"2024-03-20T12:34:56-0500", At({2024, 3, 20, 21, 4, 56, 0}, local)},
      {"2024-03-20T23:00:00-01", At({2024, 3, 21, 3, 30, 0, 0}, local)},
  };
  for (const Case& c : cases) {
    std::optional<DateTime> parsed = ParseIso8601(c.text);
    ASSERT_TRUE(parsed) << c.text;
    EXPECT_EQ(*parsed, c.expected) << c.text;
  }
}

TEST(Iso8601, RejectsWhatIsNotADate) {
  // The last bad text needs a zone ahead of UTC: 22:00 UTC on the final day of 9999 is valid in
  // itself, but is 01:30 in year 10000 at +03:30.
  ScopedTimeZone zone(kPlus0330);
  const char* bad[] = {
      "",
      "yesterday",
      "2024-3-20",
      "2024-02-30T00:00:00Z",
      "2023-02-29",
      "2024-13-01",
      "2024-03-20T24:00:00",
      "2024-03-20T12:60:00",
      "2024-03-20T12:34:61",
      "2024-03-20T12",
      "2024-03-20T12:34:56.",
      "2024-03-20T12:34:56Zjunk",
      "2024-03-20T12:34:56+3:30",
      "2024-03-20T12:34:56+15:00",
      "2024-03-20T12:34:56+03:",
      "2024-03-20 12:34:56",
      "0000-12-31T00:00:00",
      "0001-01-01T00:00:00+03:30",  // before year 1 in UTC
      "9999-12-31T23:00:00-05:00",  // past 9999 in UTC
      "9999-12-31T22:00:00+00:00",  // past 9999 in local time
  };
  for (const char* text : bad) EXPECT_FALSE(ParseIso8601(text)) << text;
}

TEST(Iso8601, WrittenTextReadsBackToTheSameValue) {
  ScopedTimeZone zone(kEasternUs);
  // Clocks go back at 06:00 UTC on this November day, so 05:30 UTC and 06:30 UTC both show 01:30
  // locally, the first at -04:00 and the second at -05:00.
  const DateTime values[] = {
      DateTime(0, DateTimeKind::Unspecified),
      DateTime(0, DateTimeKind::Utc),
      DateTime(kMaxTicks, DateTimeKind::Utc),
      DateTime(kMaxTicks, DateTimeKind::Unspecified),
      At({2024, 7, 15, 8, 0, 0, 9'999'999}, DateTimeKind::Local),
      // The second pass of a repeated hour: only its offset tells it from the first.
      At({2024, 11, 3, 6, 30, 0, 0}, DateTimeKind::Utc).ToLocalTime(),
      At({2024, 11, 3, 5, 30, 0, 0}, DateTimeKind::Utc).ToLocalTime(),
  };
  for (const DateTime& v : values) {
    std::string text = FormatIso8601(v);
    // An empty optional is unequal to a value, so a failed parse fails here as well.
    EXPECT_EQ(ParseIso8601(text), v) << text;
  }
}

}  // namespace
}  // namespace platform
