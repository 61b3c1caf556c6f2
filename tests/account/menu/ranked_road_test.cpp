// The road from a table to the match against the stand-in's search world: the client's screen,
// the main hub and the server's fee all agree.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "standin/world/search_world.h"
#include "standin/world/world_state.h"
#include "tests/account/menu/menu_fixture.h"

namespace brimble::testing {
namespace {

// Adds an account with 1500 coins on the server's side and signs the client in as that account, so
// the client's balance and the server's can be compared after a search.
class RankedRoadTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    state = std::make_shared<standin::WorldState>(standin::WorldOptions{});
    standin::WorldAccount account;
    account.displayName = "me";
    account.avatar = kMyAvatar;
    account.coins = 1500;
    player = state->AddAccount(account);
    prefs.SetAccessToken(state->SignIn(player, standin::kBazaar, "1.0.0").accessToken);
    prefs.SetPlayerId(player);
    search = standin::RegisterSearchWorld(server, state, world);
  }
  int32_t ServerCoins() const { return state->Account(player)->coins; }

  std::shared_ptr<standin::WorldState> state;
  std::shared_ptr<standin::SearchWorld> search;
  int64_t player = 0;
};

TEST_F(RankedRoadTest, AFoundMatchCostsTheTablesFeeOnBothSidesAndLoadsTheMatch) {
  Connect();
  ranked->RequestRankedGameMatchMaking(500, GameTableType::professional);
  ASSERT_TRUE(RunCalls());
  ASSERT_TRUE(ranked->IsVisible());
  ASSERT_EQ(search->searching(), 1);

  // The first step fills the table to four players, and the second starts the match, which the
  // client shows by storing its initial data. Waiting after each step lets the hub messages
  // arrive.
  search->Step();
  ASSERT_TRUE(RunUntil([&] { return ranked->searchingPlayerCount == 4; }));
  search->Step();
  ASSERT_TRUE(RunUntil([&] { return prefs.GetInitialMatchData().has_value(); }));
  // 1500 coins less the fee of 500.
  EXPECT_EQ(Coins(), 1000);
  EXPECT_EQ(ServerCoins(), 1000);
  EXPECT_EQ(prefs.GetInitialMatchData()->size(), 4u);

  // At most 600 frames of 0.05 seconds, so the load has 30 seconds to happen.
  for (int i = 0; i < 600 && matchLoads == 0; ++i) Frame(0.05);
  EXPECT_EQ(matchLoads, 1);
  // A second charge during loading would leave 500.
  EXPECT_EQ(Coins(), 1000);  // once
}

TEST_F(RankedRoadTest, ACancelledSearchNeverStartsAMatch) {
  Connect();
  ranked->RequestRankedGameMatchMaking(100, GameTableType::beginner);
  ASSERT_TRUE(RunCalls());
  // Lets the search get under way first, so the cancellation lands in the middle of it.
  search->Step();
  ranked->StopSearching();
  ASSERT_TRUE(RunCalls());
  EXPECT_FALSE(ranked->IsVisible());
  EXPECT_EQ(search->searching(), 0);
  EXPECT_EQ(search->Step(), 0);
  Run(2);
  EXPECT_EQ(matchLoads, 0);
  EXPECT_EQ(ServerCoins(), 1500);
}

}  // namespace
}  // namespace brimble::testing
