// Version texts as the version gate reads and compares them.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "foundation/startup/platform_version.h"

namespace brimble {
namespace {

TEST(PlatformVersionTest, ReadsThreeNumbersAndRefusesEverythingElse) {
  struct Case {
    const char* text;
    std::optional<PlatformVersion> parsed;
  };
  const Case cases[] = {
      {"1.2.3", PlatformVersion(1, 2, 3)},
      {"10.20.30", PlatformVersion(10, 20, 30)},
      {"1.2.3.4", PlatformVersion(1, 2, 3)},  // pieces after the third are ignored
      {" 1.2.3 ", PlatformVersion(1, 2, 3)},  // invariant integers allow blanks
      {"1.2", std::nullopt},
      {"v1.2.3", std::nullopt},      // the pattern is there, but "v1" is not a number
      {"1.2.3-beta", std::nullopt},  // nor is "3-beta"
      {"1..2.3", std::nullopt},
      {"a.b.c", std::nullopt},
      {"99999999999.1.1", std::nullopt},  // beyond 32 bits
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    std::optional<PlatformVersion> v = PlatformVersion::FromString(c.text, &error);
    EXPECT_EQ(v, c.parsed);
    EXPECT_EQ(error.empty(), c.parsed.has_value());
  }
  std::string error;
  EXPECT_FALSE(PlatformVersion::FromString("", &error));
  EXPECT_NE(error.find("version"), std::string::npos);
}

TEST(PlatformVersionTest, AVersionIsAtLeastTheMinimumFieldByField) {
  struct Case {
    const char* minVersion;
    const char* version;
    std::optional<bool> atLeast;
  };
  const Case cases[] = {
      {"1.2.3", "1.2.3", true},    {"1.2.4", "1.2.3", false},   {"1.3.0", "1.2.3", false},
      {"1.2.3", "1.3.0", true},    {"1.9.9", "2.0.0", true},    {"2.0.0", "1.99.99", false},
      {"1.2.10", "1.2.9", false},  {"1.2.9", "1.2.10", true},  // numbers, not texts
      {"", "1.2.3", std::nullopt}, {"1.2.3", "", std::nullopt}, {"soon", "1.2.3", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.minVersion) + " <= " + c.version);
    std::string error;
    EXPECT_EQ(PlatformVersion::IsMinVersion(c.minVersion, c.version, &error), c.atLeast);
    EXPECT_EQ(error.empty(), c.atLeast.has_value());
  }
  std::string error;
  PlatformVersion::IsMinVersion("", "1.0.0", &error);
  EXPECT_NE(error.find("minVersion"), std::string::npos);
}

TEST(PlatformVersionTest, WritesItsThreeNumbers) {
  EXPECT_EQ(PlatformVersion(1, 20, 3).ToString(), "1.20.3");
  EXPECT_EQ(PlatformVersion::FromString(PlatformVersion(4, 0, 7).ToString()),
            PlatformVersion(4, 0, 7));
}

}  // namespace
}  // namespace brimble
