/*
 * Checks how the desktop device answers calls meant for a phone, and which links it hands to
 * xdg-open. Most tests put a RecordingSpawner under the device, so they can compare the exact
 * argument list without starting a program. The PosixProcessSpawner tests do start real processes,
 * inside a temporary folder where files are made. The last test checks that FakeDevice applies the
 * same link rule as the real device.
 */
#include "platform/device/desktop_device.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "platform/device/fake_device.h"
#include "support/temp_folder.h"

namespace platform::device {
namespace {

// Records what would have been started instead of starting it.
struct RecordingSpawner final : ProcessSpawner {
  // Set to false to play an opener that can't start.
  bool succeed = true;
  std::vector<std::vector<std::string>> spawned;
  bool Spawn(const std::vector<std::string>& argv) override {
    // Recorded before the result is known, so failed attempts are counted too.
    spawned.push_back(argv);
    return succeed;
  }
};

// The spawner is declared first because members are built in order and the device is given it at
// construction.
struct DesktopDeviceTest : testing::Test {
  RecordingSpawner spawner;
  DesktopDevice device{spawner};
};

TEST_F(DesktopDeviceTest, IsNotAndroidHasNoKeyboardAndDoesNotVibrate) {
  EXPECT_EQ(device.SdkLevel(), std::nullopt);
  KeyboardHeight keyboard = device.KeyboardHeightRatio();
  // A ratio of 0 with no failure text is a real answer, "no keyboard", unlike an absent ratio with
  // a reason.
  EXPECT_EQ(keyboard.ratio, 0.0f);
  EXPECT_TRUE(keyboard.failure.empty());
  device.Vibrate();
  EXPECT_TRUE(spawner.spawned.empty());
}

TEST_F(DesktopDeviceTest, AllowedLinksGoToTheOpenerAsTheirOneArgument) {
  // The last link is full of shell syntax, yet must arrive unchanged as one argument.
  const std::string links[] = {
      "https://example.com/help",
      "bazaar://details?id=com.quillfern.brimble",
      "https://example.com/?a=1;rm${IFS}-rf&b=$(id)|`id`>out",
  };
  for (const std::string& url : links) EXPECT_EQ(device.OpenUrl(url), OpenUrlResult::Opened);
  // Asserted, since the loop below indexes into the list.
  ASSERT_EQ(spawner.spawned.size(), 3u);
  for (size_t i = 0; i < 3; ++i)
    EXPECT_EQ(spawner.spawned[i], (std::vector<std::string>{"xdg-open", links[i]}));
}

TEST_F(DesktopDeviceTest, RefusedLinksNeverStartAnythingAndAreNotLogged) {
  eng::LogCapture logs;
  for (const char* url : {"http://example.com/?token=abc123", "javascript:alert(1)",
                          "file:///etc/passwd", "https://example.com/a b; reboot"}) {
    EXPECT_EQ(device.OpenUrl(url), OpenUrlResult::Refused) << url;
  }
  EXPECT_TRUE(spawner.spawned.empty());
  // "abc123" stands in the first link's query, so finding it would mean that refused addresses
  // reach the log.
  EXPECT_FALSE(logs.Contains("abc123"));
  // One message for each of the four links.
  EXPECT_EQ(logs.Count(DesktopDevice::kRefusedLink), 4);
}

TEST_F(DesktopDeviceTest, ADevelopmentDeviceAlsoOpensThisMachinesPages) {
  // Shares the fixture's spawner, so the single launch counted below covers both devices: of the
  // three calls, only the first may start anything.
  DesktopDevice development(spawner, LinkRule::Development);
  EXPECT_EQ(development.OpenUrl("http://127.0.0.1:4000/google/signin"), OpenUrlResult::Opened);
  EXPECT_EQ(device.OpenUrl("http://127.0.0.1:4000/google/signin"), OpenUrlResult::Refused);
  EXPECT_EQ(development.OpenUrl("http://example.com/"), OpenUrlResult::Refused);
  ASSERT_EQ(spawner.spawned.size(), 1u);
  EXPECT_EQ(spawner.spawned[0][1], "http://127.0.0.1:4000/google/signin");
}

TEST_F(DesktopDeviceTest, AnOpenerThatCannotStartIsAFailure) {
  spawner.succeed = false;
  eng::LogCapture logs;
  EXPECT_EQ(device.OpenUrl("https://example.com/"), OpenUrlResult::Failed);
  EXPECT_TRUE(logs.Contains(std::string(DesktopDevice::kCouldNotStart) + DesktopDevice::kOpener));
}

TEST_F(DesktopDeviceTest, AnIntentOpensItsAddressUnderTheLinkRuleAndSaysWhyNot) {
  const Intent store{"android.intent.action.EDIT", "bazaar://details?id=com.quillfern.brimble",
                     "com.farsitel.bazaar"};
  EXPECT_TRUE(device.StartActivity(store).started);
  ASSERT_EQ(spawner.spawned.size(), 1u);
  // Only the intent's data reaches the opener; its action and package are left out.
  EXPECT_EQ(spawner.spawned[0], (std::vector<std::string>{"xdg-open", store.data}));

  const StartActivityResult refused = device.StartActivity({"", "intent://x#Intent;end", ""});
  EXPECT_FALSE(refused.started);
  EXPECT_NE(refused.failure.find("not a link"), std::string::npos);
  spawner.succeed = false;
  eng::LogCapture logs;
  const StartActivityResult failed = device.StartActivity(store);
  EXPECT_FALSE(failed.started);
  EXPECT_NE(failed.failure.find("xdg-open"), std::string::npos);
  // The first launch and the failed one. The refused intent never got as far as the spawner.
  EXPECT_EQ(spawner.spawned.size(), 2u);
}

TEST_F(DesktopDeviceTest, OffAndroidEveryPermissionIsGrantedAndNothingIsAsked) {
  EXPECT_TRUE(device.HasPermission("android.permission.POST_NOTIFICATIONS"));
  device.RequestPermission("android.permission.POST_NOTIFICATIONS");
  EXPECT_TRUE(spawner.spawned.empty());
}

TEST(PosixProcessSpawnerTest, PassesEachArgumentAsIsWithoutAShell) {
  eng::testing::TempFolder folder;
  // Were this run by a shell, it would make other files (or none) instead of this one.
  std::filesystem::path odd = folder.path() / "a;b $(touch pwned) `x` | c > d";
  PosixProcessSpawner spawner;
  ASSERT_TRUE(spawner.Spawn({"touch", odd.string()}));
  // Spawn doesn't wait for the program to end, so the file is looked for only after this.
  spawner.WaitForAll();
  EXPECT_TRUE(std::filesystem::exists(odd));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                          std::filesystem::directory_iterator()),
            1);
  // WaitForAll has already collected the child, so none is left to count.
  EXPECT_EQ(spawner.CollectEnded(), 0);
}

TEST(PosixProcessSpawnerTest, AProgramThatIsNotThereDoesNotStart) {
  PosixProcessSpawner spawner;
  // A missing program must be reported by Spawn itself, not by a child that starts and then fails.
  // An empty argument list is refused as well, and neither leaves a child to collect.
  EXPECT_FALSE(spawner.Spawn({"brimble-no-such-program-4f1c"}));
  EXPECT_FALSE(spawner.Spawn({}));
  EXPECT_EQ(spawner.CollectEnded(), 0);
}

TEST(FakeDeviceTest, AnswersWhatTheTestSetsAndKeepsThePolicy) {
  FakeDevice device;
  device.sdkLevel = 33;
  // An absent ratio with a reason stands for a height that couldn't be read.
  device.keyboard = {std::nullopt, "no activity"};
  device.Vibrate();
  device.Vibrate();
  EXPECT_EQ(device.SdkLevel(), 33);
  EXPECT_EQ(device.KeyboardHeightRatio().failure, "no activity");
  EXPECT_EQ(device.vibrations, 2);
  EXPECT_EQ(device.OpenUrl("https://example.com"), OpenUrlResult::Opened);
  EXPECT_EQ(device.OpenUrl("http://example.com"), OpenUrlResult::Refused);
  // Opened and refused links are kept in separate lists, so a test can tell a refused link from
  // one never asked for.
  EXPECT_EQ(device.openedUrls, std::vector<std::string>{"https://example.com"});
  EXPECT_EQ(device.refusedUrls, std::vector<std::string>{"http://example.com"});
}

}  // namespace
}  // namespace platform::device
