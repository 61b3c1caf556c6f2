#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "match/engine/player.h"
#include "standin/hub.h"
#include "standin/world/match_world.h"
#include "tests/match/engine/driver_fixture.h"

namespace brimble::testing {

// The driver against the stand-in's match world over real sockets, scripted move by move.
class MatchWorldFixture : public DriverFixture {
 public:
  void Start(standin::MatchWorldOptions options = {}, bool withPanels = false) {
    options.localPlayerId = kMe;
    world = standin::RegisterMatchWorld(server, options);
    Build(true, withPanels);
    ASSERT_TRUE(RunUntil([&] { return driver->LastGameModel().has_value(); }));
    Listen();
  }

  // Notes the order of the hub's messages on their way to the driver.
  void Listen() {
    GameHubCallbacks& c = driver->SignalRClient()->callbacks;
    c.GameUpdated = [this, f = c.GameUpdated](const UserGameModel& m) {
      heard.push_back("GameUpdated");
      ++snapshots;
      f(m);
    };
    c.CardDrawn = [this, f = c.CardDrawn](int64_t id, const Card& card) {
      heard.push_back("CardDrawn");
      f(id, card);
    };
    c.CardPlayed = [this, f = c.CardPlayed](int64_t id, const Card& card, std::optional<int64_t> t,
                                            std::optional<float> s, bool only) {
      heard.push_back("CardPlayed");
      f(id, card, t, s, only);
    };
    c.FutureSeen = [this, f = c.FutureSeen](int64_t id, const std::vector<Card>& cards) {
      heard.push_back("FutureSeen");
      f(id, cards);
    };
    c.BombResulted = [this, f = c.BombResulted](int64_t id, const Card& card,
                                                std::optional<float> d) {
      heard.push_back("BombResulted");
      f(id, card, d);
    };
    c.BombPlaced = [this, f = c.BombPlaced](int64_t id, std::optional<int32_t> at) {
      heard.push_back("BombPlaced");
      f(id, at);
    };
  }

  // Waits for the snapshot that follows a move, checks the opponents' hands it set, then lets
  // the animations end.
  void AwaitSnapshot() {
    int before = snapshots;
    ASSERT_TRUE(ReceiveUntil([&] { return snapshots > before; }));
    ExpectOpponentCounts();
    Settle(1.5);
  }
  void ExpectOpponentCounts() {
    nlohmann::json snapshot = world->Snapshot();
    for (const auto& p : snapshot["Game"]["Players"]) {
      Player* seat = SeatOf(p["Id"].get<int64_t>());
      ASSERT_NE(seat, nullptr);
      if (seat->VisualSeat != 0 && !seat->IsDead()) {
        EXPECT_EQ(seat->GetCardsManager()->HeldCardCount(), p["CardCount"].get<int>());
      }
    }
  }

  std::vector<int32_t> WorldLocalIds() {
    std::vector<int32_t> ids;
    for (const auto& c : world->localCards()) ids.push_back(c.at("Id").get<int32_t>());
    return ids;
  }
  std::vector<int32_t> Sorted(std::vector<int32_t> v) {
    std::sort(v.begin(), v.end());
    return v;
  }
  // The table agrees with the world.
  void ExpectInStep() {
    EXPECT_EQ(driver->RemainingCardsCount(), world->drawPileCount());
    EXPECT_EQ(LocalIds(), Sorted(WorldLocalIds()));
    nlohmann::json snapshot = world->Snapshot();
    for (const auto& p : snapshot["Game"]["Players"]) {
      Player* seat = SeatOf(p["Id"].get<int64_t>());
      ASSERT_NE(seat, nullptr);
      EXPECT_EQ(seat->IsDead(), p["IsDead"].get<bool>());
    }
    EXPECT_EQ(driver->MyTurn(), world->turnPlayerId() == kMe);
    const nlohmann::json& discard = snapshot["Game"]["DiscardPileCards"];
    if (!discard.empty()) {
      ASSERT_TRUE(parts.discardPile->Last());
      EXPECT_EQ(static_cast<int>(parts.discardPile->Last()->Type),
                discard.back()["Type"].get<int>());
    }
    EXPECT_TRUE(bugs.empty());
  }
  // The table and the world agree on what each seat holds: the local cards by id, the others
  // by count.
  void ExpectHandsInStep() {
    EXPECT_EQ(LocalIds(), Sorted(WorldLocalIds()));
    ExpectOpponentCounts();
  }

  std::unique_ptr<standin::MatchWorld> world;
  std::vector<std::string> heard;
  int snapshots = 0;
};

}  // namespace brimble::testing
