/*
 * Checks how a token reply is turned into stored preferences. An accepted reply replaces both
 * tokens and sets an expiry from server time, while a refused one returns false and leaves the old
 * pair alone. The fixture stores an old pair before each test, so an unwanted write is visible.
 */
#include "foundation/state/token_store.h"

#include <gtest/gtest.h>

#include "engine/storage/memory_key_value_store.h"
#include "foundation/state/local_time.h"
#include "foundation/state/player_prefs_manager.h"

namespace brimble {
namespace {

using platform::DateTime;
using platform::DateTimeKind;
using platform::kTicksPerSecond;

struct TokenStore : testing::Test {
  void SetUp() override {
    prefs.SetRefreshToken("old-refresh");
    prefs.SetAccessToken("old-access");
  }
  eng::MemoryKeyValueStore store;
  int64_t deviceTicks = platform::TicksFromCivil({2025, 3, 20, 10, 0, 0});
  // Reads deviceTicks at the time of the call; the server offset is set separately on this object.
  LocalTime time{[this] { return DateTime(deviceTicks, DateTimeKind::Local); }};
  PlayerPrefsManager prefs{
      store, time, {"abcdefgh12345678", "ijklmnop87654321", "Alpha_Bravos"}, [] {
        return std::string("device");
      }};
};

TEST_F(TokenStore, StoresBothTokensAndExpiryFromServerTime) {
  // The device clock is an hour behind the server: the expiry follows the server.
  time.SetLocalTimeDifference(3600 * kTicksPerSecond);
  ASSERT_TRUE(StoreTokens(prefs, time, ResultCode::Ok, Tokens("a", "r", 3600)));
  EXPECT_EQ(prefs.GetAccessToken(), "a");
  EXPECT_EQ(prefs.GetRefreshToken(), "r");
  ASSERT_TRUE(prefs.GetAccessTokenActiveDuration());
  // One hour of server offset plus 3600 seconds of lifetime gives 7200 seconds after the device's
  // time.
  EXPECT_EQ(prefs.GetAccessTokenActiveDuration()->Ticks(), deviceTicks + 7200 * kTicksPerSecond);
}

TEST_F(TokenStore, RefusedOrIncompleteRepliesKeepTheStoredTokens) {
  struct Case {
    ResultCode code;
    Tokens tokens;
  } cases[] = {
      {ResultCode::Ok, Tokens("", "r", 60)},
      {ResultCode::Ok, Tokens("a", "", 60)},
      {static_cast<ResultCode>(2), Tokens("a", "r", 60)},
  };
  for (const Case& c : cases) {
    // An empty access token, an empty refresh token and a code other than Ok are all refused. Both
    // old tokens are checked, since storing half a pair would fail here too.
    EXPECT_FALSE(StoreTokens(prefs, time, c.code, c.tokens));
    EXPECT_EQ(prefs.GetRefreshToken(), "old-refresh");
    EXPECT_EQ(prefs.GetAccessToken(), "old-access");
  }
}

}  // namespace
}  // namespace brimble
