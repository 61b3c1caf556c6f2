// The driver's handling of events without a server: what each event does to the table on its
// own (before the snapshot that follows it), restored decisions, and what a snapshot or the
// match's end puts away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/ui/names.h"
#include "match/engine/card_identity.h"
#include "match/engine/player.h"
#include "tests/match/engine/driver_fixture.h"

namespace brimble {
namespace {

using testing::FakeEffect;

// Keeps no hands and moves nothing: it only notes that it was started, and a later false in
// `shown` tells the test that the driver put it away.
class SwapShow : public FakeEffect<SwapAnimationLink> {
 public:
  void SwapPlayed(Player&, Player&, std::vector<SwapModel>) override { shown = true; }
};
class SpinnerShow : public FakeEffect<SpinnerAnimationLink> {
 public:
  void SpinCards(std::vector<SpinnerModel>, TurnDirection) override { shown = true; }
};

// Each test starts from a built and settled table to which no snapshot has been applied; the test
// passes its own to Initialise.
class GameplayEffects : public testing::DriverFixture {
 public:
  void SetUp() override {
    DriverFixture::SetUp();
    Build(false, true);
    Settle(0.1);
  }
  static Card Hidden() {
    Card c;
    c.Hidden = true;
    return c;
  }
  static PlayerCardModel HandOf(int64_t id, std::vector<Card> cards) {
    PlayerCardModel m;
    m.PlayerId = id;
    m.Cards = std::move(cards);
    return m;
  }
  // Only for ids that sit at the table, since the seat found is dereferenced unchecked.
  int Count(int64_t id) { return SeatOf(id)->GetCardsManager()->HeldCardCount(); }
};

TEST_F(GameplayEffects, EachEventPutsTheTableRightOnItsOwn) {
  // The event takes the fixture as an argument, so the lambdas in the table need no capture and
  // act on the test that is running.
  struct Case {
    const char* name;
    std::function<void(GameplayEffects&)> event;
    std::vector<int32_t> localIds;
    int opponentCards;  // of seat 2002, which holds 5 after the snapshot
  };
  const Case cases[] = {
      {"a swap replaces both hands",
       [](GameplayEffects& t) {
         // The event carries the complete new hands, so cards 5 and 6 must go although no snapshot
         // says so.
         t.driver->SwapPlayed(
             1001, 2002,
             {HandOf(1001, {MakeCard(CardType::Favor, 40)}), HandOf(2002, {Hidden(), Hidden()})});
       },
       {40},
       2},
      {"a tornado deals anew",
       [](GameplayEffects& t) {
         // Card 6 is held before and after, 5 goes and 41 is new. The expected ids are not in the
         // order the event lists them.
         t.driver->TornadoPlayed(
             {HandOf(1001, {MakeCard(CardType::Spy, 41), MakeCard(CardType::Skip, 6)}),
              HandOf(2002, {Hidden()})});
       },
       {6, 41},
       1},
      {"a spinner passes hands on",
       [](GameplayEffects& t) {
         // An empty hand in the event is a real value: it must clear the local hand, not leave it
         // as it was.
         t.driver->SpinnerPlayed({HandOf(1001, {}), HandOf(2002, {Hidden(), Hidden(), Hidden()})});
       },
       {},
       3},
      {"a favor given moves a card to the asker",
       [](GameplayEffects& t) { t.driver->GaveForFavor(1001, 2002, MakeCard(CardType::Skip, 6)); },
       {5},
       6},
      {"burned cards leave the target's hand",
       [](GameplayEffects& t) {
         // The one who burns comes first and the target second. Local cards 5 and 6 become 5
         // alone, while seat 2002 keeps its five.
         t.driver->BurnSamePlayed(2002, 1001, {MakeCard(CardType::Skip, 6)});
       },
       {5},
       5},
      {"a special draw comes into the hand",
       [](GameplayEffects& t) {
         t.driver->SpecialCardDrawn(1001, MakeCard(CardType::Attack, 42), 5);
       },
       {5, 6, 42},
       5},
      {"a picked card comes in as a draw without the view",
       [](GameplayEffects& t) {
         t.driver->PickedAfterObserve(2002, Hidden());
         // Read before any Settle, so the count must already be down when the call returns, not
         // when the card has landed.
         EXPECT_EQ(t.driver->RemainingCardsCount(), 19);
       },
       {5, 6},
       6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from this same snapshot, so the hands left by the case before do not
    // matter.
    UserGameModel m = Snapshot(1, 4, 1);
    m.Player.Cards = {MakeCard(CardType::Defuse, 5), MakeCard(CardType::Skip, 6)};
    m.Game.Players[1].CardCount = 5;
    Initialise(m);
    // Lets the first deal finish, so the event meets hands at rest; the longer wait after it
    // covers the event's own animation.
    Settle(1);
    c.event(*this);
    Settle(6);
    EXPECT_EQ(LocalIds(), c.localIds);
    EXPECT_EQ(Count(2002), c.opponentCards);
    // The list is not cleared between cases, so one report fails the case that made it and those
    // after it.
    EXPECT_TRUE(bugs.empty());
  }
}

TEST_F(GameplayEffects, ARestoredDecisionShowsTheTimeReallyLeft) {
  // Observe and pick with 7 of 20 seconds left: the ring starts from what is left once the
  // cards are dealt, not from 20 nor from 7.
  UserGameModel m = Snapshot(1, 4, 1);
  m.Game.Event->PlayedCard = MakeCard(CardType::ObserveAndPick, 30);
  m.Game.Event->SeenCards = std::vector<Card>{
      MakeCard(CardType::Skip, 1), MakeCard(CardType::Attack, 2), MakeCard(CardType::Favor, 3)};
  // Total and remaining differ on purpose: the ring's separators follow the 20, its seconds the 7.
  m.Game.Event->TotalSeconds = 20;
  m.Game.Event->RemainingSeconds = 7;
  Initialise(m);
  ASSERT_TRUE(panels.cardBehaviour->IsShown());
  // One moveDuration for each of the three seen cards, and a little more, because the ring is only
  // expected once they are dealt. The time spent comes off the 7 seconds, which leaves 5 on the
  // ring.
  Settle(3 * panels.cardBehaviour->moveDuration + 0.05);
  ASSERT_TRUE(panels.ring->IsShown());
  EXPECT_EQ(panels.ring->shownSeconds(), 5);
  EXPECT_EQ(panels.ring->visibleSeparators(), 20);

  // A defused bomb waiting to be hidden, 6 of 20 seconds left.
  UserGameModel bomb = Snapshot(1, 4, 1);
  bomb.Game.Event->DrawnCard = MakeCard(CardType::Bomb, 44);
  bomb.Game.Event->BombDefused = true;
  bomb.Game.Event->TotalSeconds = 20;
  bomb.Game.Event->RemainingSeconds = 6;
  // Arrives while the observe panel is still in use. This panel has no cards to deal first, so the
  // ring must read the full 6 seconds at once.
  driver->GameUpdated(bomb);
  ASSERT_TRUE(panels.placeBombPanel->IsShown());
  EXPECT_EQ(panels.ring->shownSeconds(), 6);
}

TEST_F(GameplayEffects, ASnapshotOrTheEndPutsEveryPanelAwayAndGivesTheHandBack) {
  // The favor panel takes the hand object as its child while open, so the first parent is
  // remembered to check the way back.
  eng::GameObject* handHome = hand->gameObject().parent();
  SwapShow* swap = nullptr;
  SpinnerShow* spinner = nullptr;
  {
    eng::Engine::ConstructionScope scope(engine);
    eng::GameObject* effects = engine.CreateObject("Effects");
    swap = effects->AddComponent<SwapShow>();
    spinner = effects->AddComponent<SpinnerShow>();
  }
  // The driver starts and stops the effects through these two links, so they must be set before
  // the events below.
  driver->swapAnimation = swap;
  driver->spinnerAnimation = spinner;
  UserGameModel m = Snapshot(1, 4, 2);
  m.Game.Event->PlayedCard = MakeCard(CardType::Favor, 30);
  // Seat 2 has the turn and so asks the favor; the target is the one who must give a card.
  m.Game.Event->TargetPlayerId = kMe;
  Initialise(m);  // a favor asked of the local player, restored
  ASSERT_TRUE(panels.favorManager->ShouldPlayerGiveCardForFavor());
  EXPECT_EQ(hand->gameObject().parent(), &panels.favorManager->gameObject());
  driver->GameUpdated(m);
  EXPECT_TRUE(panels.favorManager->IsShown()) << "the same favor is still open";

  // The favor is over and every other player is dead: the snapshot closes everything.
  driver->SwapPlayed(2002, 2003, {});
  // Empty lists are enough here, since only the started state of the two effects is checked.
  driver->SpinnerPlayed({});
  UserGameModel next = Snapshot(1, 4, 1);
  for (auto& p : next.Game.Players)
    if (p.Id != kMe) p.IsDead = true;
  // The checks follow without a Settle, so the snapshot must close the panel, the hand's detour
  // and both effects within this call.
  driver->GameUpdated(next);
  EXPECT_FALSE(panels.favorManager->IsShown());
  EXPECT_EQ(hand->gameObject().parent(), handHome);
  EXPECT_FALSE(swap->shown);
  EXPECT_FALSE(spinner->shown);

  // The end closes what is open too, at once.
  driver->SwapPlayed(1001, 2002, {});
  // Built from the snapshot just applied, so the only news is an open decision for the local
  // player.
  UserGameModel observe = next;
  observe.Game.Event->PlayedCard = MakeCard(CardType::SeeTheFuture, 31);
  observe.Game.Event->SeenCards = std::vector<Card>{MakeCard(CardType::Skip, 1)};
  driver->GameUpdated(observe);
  ASSERT_TRUE(panels.cardBehaviour->IsShown());
  // An empty result, with no players or places, must still close everything, and again no time
  // passes before the checks.
  driver->GameResulted(GameResultModel{});
  EXPECT_FALSE(swap->shown);
  EXPECT_FALSE(panels.cardBehaviour->IsShown());
  EXPECT_FALSE(panels.ring->IsShown());
  EXPECT_FALSE(panels.specialDrawButton->gameObject().activeSelf());
}

TEST_F(GameplayEffects, ADefusedBombPanelGoesASecondAfterASnapshotThatEndsIt) {
  UserGameModel bomb = Snapshot(1, 4, 1);
  bomb.Game.Event->DrawnCard = MakeCard(CardType::Bomb, 44);
  bomb.Game.Event->BombDefused = true;
  Initialise(bomb);
  ASSERT_TRUE(panels.placeBombPanel->IsShown());
  driver->GameUpdated(bomb);
  // Longer than the one second after which an ended panel goes, so a timer started by the repeated
  // snapshot would show here.
  Settle(1.5);
  EXPECT_TRUE(panels.placeBombPanel->IsShown()) << "still the same question";
  driver->GameUpdated(Snapshot(1, 4, 2));  // the answer's own message never came
  Settle(0.5);
  EXPECT_TRUE(panels.placeBombPanel->IsShown());
  // 0.5 and 0.6 make 1.1 seconds since the snapshot that ended the question, just past the
  // one-second wait.
  Settle(0.6);
  EXPECT_FALSE(panels.placeBombPanel->IsShown());
  EXPECT_FALSE(panels.ring->IsShown());
}

TEST_F(GameplayEffects, EventsWaitForTheFirstSnapshotExceptThoseThePartsRunAtOnce) {
  // No seat has an id yet, so a handler that went on to look one up would add to bugs, as the swap
  // further down does.
  driver->CardDrawn(2002, Hidden());
  driver->FutureSeen(2002, {Hidden()});
  driver->CardsObserved(2002, {Hidden()});
  driver->GaveForFavor(2002, 2003, Hidden());
  driver->BombResulted(2002, std::nullopt, std::nullopt);
  driver->Disconnected(2002);
  Settle();
  EXPECT_TRUE(bugs.empty()) << "gated: no seat was even looked up";
  EXPECT_FALSE(panels.cardBehaviour->IsShown());
  // A swap is handled at once: before any snapshot its seats cannot be found, which is
  // reported and answered with a fresh fetch.
  size_t before = server.requests("GET", "/api/v1/Games/GetGame").size();
  driver->SwapPlayed(2002, 2003, {});
  // Exactly one report, although the swap names two seats that cannot be found.
  ASSERT_EQ(bugs.size(), 1u);
  // rfind from position 0 tests for a prefix, so the text after the line break is left open.
  EXPECT_EQ(bugs[0].rfind("No user found. GamePlayManager -> FindPlayer\n", 0), 0u);
  // The request leaves some time after the call, so the test runs on until the server has seen one
  // more than before.
  ASSERT_TRUE(
      RunUntil([&] { return server.requests("GET", "/api/v1/Games/GetGame").size() > before; }));
}

TEST_F(GameplayEffects, AnEventForAnUnknownSeatFetchesAFreshSnapshot) {
  Initialise(Snapshot());
  // Counted after Initialise, so requests made up to here are not taken for the answer to the
  // unknown seat.
  size_t before = server.requests("GET", "/api/v1/Games/GetGame").size();
  driver->CardPlayed(7777, MakeCard(CardType::Skip, 9), std::nullopt, std::nullopt, false);
  ASSERT_EQ(bugs.size(), 1u);
  EXPECT_NE(bugs[0].find("searching for 7777"), std::string::npos);
  ASSERT_TRUE(RunUntil(
      [&] { return server.requests("GET", "/api/v1/Games/GetGame").size() == before + 1; }));
}

}  // namespace
}  // namespace brimble

namespace brimble {
namespace {

// Takes the driver's turn direction link and keeps the calls in order, so a test can check how
// many came as well as the last one.
class Arrows : public eng::Component, public TurnDirectionLink {
 public:
  std::vector<std::pair<TurnDirection, bool>> directions;
  std::vector<int> turns;
  void UpdateTurnDirection(TurnDirection d, bool noAnimation) override {
    directions.push_back({d, noAnimation});
  }
  void TurnUpdated(int visualSeat) override { turns.push_back(visualSeat); }
};

TEST_F(GameplayEffects, EverySnapshotSetsTheDirectionAndANewTurnIsHighlighted) {
  Arrows* arrows = nullptr;
  {
    eng::Engine::ConstructionScope scope(engine);
    arrows = engine.CreateObject("Arrows")->AddComponent<Arrows>();
  }
  // Must be linked before Initialise, or the direction set by the first snapshot would be missing
  // from the count of three.
  driver->reverseAnimation = arrows;
  Initialise(Snapshot(1, 4, 1));
  driver->GameUpdated(Snapshot(1, 4, 1));  // the same player: no highlight
  UserGameModel next = Snapshot(1, 4, 3);
  next.Game.Direction = TurnDirection::counterClockwise;
  driver->GameUpdated(next);
  // The local player sits at server seat 1, so server seat 3 is visual seat 2. The first snapshot
  // adds no entry although it also names a player on turn.
  EXPECT_EQ(arrows->turns, (std::vector<int>{2}));
  // One entry for each of the three snapshots, including the second, which changed nothing.
  ASSERT_EQ(arrows->directions.size(), 3u);
  EXPECT_EQ(arrows->directions.back(), std::make_pair(TurnDirection::counterClockwise, true));
  // A reverse played turns the arrows with their animation, the other way from the last one.
  driver->CardPlayed(2003, MakeCard(CardType::Reverse, 8), std::nullopt, std::nullopt, false);
  // The last direction was counter-clockwise, so the reverse gives clockwise; false is
  // noAnimation, which the snapshots pass as true.
  EXPECT_EQ(arrows->directions.back(), std::make_pair(TurnDirection::clockwise, false));
}

}  // namespace
}  // namespace brimble
