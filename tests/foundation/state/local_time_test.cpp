#include "foundation/state/local_time.h"

#include <gtest/gtest.h>

namespace brimble {
namespace {

using platform::DateTime;
using platform::DateTimeKind;
using platform::kTicksPerHour;
using platform::kTicksPerSecond;

struct DeviceClockFixture : testing::Test {
  int64_t deviceTicks = platform::TicksFromCivil({2025, 3, 21, 10, 0, 0});
  LocalTime time{[this] { return DateTime(deviceTicks, DateTimeKind::Local); }};
};

TEST_F(DeviceClockFixture, BeforeStartUpServerTimeIsLocalTime) {
  EXPECT_EQ(time.GetServerTime().Ticks(), deviceTicks);
  EXPECT_EQ(time.GetLocalNow().Ticks(), deviceTicks);
}

TEST_F(DeviceClockFixture, OffsetFollowsTheDeviceClock) {
  // The start-up reply said the server is 90 s ahead.
  time.SetLocalTimeDifference(90 * kTicksPerSecond);
  EXPECT_EQ(time.GetServerTime().Ticks(), deviceTicks + 90 * kTicksPerSecond);
  EXPECT_EQ(time.GetServerTime().Kind(), DateTimeKind::Local);
  // The device clock is set forward by an hour afterwards: server time moves with it.
  deviceTicks += kTicksPerHour;
  EXPECT_EQ(time.GetServerTime().Ticks(), deviceTicks + 90 * kTicksPerSecond);
}

TEST(LocalTimeSystem, SystemClockIsTodayInTheLocalFrame) {
  DateTime now = LocalTime::SystemLocalNow();
  EXPECT_EQ(now.Kind(), DateTimeKind::Local);
  EXPECT_GE(now.Civil().year, 2024);
}

}  // namespace
}  // namespace brimble
