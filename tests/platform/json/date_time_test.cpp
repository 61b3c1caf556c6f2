#include "platform/json/date_time.h"

#include <gtest/gtest.h>

#include "scoped_time_zone.h"

namespace platform {
namespace {

using testing::kEasternUs;
using testing::kMinus5;
using testing::kPlus0330;
using testing::ScopedTimeZone;

constexpr int64_t kHalfPastThree = 3 * kTicksPerHour + 30 * kTicksPerMinute;
constexpr int64_t kLocalBit = INT64_MIN;  // bit 63

DateTime At(int y, int mo, int d, int h, int mi, DateTimeKind kind) {
  return *DateTime::FromCivil({y, mo, d, h, mi, 0, 0}, kind);
}

TEST(DateTimeBinary, UtcAndUnspecifiedKeepTicksAndKindBits) {
  // 2024-01-01T00:00:00Z, as the other side of the wire writes it.
  EXPECT_EQ(At(2024, 1, 1, 0, 0, DateTimeKind::Utc).ToBinary(), 5'250'082'658'427'387'904);
  for (int64_t ticks : {int64_t{0}, int64_t{638'465'348'961'234'567}, kMaxTicks}) {
    for (DateTimeKind kind : {DateTimeKind::Unspecified, DateTimeKind::Utc}) {
      DateTime value(ticks, kind);
      int64_t binary = value.ToBinary();
      EXPECT_EQ(binary, ticks | (static_cast<int64_t>(kind) << 62));
      EXPECT_EQ(DateTime::FromBinary(binary), value) << binary;
    }
  }
}

TEST(DateTimeBinary, LocalStoresUtcTicksAndSurvivesAChangeOfZone) {
  int64_t binary = 0;
  {
    ScopedTimeZone zone(kPlus0330);
    DateTime noon = At(2024, 3, 20, 12, 0, DateTimeKind::Local);
    binary = noon.ToBinary();
    EXPECT_EQ(binary, (noon.Ticks() - kHalfPastThree) | kLocalBit);
    EXPECT_EQ(DateTime::FromBinary(binary), noon);
  }
  ScopedTimeZone zone(kMinus5);
  // The same instant, now read as local time five hours behind UTC.
  EXPECT_EQ(DateTime::FromBinary(binary), At(2024, 3, 20, 3, 30, DateTimeKind::Local));
}

TEST(DateTimeBinary, LocalTimesAtBothEndsOfTheRangeRoundTrip) {
  {
    // UTC ticks before year 1 are stored just below 2^62.
    ScopedTimeZone zone(kPlus0330);
    DateTime first(0, DateTimeKind::Local);
    EXPECT_EQ(first.ToBinary(), ((int64_t{1} << 62) - kHalfPastThree) | kLocalBit);
    EXPECT_EQ(DateTime::FromBinary(first.ToBinary()), first);
  }
  {
    // UTC ticks past 9999 are stored past the end of the range.
    ScopedTimeZone zone(kMinus5);
    DateTime last(kMaxTicks, DateTimeKind::Local);
    EXPECT_EQ(last.ToBinary(), (kMaxTicks + 5 * kTicksPerHour) | kLocalBit);
    EXPECT_EQ(DateTime::FromBinary(last.ToBinary()), last);
  }
}

TEST(DateTimeBinary, OutOfRangeDataReadsAsNothing) {
  ScopedTimeZone zone(kPlus0330);
  EXPECT_FALSE(DateTime::FromBinary(kMaxTicks + 1));
  EXPECT_FALSE(DateTime::FromBinary((kMaxTicks + 1) | (int64_t{1} << 62)));
  EXPECT_FALSE(DateTime::FromBinary(kMaxTicks | kLocalBit));  // local time lands past 9999
  EXPECT_TRUE(DateTime::FromBinary(kLocalBit));
}

TEST(DateTimeBinary, BothPassesOfARepeatedHourKeepTheirInstant) {
  ScopedTimeZone zone(kEasternUs);
  // Clocks go back from 02:00 EDT to 01:00 EST on 2024-11-03 (06:00Z).
  const DateTime firstPass = At(2024, 11, 3, 5, 30, DateTimeKind::Utc);
  const DateTime secondPass = At(2024, 11, 3, 6, 30, DateTimeKind::Utc);
  const DateTime a = firstPass.ToLocalTime();
  const DateTime b = secondPass.ToLocalTime();
  EXPECT_EQ(a.Ticks(), b.Ticks());  // both read 01:30
  EXPECT_EQ(a.Kind(), DateTimeKind::Local);
  EXPECT_EQ(a.ToUniversalTime(), firstPass);
  EXPECT_EQ(b.ToUniversalTime(), secondPass);
  EXPECT_EQ(a.ToBinary(), firstPass.Ticks() | kLocalBit);
  EXPECT_EQ(b.ToBinary(), secondPass.Ticks() | kLocalBit);
  EXPECT_EQ(DateTime::FromBinary(a.ToBinary()), a);
  EXPECT_EQ(DateTime::FromBinary(b.ToBinary()), b);
  // A 01:30 made by hand names the later pass.
  EXPECT_EQ(At(2024, 11, 3, 1, 30, DateTimeKind::Local).ToUniversalTime(), secondPass);
}

TEST(DateTimeZones, ConversionsFollowTheZoneAndItsRules) {
  ScopedTimeZone zone(kEasternUs);
  struct Case {
    DateTime local;
    DateTime utc;
  };
  const Case cases[] = {
      {At(2024, 1, 15, 12, 0, DateTimeKind::Local), At(2024, 1, 15, 17, 0, DateTimeKind::Utc)},
      {At(2024, 7, 15, 12, 0, DateTimeKind::Local), At(2024, 7, 15, 16, 0, DateTimeKind::Utc)},
      // 02:30 on 2024-03-10 was skipped; it is read with the offset before the change.
      {At(2024, 3, 10, 2, 30, DateTimeKind::Local), At(2024, 3, 10, 7, 30, DateTimeKind::Utc)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.local.ToUniversalTime(), c.utc);
    EXPECT_EQ(c.local.UtcOffsetTicks(), c.local.Ticks() - c.utc.Ticks());
  }
  EXPECT_EQ(cases[0].utc.ToLocalTime(), cases[0].local);
  EXPECT_EQ(cases[1].utc.ToLocalTime(), cases[1].local);
  // Unspecified counts as local on the way to UTC, and as UTC on the way to local.
  DateTime unspecified(cases[0].local.Ticks(), DateTimeKind::Unspecified);
  EXPECT_EQ(unspecified.ToUniversalTime(), cases[0].utc);
  EXPECT_EQ(unspecified.ToLocalTime(), At(2024, 1, 15, 7, 0, DateTimeKind::Local));
  EXPECT_EQ(cases[0].utc.UtcOffsetTicks(), 0);
}

TEST(DateTimeZones, ResultsPastTheEndsAreClamped) {
  ScopedTimeZone zone(kPlus0330);
  EXPECT_EQ(DateTime(0, DateTimeKind::Local).ToUniversalTime(), DateTime(0, DateTimeKind::Utc));
  EXPECT_EQ(DateTime(kMaxTicks, DateTimeKind::Utc).ToLocalTime(),
            DateTime(kMaxTicks, DateTimeKind::Local));
  EXPECT_EQ(DateTime(-5, DateTimeKind::Utc).Ticks(), 0);
  EXPECT_EQ(DateTime(kMaxTicks + 5, DateTimeKind::Utc).Ticks(), kMaxTicks);
}

}  // namespace
}  // namespace platform
