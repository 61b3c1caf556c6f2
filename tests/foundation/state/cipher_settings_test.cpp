#include "foundation/state/cipher_settings.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "support/source_tree.h"

namespace brimble {
namespace {

TEST(CipherSettings, TheShippedSettingsFileHasTheRightForms) {
  auto settings = LoadCipherSettings(eng::testing::SourcePath("config/brimble.json"));
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->Salt.size(), 16u);
  EXPECT_EQ(settings->Vector.size(), 16u);
  EXPECT_FALSE(settings->DeviceIdPassword.empty());
}

TEST(CipherSettings, BadSettingsAreRefusedWithoutShowingTheValues) {
  const char* bad[] = {
      "not json",
      R"({"other":{}})",
      R"({"cipher":{"salt":"abcdefgh12345678","iv":"ijklmnop87654321"}})",
      R"({"cipher":{"salt":"short-secret","iv":"ijklmnop87654321","deviceIdPassword":"P_Q"}})",
      R"({"cipher":{"salt":"abcdefgh12345678","iv":"ijklmnop8765432-x","deviceIdPassword":"P_Q"}})",
      R"({"cipher":{"salt":"abcdefgh12345678","iv":"ijklmnop87654321","deviceIdPassword":""}})",
      R"({"cipher":{"salt":"abcdefgh12345678","iv":7,"deviceIdPassword":"P_Q"}})",
  };
  for (const char* text : bad) {
    eng::LogCapture log;
    EXPECT_FALSE(ParseCipherSettings(text)) << text;
    EXPECT_EQ(log.lines().size(), 1u) << text;
    EXPECT_EQ(log.Count("short-secret"), 0);
    EXPECT_EQ(log.Count("ijklmnop"), 0);
  }
  auto good = ParseCipherSettings(
      R"({"cipher":{"salt":"abcdefgh12345678","iv":"ijklmnop87654321","deviceIdPassword":"P_Q"}})");
  ASSERT_TRUE(good);
  EXPECT_EQ(good->Vector, "ijklmnop87654321");
  EXPECT_EQ(good->DeviceIdPassword, "P_Q");
}

}  // namespace
}  // namespace brimble
