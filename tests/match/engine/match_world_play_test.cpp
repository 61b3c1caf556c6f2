// The driver against the stand-in's match world over real sockets, scripted move by move.
#include <gtest/gtest.h>

#include <memory>

#include "match/engine/player.h"
#include "standin/hub.h"
#include "standin/world/match_world.h"
#include "tests/match/engine/driver_fixture.h"

namespace brimble {
namespace {

using standin::MatchCard;

class MatchWorldPlayTest : public testing::DriverFixture {
 protected:
  void Start(standin::MatchWorldOptions options = {}) {
    world = standin::RegisterMatchWorld(server, options);
    Build(true);
    ASSERT_TRUE(RunUntil([&] { return driver->LastGameModel().has_value(); }));
  }
  std::unique_ptr<standin::MatchWorld> world;
};

TEST_F(MatchWorldPlayTest, FetchesTheMatchOnceConnectedAndSeatsTheLocalPlayerAtTheBottom) {
  Start();
  EXPECT_TRUE(driver->isInitialized());
  EXPECT_EQ(parts.seats[0]->Id, kMe);
  EXPECT_EQ(driver->RemainingCardsCount(), world->drawPileCount());
  EXPECT_EQ(localHand->CardCount(), 5);
  EXPECT_TRUE(driver->MyTurn());
}

}  // namespace
}  // namespace brimble
