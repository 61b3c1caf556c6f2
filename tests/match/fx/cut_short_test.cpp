/*
 * Interrupts presentations with a server snapshot and checks that the hands end up as the snapshot
 * says. CutRows lists presentations with the moment to cut in, and one parameterised test runs the
 * same checks on each row. Separate tests cover the deal, the spy overlay, clips that play on over
 * a snapshot, and effects that have no clip. Resnapshot sends the fixture's last, so a test that
 * wants another outcome edits last before calling it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "match/fx/bomb_burn_animation.h"
#include "match/fx/card_burn_animation.h"
#include "match/fx/clip_effects.h"
#include "match/fx/game_start_animation.h"
#include "match/fx/spinner_animation.h"
#include "match/fx/spy_animation.h"
#include "match/fx/swap_animation.h"
#include "match/fx/tornado_animation.h"
#include "tests/match/fx/fx_fixture.h"

namespace brimble::testing {
namespace {

// Builds a hand as the server sends it. The local player's cards get a type and ids counting up
// from firstId, so HandOf(kMe, 3, 40) holds Skips 40, 41 and 42. For anyone else the cards are
// only marked hidden and firstId is not used.
PlayerCardModel HandOf(int64_t id, int count, int firstId) {
  PlayerCardModel m;
  m.PlayerId = id;
  for (int i = 0; i < count; ++i) {
    Card c;
    if (id == DriverFixture::kMe) {
      c.Type = CardType::Skip;
      c.Id = firstId + i;
    } else {
      c.Hidden = true;
    }
    m.Cards.push_back(c);
  }
  return m;
}

// One presentation to cut short. The effect is looked up through a function because the parts do
// not exist until the test has called Start, long after the table of rows can be built.
struct CutRow {
  const char* name;
  std::function<void(FxFixture&)> start;
  double after;  // seconds into the presentation
  std::function<eng::Component*(const MatchFxParts&)> effect;
};

const std::vector<CutRow>& CutRows() {
  static const std::vector<CutRow> rows = {
      {"tornado",
       [](FxFixture& f) {
         // These hands differ from the snapshot's on purpose: ids 40 to 42, and 7 and 1 cards at
         // the left and top seats. Ending with ids 1 to 4 and five cards at each other seat shows
         // that the snapshot won.
         f.driver->TornadoPlayed({HandOf(DriverFixture::kMe, 3, 40), HandOf(2002, 7, 0),
                                  HandOf(2003, 1, 0), HandOf(2004, 5, 0)});
       },
       1.5, [](const MatchFxParts& p) -> eng::Component* { return p.tornado; }},
      {"spinner while turning",
       [](FxFixture& f) {
         f.driver->SpinnerPlayed({HandOf(DriverFixture::kMe, 5, 50), HandOf(2002, 4, 0),
                                  HandOf(2003, 3, 0), HandOf(2004, 5, 0)});
       },
       4.2, [](const MatchFxParts& p) -> eng::Component* { return p.spinner; }},
      {"swap with the local player",
       [](FxFixture& f) {
         f.driver->SwapPlayed(DriverFixture::kMe, 2002,
                              {HandOf(DriverFixture::kMe, 6, 30), HandOf(2002, 4, 0)});
       },
       1.0, [](const MatchFxParts& p) -> eng::Component* { return p.swap; }},
      {"burning the local hand",
       [](FxFixture& f) {
         // Card 2 is in the default hand, and the snapshot still holds it, so a card caught
         // burning has to come back.
         f.driver->BurnSamePlayed(2002, DriverFixture::kMe,
                                  {DriverFixture::MakeCard(CardType::Skip, 2)});
       },
       4.2, [](const MatchFxParts& p) -> eng::Component* { return p.burn; }},
      {"burning another hand",
       [](FxFixture& f) {
         Card back;
         back.Hidden = true;
         f.driver->BurnSamePlayed(DriverFixture::kMe, 2003, {back, back});
       },
       3.5, [](const MatchFxParts& p) -> eng::Component* { return p.burn; }},
      {"the local bomb burning",
       [](FxFixture& f) {
         f.parts.seats[0]->BombDrawn(DriverFixture::MakeCard(CardType::Bomb, 90), 8);
       },
       1.5, [](const MatchFxParts& p) -> eng::Component* { return p.bombs[0]; }},
  };
  return rows;
}

class CutShort : public FxFixture, public ::testing::WithParamInterface<size_t> {};

// A snapshot in the middle of each presentation puts it away at once: nothing of it runs on,
// every card view is back in its hand and the hands are what the snapshot says.
TEST_P(CutShort, ASnapshotInTheMiddlePutsThePresentationAway) {
  const CutRow& row = CutRows()[GetParam()];
  Start();
  row.start(*this);
  Finish(row.after);
  eng::Component* effect = row.effect(fx);
  // Makes sure the cut really lands midway. Had the effect already ended, the checks after the
  // snapshot would pass without proving anything.
  ASSERT_TRUE(effect->gameObject().activeSelf()) << row.name;
  Resnapshot();
  Frame();
  EXPECT_FALSE(effect->gameObject().activeSelf()) << row.name;
  EXPECT_EQ(effect->RunningTaskCount(), 0) << row.name;
  ExpectHandsAtHome(row.name);
  // The effect has to be gone one frame after the snapshot, while the hands get a second to settle
  // before they are counted.
  Settle(1);
  EXPECT_EQ(LocalIds(), (std::vector<int32_t>{1, 2, 3, 4})) << row.name;
  for (int k = 1; k < 4; ++k) EXPECT_EQ(Count(k), 5) << row.name << " seat " << k;
}

// The end of the range is left out, so this runs rows 0 to 5. A row added to CutRows needs a
// higher end here, or it never runs.
INSTANTIATE_TEST_SUITE_P(EachPresentation, CutShort, ::testing::Range<size_t>(0, 6));

TEST_F(FxFixture, ASnapshotMidDealEndsItOnceAndAppliesTheMatch) {
  // Start would let a second pass and sets last itself. Here the scene is built step by step, so
  // that the deal can be watched from its beginning.
  Build(false, true);
  UserGameModel m = Snapshot(1, 4, 0);
  m.Player.Cards = DefaultHand();
  int ended = 0;
  fx.deal->SubscribeEnded([&ended] { ++ended; });
  // The deal is destroyed when it ends. The handle then tests false, where the plain pointer in fx
  // would dangle.
  eng::Handle<GameStartAnimation> deal(fx.deal);
  Initialise(m);
  Finish(2.5);
  ASSERT_TRUE(deal);
  // Start has not filled last here, so it is made whole before Resnapshot sends it.
  last = Snapshot(1, 4, 1);
  last.Player.Cards = DefaultHand();
  for (auto& p : last.Game.Players)
    if (p.Id != kMe) p.CardCount = 5;
  Resnapshot();
  Settle(1);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(deal);
  EXPECT_EQ(LocalIds(), (std::vector<int32_t>{1, 2, 3, 4}));
  for (int k = 1; k < 4; ++k) EXPECT_EQ(Count(k), 5);
  ExpectHandsAtHome("after the deal was cut short");
}

TEST_F(FxFixture, TheSpyOverlayGoesASecondAfterASnapshotAndGivesTheRowBack) {
  Start();
  driver->SpyPlayed(kLeft, kMe, {MakeCard(CardType::Skip, 2)});
  Finish(2);
  ASSERT_EQ(hand->HandOfCards()->gameObject().parent(), &fx.spy->gameObject());
  Resnapshot();
  // Unlike the rows above, the overlay outlives the snapshot for a moment, then goes long before
  // its usual seven seconds are up.
  EXPECT_TRUE(fx.spy->IsShown());
  Finish(1.2);
  EXPECT_FALSE(fx.spy->IsShown());
  ExpectHandsAtHome("after the spy overlay");
}

class MissingClips : public FxFixture {
 protected:
  // Done in the constructor because BuildMore passes clips on while the scene is built; a change
  // after Start would come too late.
  MissingClips() {
    clips = [](std::string_view) { return std::shared_ptr<const eng::clip::Controller>(); };
  }
};

// With no clip to end them, the effects that a clip would close are left out, reported once,
// and every card still reaches its hand.
TEST_F(MissingClips, EffectsWithoutTheirClipReportOnceAndTheMatchGoesOn) {
  Start();
  LoggedErrors errors;
  // Two Skips, card 2 from the local player and card 60 from the left seat, may log only one error
  // between them.
  for (int id : {2, 60}) {
    driver->CardPlayed(id == 2 ? kMe : kLeft, MakeCard(CardType::Skip, id), std::nullopt,
                       std::nullopt, false);
    Frame();
    EXPECT_FALSE(fx.skip->gameObject().activeSelf());
  }
  EXPECT_EQ(errors.Count("no clip to play"), 1);
  driver->SpecialCardDrawn(kMe, MakeCard(CardType::Favor, 9), 5);
  driver->SwapPlayed(kTop, kRight, {HandOf(kTop, 2, 0), HandOf(kRight, 7, 0)});
  Finish(6);
  // Card 2 went with the first Skip and 9 came with the special draw, so 1, 2, 3, 4 becomes 1, 3,
  // 4, 9.
  EXPECT_EQ(LocalIds(), (std::vector<int32_t>{1, 3, 4, 9}));
  EXPECT_EQ(Count(2), 2);
  EXPECT_EQ(Count(3), 7);
}

}  // namespace
}  // namespace brimble::testing

namespace brimble::testing {
namespace {

// The special draw is not put away by a snapshot: a snapshot that already holds the drawn card
// leaves it there once when the clip ends; the action cards' clips play on over a snapshot.
TEST_F(FxFixture, ClipsThatASnapshotLeavesRunningEndWithTheSnapshotsHands) {
  Start();
  driver->SpecialCardDrawn(kMe, MakeCard(CardType::Favor, 9), 5);
  driver->CardPlayed(kLeft, MakeCard(CardType::Skip, 60), std::nullopt, std::nullopt, false);
  Finish(0.6);
  last.Player.Cards.push_back(MakeCard(CardType::Favor, 9));
  Resnapshot();
  EXPECT_TRUE(fx.skip->gameObject().activeSelf());
  Finish(3);
  EXPECT_EQ(LocalIds(), (std::vector<int32_t>{1, 2, 3, 4, 9}));
  EXPECT_FALSE(fx.skip->gameObject().activeSelf());
  ExpectHandsAtHome("after the special draw");
}

}  // namespace
}  // namespace brimble::testing
