/*
 * Plays the presentations that show or move whole hands, from the spy overlay to the opening deal,
 * and checks the hands they leave behind. An event carries the cards it is about, Finish stops the
 * clock midway or past the end, and the result is read as ids for the local player and as counts
 * for the other seats. The hands have to come out right from the event alone, since only the last
 * test sends snapshots after its events. ExpectHandsAtHome closes many of the tests, because a
 * presentation may borrow a hand and must give it back.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/burn_effect.h"
#include "match/fx/card_burn_animation.h"
#include "match/fx/game_start_animation.h"
#include "match/fx/special_draw_animation.h"
#include "match/fx/spinner_animation.h"
#include "match/fx/spy_animation.h"
#include "match/fx/swap_animation.h"
#include "match/fx/tornado_animation.h"
#include "tests/match/fx/fx_fixture.h"

namespace brimble::testing {
namespace {

PlayerCardModel HandOf(int64_t id, std::vector<Card> cards) {
  PlayerCardModel m;
  m.PlayerId = id;
  m.Cards = std::move(cards);
  return m;
}
// Cards with nothing set but Hidden: for the other seats the tests compare counts only.
std::vector<Card> Backs(int n) {
  std::vector<Card> out(static_cast<size_t>(n));
  for (Card& c : out) c.Hidden = true;
  return out;
}
// All are Skips, since the tests that use them compare ids and not types.
std::vector<Card> Ids(std::initializer_list<int> ids) {
  std::vector<Card> out;
  for (int id : ids) out.push_back(DriverFixture::MakeCard(CardType::Skip, id));
  return out;
}

class HandFx : public FxFixture {};

TEST_F(HandFx, SpyShowsEachPlayerTheirOwnViewForSevenSeconds) {
  struct Row {
    const char* name;
    int64_t spier, target;
    // Exactly one of the three views is expected in each row, according to the part the local
    // player has in the spying.
    bool spierView, spiedView, othersView;
  };
  const Row rows[] = {{"the local player spies", kMe, kLeft, true, false, false},
                      {"the local player is spied on", kLeft, kMe, false, true, false},
                      {"an onlooker", kLeft, kTop, false, false, true}};
  Start();
  for (const Row& row : rows) {
    std::vector<Card> cards = {MakeCard(CardType::Attack, 80), MakeCard(CardType::Defuse, 81),
                               MakeCard(CardType::Skip, 82)};
    driver->SpyPlayed(row.spier, row.target, cards);
    Finish(1);
    SpyAnimation* spy = fx.spy;
    EXPECT_TRUE(spy->IsShown()) << row.name;
    EXPECT_EQ(spy->playerSpyingPanel->gameObject().activeSelf(), row.spierView) << row.name;
    EXPECT_EQ(spy->playerGettingSpiedPanel->activeSelf(), row.spiedView) << row.name;
    EXPECT_EQ(spy->othersSpyingThemselvesPanel->activeSelf(), row.othersView) << row.name;
    if (row.spierView) {
      std::vector<CardType> shown;
      for (CardHolder* h : spy->cardsManager->ActiveCardHolders()) shown.push_back(*h->Card().Type);
      // The overlay puts the cards in its own order: they were sent as Attack, Defuse, Skip, and
      // the Defuse has to come first.
      EXPECT_EQ(shown, (std::vector<CardType>{CardType::Defuse, CardType::Attack, CardType::Skip}));
    }
    if (row.spiedView) {
      // The spied player's own row of cards is moved into the overlay. ExpectHandsAtHome checks
      // below that it is handed back.
      EXPECT_EQ(hand->HandOfCards()->gameObject().parent(), &spy->gameObject());
    }
    if (row.othersView) {
      EXPECT_EQ(spy->spiedManager->CardCount(), 3);
    }
    Finish(7.5);
    EXPECT_FALSE(spy->IsShown()) << row.name;
    ExpectHandsAtHome(row.name);
  }
}

TEST_F(HandFx, ASwapRefillsTheLocalHandAndGivesOthersBacksAtTheClipsEnd) {
  Start();
  // Covers both changes of size at once: the local hand grows from 4 cards to 6 while the left one
  // shrinks from 5 to 4.
  driver->SwapPlayed(kMe, kLeft,
                     {HandOf(kMe, Ids({31, 32, 33, 34, 35, 36})), HandOf(kLeft, Backs(4))});
  Finish(1);
  EXPECT_EQ(Count(1), 5) << "the left seat keeps its backs until the clip ends";
  Finish(6);
  EXPECT_EQ(LocalIds(), (std::vector<int32_t>{31, 32, 33, 34, 35, 36}));
  EXPECT_EQ(Count(1), 4);
  EXPECT_FALSE(fx.swap->isPlaying());
  ExpectHandsAtHome("after a swap");

  // A second swap in the same scene, this time without the local player, shows that the first left
  // nothing behind to block it.
  driver->SwapPlayed(kTop, kRight, {HandOf(kTop, Backs(2)), HandOf(kRight, Backs(7))});
  Finish(6);
  EXPECT_EQ(Count(2), 2);
  EXPECT_EQ(Count(3), 7);
}

TEST_F(HandFx, ATornadoRedealsEveryHandOnScreenAndLeavesNothingRunning) {
  Start();
  driver->TornadoPlayed({HandOf(kMe, Ids({41, 40, 42})), HandOf(kLeft, Backs(7)),
                         HandOf(kTop, Backs(1)), HandOf(kRight, Backs(5))});
  Finish(1.2);
  EXPECT_TRUE(fx.tornado->isPlaying());
  // There have to be tweens midway, or the zero after the end would not show that they were
  // cleared.
  EXPECT_GT(fx.tornado->recordedTweens(), 0);
  Finish(10);
  EXPECT_FALSE(fx.tornado->isPlaying());
  EXPECT_FALSE(fx.tornado->IsShown());
  EXPECT_EQ(fx.tornado->recordedTweens(), 0);
  // The ids were sent as 41, 40, 42 and are expected back in rising order.
  EXPECT_EQ(LocalIds(), (std::vector<int32_t>{40, 41, 42}));
  EXPECT_EQ(Count(1), 7);
  EXPECT_EQ(Count(2), 1);
  EXPECT_EQ(Count(3), 5);
  ExpectHandsAtHome("after a tornado");
}

TEST_F(HandFx, ASpinnerPassesEveryHandOnAndSkipsTheDead) {
  Start();
  // The top seat is out: no cards go to it and none come from it.
  last.Game.Players[2].IsDead = true;
  last.Game.Players[2].CardCount = 0;
  Resnapshot();
  Settle(1);
  ASSERT_TRUE(Seat(2)->IsDead());
  // Whatever the dead seat holds now is the number it must keep. The event below still lists three
  // cards for it, and they must not arrive.
  const int deadHand = Count(2);
  // The hands are listed as they stand after the pass, so the left seat ends with the 4 cards
  // given here.
  driver->SpinnerPlayed({HandOf(kMe, Ids({51, 52, 53, 54, 55})), HandOf(kLeft, Backs(4)),
                         HandOf(kTop, Backs(3)), HandOf(kRight, Backs(5))});
  Finish(3.6);
  ASSERT_TRUE(fx.spinner->isPlaying());
  // Clockwise: the left seat hands to the right one past the dead top seat, two steps.
  bool found = false;
  for (const DistributionModel& d : fx.spinner->distributionModels())
    if (d.ThisPlayer == Seat(1)) {
      found = true;
      EXPECT_EQ(d.TargetPlayer, Seat(3));
    }
  // The expectation inside the loop runs only if the left seat is among the models, so its absence
  // has to fail here.
  EXPECT_TRUE(found);
  Finish(6);
  EXPECT_FALSE(fx.spinner->isPlaying());
  EXPECT_EQ(LocalIds(), (std::vector<int32_t>{51, 52, 53, 54, 55}));
  EXPECT_EQ(Count(1), 4);
  EXPECT_EQ(Count(2), deadHand);
  EXPECT_EQ(Count(3), 5);
  ExpectHandsAtHome("after a spinner");
}

TEST_F(HandFx, BurnSameBurnsTheNamedCardsOrPuffsWhenThereAreNone) {
  Start();
  driver->BurnSamePlayed(kLeft, kMe, {MakeCard(CardType::Skip, 2), MakeCard(CardType::Attack, 3)});
  Finish(4.2);
  // Mid-burn: the card pictures carry the dissolve.
  int burning = 0;
  for (CardHolder* h : hand->ActiveCardHolders())
    if (h->cardIcon->gameObject().GetComponent<eng::ui::BurnEffect>()) ++burning;
  // Cards 2 and 3 burn, while 1 and 4 stay untouched.
  EXPECT_EQ(burning, 2);
  Finish(3);
  EXPECT_EQ(LocalIds(), (std::vector<int32_t>{1, 4}));
  // The dissolve has to come off the views that are no longer in use, not just disappear from
  // sight with the burnt cards.
  for (CardHolder* h : hand->inactiveCardHolders)
    EXPECT_FALSE(h->cardIcon->gameObject().GetComponent<eng::ui::BurnEffect>());
  ExpectHandsAtHome("after burning the local hand");

  driver->BurnSamePlayed(kMe, kTop, Backs(2));
  Finish(6);
  // For another seat only the number of cards matters: 5 less the 2 backs leaves 3.
  EXPECT_EQ(Count(2), 3);

  // With no cards to burn the puff plays instead, and the seat keeps its 5.
  driver->BurnSamePlayed(kMe, kRight, {});
  Finish(3.2);
  EXPECT_TRUE(fx.burn->puffAnimation->gameObject().activeSelf());
  Finish(2);
  EXPECT_FALSE(fx.burn->IsShown());
  EXPECT_EQ(Count(3), 5);
}

TEST_F(HandFx, TheSpecialDrawShowsTheCardAndPutsItInTheHand) {
  Start();
  driver->SpecialCardDrawn(kMe, MakeCard(CardType::SeeTheFuture, 9), 5);
  Finish(0.5);
  // Half a second in, the card is still being shown and must not count as part of the hand.
  EXPECT_EQ(LocalIds(), (std::vector<int32_t>{1, 2, 3, 4}));
  Finish(3);
  EXPECT_EQ(LocalIds(), (std::vector<int32_t>{1, 2, 3, 4, 9}));
  // An opponent's card comes without a type or id and still has to raise the count, from 5 to 6.
  driver->SpecialCardDrawn(kRight, Card{}, 5);
  Finish(3);
  EXPECT_EQ(Count(3), 6);
}

TEST_F(HandFx, ASeatWithoutItsSpecialDrawClipIsReportedOnce) {
  Start();
  // Erasing moves any later entry into this place. The top seat must still be reported as missing
  // its clip, not be given that of a neighbour.
  fx.specialDraw->animations.erase(fx.specialDraw->animations.begin() + 2);
  LoggedErrors errors;
  driver->SpecialCardDrawn(kTop, MakeCard(CardType::Skip, 0), 5);
  driver->SpecialCardDrawn(kTop, MakeCard(CardType::Skip, 0), 5);
  Finish(3);
  EXPECT_EQ(errors.Count("Animation is missing"), 1);
  EXPECT_EQ(Count(2), 5);
}

class Deal : public FxFixture {};

TEST_F(Deal, AFreshMatchIsDealtAndTheNextSnapshotFindsTheDealGone) {
  // Built without Start, which would let a second pass before the deal could be seen playing.
  Build(false, true);
  UserGameModel m = Snapshot(1, 4, 0);
  m.Player.Cards = {MakeCard(CardType::Attack, 3), MakeCard(CardType::Defuse, 1),
                    MakeCard(CardType::Skip, 2), MakeCard(CardType::Favor, 4),
                    MakeCard(CardType::Shuffle, 5)};
  // The handle shows when the deal has destroyed itself; the pointer in fx cannot.
  eng::Handle<GameStartAnimation> deal(fx.deal);
  Initialise(m);
  EXPECT_TRUE(deal->Playing());
  Finish(8);
  EXPECT_FALSE(deal) << "the deal removes itself";
  EXPECT_EQ(LocalIds(), (std::vector<int32_t>{1, 2, 3, 4, 5}));
  // Four dealing passes and a defuse for every seat.
  for (int k = 1; k < 4; ++k) EXPECT_EQ(Count(k), 5) << k;
}

}  // namespace
}  // namespace brimble::testing

namespace brimble::testing {
namespace {

// The hand presentations one after another, each followed by the snapshot of its outcome, as a
// server sends them: every one plays through.
TEST_F(HandFx, PresentationsInARowEachPlayThrough) {
  Start();
  // Changes last in place, so each snapshot builds on the one before, with the same number of
  // cards for every other seat.
  auto snapshotWith = [this](std::vector<Card> mine, int others) {
    last.Player.Cards = std::move(mine);
    for (auto& p : last.Game.Players)
      if (p.Id != kMe) p.CardCount = others;
    Resnapshot();
  };
  driver->SpyPlayed(kLeft, kMe, {MakeCard(CardType::Skip, 2)});
  Finish(7.5);
  snapshotWith(DefaultHand(), 5);
  driver->TornadoPlayed({HandOf(kMe, Ids({41, 42, 43})), HandOf(kLeft, Backs(4)),
                         HandOf(kTop, Backs(4)), HandOf(kRight, Backs(4))});
  Finish(8.5);
  snapshotWith(Ids({41, 42, 43}), 4);
  driver->SwapPlayed(kTop, kMe,
                     {HandOf(kTop, Ids({41, 42, 43})), HandOf(kMe, Ids({61, 62, 63, 64}))});
  Finish(2.7);
  EXPECT_TRUE(fx.swap->IsShown());
  // The snapshot waits until the overlay has gone, 5.5 s after the event. Sent at 2.7 s, it would
  // put the swap away instead of following it.
  Finish(2.8);
  EXPECT_FALSE(fx.swap->IsShown());
  snapshotWith(Ids({61, 62, 63, 64}), 4);
  driver->SpinnerPlayed({HandOf(kMe, Ids({71, 72, 73, 74})), HandOf(kLeft, Backs(4)),
                         HandOf(kTop, Backs(4)), HandOf(kRight, Backs(4))});
  Finish(3.6);
  EXPECT_TRUE(fx.spinner->isPlaying());
  EXPECT_FALSE(fx.spinner->distributionModels().empty()) << "the hands are turning by now";
  Finish(4);
  EXPECT_FALSE(fx.spinner->isPlaying());
  // Ids 71 to 74 are in none of the snapshots, so they can only have come from the spinner's own
  // event.
  EXPECT_EQ(LocalIds(), (std::vector<int32_t>{71, 72, 73, 74}));
  ExpectHandsAtHome("after them all");
}

}  // namespace
}  // namespace brimble::testing
