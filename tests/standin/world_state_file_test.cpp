// The world's state file: a client's tokens stay good across runs of the stand-in.
#include <gtest/gtest.h>

#include <fstream>

#include "standin/world/world_state.h"
#include "support/temp_folder.h"

namespace standin {
namespace {

struct WorldStateFile : ::testing::Test {
  WorldOptions Options() const {
    WorldOptions options;
    options.stateFile = (folder.path() / "state" / "world.json").string();
    return options;
  }
  eng::testing::TempFolder folder;
};

TEST_F(WorldStateFile, AccountsAndSignInsSurviveARestart) {
  int64_t id = 0;
  standin::WorldTokens tokens;
  {
    WorldState first(Options());
    WorldAccount guest;
    guest.deviceId = "device-1";
    guest.displayName = "Guest";
    guest.coins = 345;
    id = first.AddAccount(guest);
    tokens = first.SignIn(id, standin::kBazaar, "1.0.0");
  }
  WorldState second(Options());
  ASSERT_TRUE(second.GuestOf("device-1"));
  EXPECT_EQ(second.GuestOf("device-1")->coins, 345);
  ASSERT_TRUE(second.SessionOf(tokens.accessToken));
  EXPECT_EQ(second.SessionOf(tokens.accessToken)->accountId, id);
  // A new account does not reuse a stored id.
  EXPECT_GT(second.AddAccount(WorldAccount{}), id);
  // The refresh token issued before the restart still refreshes, once.
  EXPECT_TRUE(second.Refresh(tokens.refreshToken, standin::kBazaar, "1.0.0"));
  EXPECT_FALSE(second.Refresh(tokens.refreshToken, standin::kBazaar, "1.0.0"));
}

TEST_F(WorldStateFile, ADamagedFileStartsAnEmptyWorld) {
  std::filesystem::create_directories(folder.path() / "state");
  std::ofstream(folder.path() / "state" / "world.json") << "{\"accounts\": [tru";
  WorldState world(Options());
  EXPECT_EQ(world.AccountCount(), 0);
  world.AddAccount(WorldAccount{});
  EXPECT_EQ(WorldState(Options()).AccountCount(), 1);
}

}  // namespace
}  // namespace standin
