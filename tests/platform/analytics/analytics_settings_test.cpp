/*
 * Checks how analytics settings are read from JSON text or from a file, and how a user identifier
 * becomes a keyed hash. The form checks for the two service keys are tested alone first, then
 * through the parser, which leaves a malformed key empty and logs a line for it. Log lines are
 * captured so that both their number and their text can be checked. The hash tests need no
 * settings: they pass the salt in directly.
 */
#include "platform/analytics/analytics_settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "platform/analytics/user_id.h"
#include "support/temp_folder.h"

namespace platform::analytics {
namespace {

constexpr const char* kAppId = "abcdefghijklmno";
constexpr const char* kAppKey = "0f8fad5b-d9cb-469f-a165-70867728950e";

TEST(AnalyticsSettingsTest, KeyForms) {
  EXPECT_TRUE(IsValidAttributionAppId(kAppId));
  EXPECT_FALSE(IsValidAttributionAppId("abcdefghijklmn"));    // 14
  EXPECT_FALSE(IsValidAttributionAppId("abcdefghijklmnop"));  // 16
  // Length alone is not enough: this one and the next have fifteen characters, but end in a
  // capital and in a digit.
  EXPECT_FALSE(IsValidAttributionAppId("abcdefghijklmnO"));
  EXPECT_FALSE(IsValidAttributionAppId("abcdefghijklmn1"));
  EXPECT_TRUE(IsValidRevenueAppKey(kAppKey));
  EXPECT_TRUE(IsValidRevenueAppKey("0F8FAD5B-D9CB-469F-A165-70867728950E"));
  EXPECT_FALSE(IsValidRevenueAppKey("0f8fad5b-d9cb-469f-a165-70867728950"));
  // Still 36 characters with four hyphens, but the first hyphen sits one place too late, so the
  // groups are 9-3-4-4-12 and not 8-4-4-4-12.
  EXPECT_FALSE(IsValidRevenueAppKey("0f8fad5bd-9cb-469f-a165-70867728950e"));
  EXPECT_FALSE(IsValidRevenueAppKey("0f8fad5b-d9cb-469f-a165-70867728950g"));
}

struct SettingsCase {
  const char* label;
  std::string json;
  AnalyticsSettings expected;
  int faults;  // warnings and errors logged
};

TEST(AnalyticsSettingsTest, ReadsWhatIsWellFormedAndNamesFaultsWithoutValues) {
  const std::string good = std::string(R"({"cipher":{},"analytics":{"attributionAppId":")") +
                           kAppId + R"(","revenueAppKey":")" + kAppKey +
                           R"(","userIdSalt":"pepper-9"}})";
  // A field that is absent or malformed costs one log line: with only the app id given, the other
  // two make 2 faults. Without an analytics object, or without JSON at all, there is a single line
  // for the whole text.
  const std::vector<SettingsCase> cases = {
      {"all set", good, {kAppId, kAppKey, "pepper-9"}, 0},
      {"names without regard to case",
       std::string(R"({"Analytics":{"AttributionAppID":")") + kAppId + R"("}})",
       {kAppId, "", ""},
       2},
      {"malformed keys are dropped",
       R"({"analytics":{"attributionAppId":"SECRETVALUE12345","revenueAppKey":42,)"
       R"("userIdSalt":""}})",
       {},
       3},
      {"no analytics object", R"({"cipher":{}})", {}, 1},
      {"not JSON", "{nope", {}, 1},
  };
  for (const SettingsCase& c : cases) {
    SCOPED_TRACE(c.label);
    // Made anew for each case, so the count below starts from zero.
    eng::LogCapture logs;
    AnalyticsSettings s = ParseAnalyticsSettings(c.json);
    EXPECT_EQ(s.AttributionAppId, c.expected.AttributionAppId);
    EXPECT_EQ(s.RevenueAppKey, c.expected.RevenueAppKey);
    EXPECT_EQ(s.UserIdSalt, c.expected.UserIdSalt);
    EXPECT_EQ(static_cast<int>(logs.lines().size()), c.faults);
    EXPECT_FALSE(logs.Contains("SECRETVALUE"));
    EXPECT_FALSE(logs.Contains("pepper"));
  }
}

TEST(AnalyticsSettingsTest, LoadsAFileAndSurvivesAMissingOne) {
  eng::testing::TempFolder folder;
  std::filesystem::path file = folder.path() / "brimble.json";
  // The unnamed stream closes at the end of this statement, so the text is on disk before the load
  // below.
  std::ofstream(file) << R"({"analytics":{"userIdSalt":"s1"}})";
  eng::LogCapture logs;
  EXPECT_EQ(LoadAnalyticsSettings(file).UserIdSalt, "s1");
  // One capture spans both loads, so this has to be checked before the absent file is tried.
  EXPECT_FALSE(logs.Contains(kAnalyticsSettingsUnreadable));
  EXPECT_EQ(LoadAnalyticsSettings(folder.path() / "missing.json").UserIdSalt, "");
  EXPECT_TRUE(logs.Contains(kAnalyticsSettingsUnreadable));
}

TEST(PseudonymousUserIdTest, IsAKeyedHashThatNeverShowsTheIdentifier) {
  // HMAC-SHA-256 of a published test message.
  EXPECT_EQ(PseudonymousUserId("The quick brown fox jumps over the lazy dog", "key"),
            "f7bc83f430538424b13298e6aa6fb143ef4d59a14946175997479dbc2d1a3cd8");
  const std::string device = "3f2b8c1e-aaaa-4bbb-8ccc-0123456789ab";
  std::string a = PseudonymousUserId(device, "salt-a");
  // SHA-256 gives 32 bytes, written as two hex digits each.
  EXPECT_EQ(a.size(), 64u);
  EXPECT_EQ(a, PseudonymousUserId(device, "salt-a"));
  EXPECT_NE(a, PseudonymousUserId(device, "salt-b"));
  EXPECT_NE(a, PseudonymousUserId(device + "x", "salt-a"));
  EXPECT_EQ(a.find(device), std::string::npos);
  // With either part empty the result is an empty string and not a hash.
  EXPECT_EQ(PseudonymousUserId(device, ""), "");
  EXPECT_EQ(PseudonymousUserId("", "salt-a"), "");
}

}  // namespace
}  // namespace platform::analytics
