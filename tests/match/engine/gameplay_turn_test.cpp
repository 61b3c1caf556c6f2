// The match driver's turn: drawing, playing, fetching the match, leaving.
#include <gtest/gtest.h>

#include "foundation/ui/names.h"
#include "match/engine/player.h"
#include "standin/http_types.h"
#include "tests/match/engine/driver_fixture.h"

namespace brimble {
namespace {

class GameplayTurnTest : public testing::DriverFixture {
 protected:
  void SetUp() override {
    DriverFixture::SetUp();
    Build(false);
    Frame();
  }
  // Both callbacks are counted because a draw has three possible results here: success, failure,
  // or neither when the throttle drops it.
  struct Outcome {
    int success = 0, fail = 0;
  };
  // The callbacks hold o by reference, so the Outcome has to live as long as the driver may still
  // call them.
  void Draw(Outcome& o) {
    driver->AskToDrawCard([&o] { ++o.success; }, [&o] { ++o.fail; });
  }
  // The count covers the whole test so far, set-up included, so compare it with one taken earlier
  // in the same test.
  size_t Fetches() { return server.requests("GET", "/api/v1/Games/GetGame").size(); }
};

TEST_F(GameplayTurnTest, DrawsAreRefusedOffTurnAndSentAtMostOnceASecondOfRealTime) {
  Outcome o;
  Initialise(Snapshot(1, 4, 2));
  Draw(o);
  EXPECT_EQ(o.fail, 1);
  EXPECT_EQ(localHand->notices, (std::vector<std::string>{std::string(Names::NotYourTurn())}));

  Initialise(Snapshot(1, 4, 1));
  Draw(o);  // within a second of the scene's creation
  EXPECT_EQ(o.success, 0);
  // The off-turn draw is still the only failure: a draw that comes too early is dropped without a
  // report.
  EXPECT_EQ(o.fail, 1);
  // Seventy frames at sixty a second are about 1.17 s, just past the limit; the 30 frames further
  // down are only half a second.
  engine.StepFrames(70);
  Draw(o);
  EXPECT_EQ(o.success, 1);
  Draw(o);
  engine.StepFrames(30);
  Draw(o);
  EXPECT_EQ(o.success, 1) << "neither callback runs inside the second";
  EXPECT_EQ(o.fail, 1);
  EXPECT_TRUE(driver->MyTurn()) << "a draw leaves the turn to the server";

  // The throttle runs on real time: a stopped game clock does not hold it up.
  engine.clock().SetTimeScale(0);
  // Real time moves on with the frames while the game clock stands still, so these 70 frames open
  // the throttle again.
  engine.StepFrames(70);
  Draw(o);
  EXPECT_EQ(o.success, 2);
}

TEST_F(GameplayTurnTest, AnUnconfirmedPlayReturnsAfterTwoSecondsAndTheServerGivesTheTurnBack) {
  UserGameModel m = Snapshot(1, 4, 1);
  m.Player.Cards = {MakeCard(CardType::Skip, 5), MakeCard(CardType::Attack, 7)};
  Initialise(m);
  Settle();
  size_t before = Fetches();
  driver->PlayCard(5, std::nullopt);
  EXPECT_FALSE(driver->MyTurn());
  EXPECT_EQ(driver->playingCardId(), 5);
  // 110 frames are 1.83 s, still inside the two seconds; 15 more make 125 frames or 2.08 s, and
  // the card goes back.
  engine.StepFrames(110);
  EXPECT_TRUE(localHand->returned.empty());
  engine.StepFrames(15);
  EXPECT_EQ(localHand->returned, (std::vector<int32_t>{5}));
  EXPECT_FALSE(driver->MyTurn()) << "the return does not hand the turn back";
  ASSERT_TRUE(RunUntil([&] { return Fetches() == before + 1; })) << "it asks the server";

  // The confirmation arrives late: that card flies, and only that one.
  driver->CardPlayed(kMe, MakeCard(CardType::Skip, 5), std::nullopt, std::nullopt, false);
  Settle();
  EXPECT_EQ(LocalIds(), (std::vector<int32_t>{7}));
  // The same confirmation again: the hand now holds only 7, so no card matches id 5 and nothing
  // leaves.
  driver->CardPlayed(kMe, MakeCard(CardType::Skip, 5), std::nullopt, std::nullopt, false);
  Settle();
  EXPECT_EQ(LocalIds(), (std::vector<int32_t>{7})) << "a card the hand does not hold flies nothing";

  // A snapshot naming the local player gives the turn back.
  Initialise(m);
  EXPECT_TRUE(driver->MyTurn());
}

TEST_F(GameplayTurnTest, OnlyTheConfirmationOfThePlayedCardStopsTheReturn) {
  UserGameModel m = Snapshot(1, 4, 1);
  m.Player.Cards = {MakeCard(CardType::Skip, 5), MakeCard(CardType::Attack, 7)};
  Initialise(m);
  driver->PlayCard(5, std::nullopt);
  // Another player's card, with another id, is confirmed meanwhile; it must leave the wait for
  // card 5 running.
  driver->CardPlayed(2002, MakeCard(CardType::Skip, 50), std::nullopt, std::nullopt, false);
  engine.StepFrames(130);
  EXPECT_EQ(localHand->returned, (std::vector<int32_t>{5}));

  driver->PlayCard(7, std::nullopt);
  engine.StepFrames(60);
  driver->CardPlayed(kMe, MakeCard(CardType::Attack, 7), std::nullopt, std::nullopt, false);
  EXPECT_FALSE(driver->playingCardId());
  // With the 60 frames before the confirmation this makes 3 s, well past the return time, so 7
  // would be listed if the confirmation had not ended the wait.
  engine.StepFrames(120);
  EXPECT_EQ(localHand->returned, (std::vector<int32_t>{5}));
}

TEST_F(GameplayTurnTest, AFailedMatchFetchAlwaysOffersAWayOn) {
  struct Case {
    const char* name;
    standin::Reply reply;
    std::optional<ErrorType> popup;  // none: the transport-failure form
    bool retries;
  };
  const Case cases[] = {
      {"not found", standin::Reply::Envelope(2), ErrorType::Restart, false},
      {"another code", standin::Reply::Envelope(19, "busy"), ErrorType::TryAgain, true},
      // Their own popup would only close: the driver offers a new fetch instead.
      {"general error", standin::Reply::Envelope(1, "busy"), ErrorType::TryAgain, true},
      {"server error", standin::Reply::Status(500), ErrorType::TryAgain, true},
      {"connection closed", standin::Reply::Closed(), std::nullopt, true},
  };
  UserGameModel ok = Snapshot();
  nlohmann::ordered_json model = nlohmann::ordered_json::parse(platform::json::ToJson(ok));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One driver serves all the cases, so older popups are cleared; otherwise the wait below would
    // end at once on the previous case's popup.
    errors.shown.clear();
    server.Route("GET", "/api/v1/Games/GetGame", c.reply);
    driver->RequestGameData();
    ASSERT_TRUE(RunUntil([&] { return !errors.shown.empty(); }));
    EXPECT_FALSE(driver->isInitialized());
    const auto& shown = errors.shown.back();
    EXPECT_EQ(shown.type, c.popup);
    if (c.popup == ErrorType::Restart) {
      EXPECT_EQ(shown.message, Names::MatchNotFound());
    }
    EXPECT_EQ(static_cast<bool>(shown.onTryAgain), c.retries);
  }
  // Trying again after the server recovered brings the match.
  server.Route("GET", "/api/v1/Games/GetGame", standin::Reply::Envelope(0, "", model));
  // The last case in the table must be one that retries: the callback used here belongs to its
  // popup, and calling an empty std::function throws.
  errors.shown.back().onTryAgain();
  ASSERT_TRUE(RunUntil([&] { return driver->isInitialized(); }));
  EXPECT_EQ(parts.seats[0]->Id, kMe);
}

TEST_F(GameplayTurnTest, ARemovedGameTellsThePlayerAndGoesBackToTheMenu) {
  Initialise(Snapshot());
  driver->GameRemoved("finished elsewhere");
  ASSERT_EQ(errors.shown.size(), 1u);
  EXPECT_EQ(errors.shown[0].message, Names::MatchNotFound());
  EXPECT_EQ(errors.shown[0].type, ErrorType::Restart);
  errors.shown[0].onClose();
  EXPECT_EQ(loadedScenes, (std::vector<int>{0}));

  // Without a popup it goes straight back.
  driver->links.errorSink = [] { return static_cast<ErrorSink*>(nullptr); };
  driver->GameRemoved("again");
  EXPECT_EQ(loadedScenes, (std::vector<int>{0, 0}));
}

TEST_F(GameplayTurnTest, InventorySetUpsRetryEverySecondUntilTheInventoryArrives) {
  std::function<void(const InventoryModel&)> deliver;
  // Start has run already: give it a second driver's worth of wiring by hand.
  driver->links.requestInventory = [&](std::function<void(const InventoryModel&)> d) {
    // Keeps the driver's callback instead of answering it, so the test decides when the inventory
    // arrives.
    deliver = std::move(d);
  };
  driver->Start();
  ASSERT_TRUE(deliver);
  Initialise(Snapshot());
  // Several tries pass without an inventory. With tries near frames 60, 120, 180 and 240, the 30
  // frames after the delivery stop at 230 and the next 40 reach 270, past the try at 240.
  engine.StepFrames(200);
  EXPECT_FALSE(driver->emojiPanelReady());
  EXPECT_FALSE(driver->giftingReady());
  InventoryModel inventory;
  inventory.Emojis = 4;
  deliver(inventory);
  engine.StepFrames(30);
  EXPECT_FALSE(driver->emojiPanelReady()) << "the next try is on the second";
  engine.StepFrames(40);
  EXPECT_TRUE(driver->emojiPanelReady());
  EXPECT_TRUE(driver->giftingReady());
  EXPECT_EQ(driver->InventoryModel()->Emojis, 4);
}

TEST_F(GameplayTurnTest, LeavingABotMatchPostsAndReturnsToTheMenu) {
  driver->apiData = &api;  // the leave call needs the address; no hub client is made now
  prefs.SetTableInfo(TableInfo{std::nullopt, TableType::Bot});
  driver->Start();
  server.Route("POST", "/api/v1/Games/LeaveGame", standin::Reply::Envelope(0));
  // Clicked before any snapshot; the single POST counted at the end shows that this click sent
  // nothing either.
  driver->ExitButtonClicked();
  EXPECT_TRUE(loadedScenes.empty()) << "nothing to leave before the match is known";
  Initialise(Snapshot());
  driver->ExitButtonClicked();
  ASSERT_TRUE(RunUntil([&] { return !loadedScenes.empty(); }));
  EXPECT_EQ(loadedScenes, (std::vector<int>{0}));
  EXPECT_EQ(server.requests("POST", "/api/v1/Games/LeaveGame").size(), 1u);
}

TEST_F(GameplayTurnTest, ASpecialDrawIsOfferedOnTurnAndItsCardJoinsTheHand) {
  UserGameModel m = Snapshot(1, 4, 2);
  m.Game.SpecialDrawCosts = {5, 10};
  Initialise(m);
  driver->DrawSpecialCard();
  EXPECT_EQ(localHand->notices, (std::vector<std::string>{std::string(Names::NotYourTurn())}));

  // The server's message puts the card in the hand even though the snapshot gives the turn to
  // someone else.
  driver->SpecialCardDrawn(kMe, MakeCard(CardType::Skip, 61), 5);
  Settle();
  EXPECT_EQ(LocalIds(), (std::vector<int32_t>{61}));
  // An opponent's card comes hidden, with no id or type, so only the number of cards at that seat
  // can be checked.
  driver->SpecialCardDrawn(2003, Card{true, std::nullopt, std::nullopt, std::nullopt}, 5);
  Settle();
  EXPECT_EQ(SeatOf(2003)->GetCardsManager()->CardCount(), 7);
}

}  // namespace
}  // namespace brimble
