/*
 * Drives an opponent's hand through snapshots, draws, plays, bombs and favours, and checks the
 * card views it shows. Views move between the hand's active list and its inactive pool, so the
 * tests compare both. Many calls change the lists at once while the cards still move, so checks
 * made before Settle see the immediate state and those after it the resting one. The fixture's
 * bomb, favour and panel objects record what they receive, and a test runs their callbacks itself
 * to move to the next step. The fan's arithmetic is tested last, without an engine.
 */
#include "match/engine/cards_manager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "match/engine/discard_pile.h"
#include "match/engine/fan_layout.h"
#include "match/engine/hand_log_lines.h"
#include "match/engine/match_view_fixture.h"

namespace brimble {
namespace {

using testing::MatchViewFixture;

class OpponentHand : public MatchViewFixture {
 protected:
  // Six views in the pool: small enough for a test to run out of them, and the total that the
  // counts below rely on.
  OpponentHand() : MatchViewFixture(/*opponentPool=*/6) {}
  CardsManager& hand() { return *parts.hands[1]; }
  Player& seat() { return *parts.seats[1]; }
};

TEST_F(OpponentHand, SnapshotCountsShowThatManyHiddenBacks) {
  struct Case {
    int before, after;
  };
  // Covers a hand that grows from empty, stays the same, shrinks, and becomes empty.
  for (Case c : {Case{0, 3}, Case{3, 3}, Case{5, 2}, Case{2, 0}}) {
    SCOPED_TRACE(std::to_string(c.before) + " -> " + std::to_string(c.after));
    hand().ChangeCards(c.before, false);
    hand().ChangeCards(c.after, true);
    Settle(1);
    ASSERT_EQ(hand().CardCount(), c.after);
    for (CardHolder* view : hand().ActiveCardHolders()) {
      EXPECT_TRUE(view->gameObject().activeSelf());
      EXPECT_EQ(view->CardTexture(), Face(CardType::None));
      EXPECT_TRUE(view->Card().Hidden);
      // A snapshot tells how many cards an opponent has and not which, so the views must carry no
      // id and no type.
      EXPECT_FALSE(view->Card().Id.has_value());
      EXPECT_FALSE(view->Card().Type.has_value());
    }
    for (CardHolder* view : hand().inactiveCardHolders)
      EXPECT_FALSE(view->gameObject().activeSelf());
    // Views are neither made nor lost. Going from 5 to 2 cards must leave 2 in the hand and 4 in
    // the pool.
    EXPECT_EQ(hand().CardCount() + static_cast<int>(hand().inactiveCardHolders.size()), 6);
  }
}

TEST_F(OpponentHand, SnapshotsFasterThanTheFanSettlesKeepOneReturnPerCard) {
  // Each snapshot lays the hand out again while the last layout still moves.
  hand().ChangeCards(5, true);
  engine.StepFrames(1);
  // Taken one frame after the snapshot, so it includes the tweens of one running layout.
  const int settled = engine.tweens().ActiveCount();
  for (int i = 0; i < 30; ++i) {
    // Alternates between 5 and 6 cards, one snapshot a frame, so no layout has time to finish.
    hand().ChangeCards(5 + i % 2, true);
    engine.StepFrames(1);
  }
  // Allows 30 tweens more. If each of the 30 snapshots left one behind for each of its cards, 15 *
  // 5 + 15 * 6 = 165 would pile up.
  EXPECT_LE(engine.tweens().ActiveCount(), settled + 5 * 6);
  Settle();
  for (CardHolder* view : hand().ActiveCardHolders()) {
    // A layout that took a half-finished one as its starting point would leave the scale or the
    // position off here.
    EXPECT_FLOAT_EQ(view->CardPosition().localScale().x, 1);
    EXPECT_EQ(view->CardPosition().anchoredPosition(), view->cardPositionOriginalAnchoredPosition);
  }
}

TEST_F(OpponentHand, ASnapshotStartsTweensOnlyForWhatMoves) {
  struct Case {
    int count;
    int most;  // tweens it may start from a hand of 5 at rest
  };
  // The same count moves nothing; one more card turns the five (the step changes) and brings
  // the new one in (a turn and its return, which has nothing to do from the pool).
  for (Case c : {Case{5, 0}, Case{6, 6}, Case{4, 4}}) {
    SCOPED_TRACE(c.count);
    hand().ChangeCards(5, true);
    Settle();
    const int idle = engine.tweens().ActiveCount();  // the table's own, which never stop
    hand().ChangeCards(c.count, true);
    EXPECT_LE(engine.tweens().ActiveCount() - idle, c.most);
    Settle();
    // The step is measured from the first two cards, as it depends on the number of cards; the
    // rest of the fan is then checked against it.
    const float d = hand().ActiveCardHolders().size() > 1
                        ? hand().ActiveCardHolders()[0]->Rect().localEulerAngles().z -
                              hand().ActiveCardHolders()[1]->Rect().localEulerAngles().z
                        : 0;
    // The first card leans by half the whole spread and each next one by a step less. Four cards
    // with a step of 4 give 6, 2, -2 and -6.
    float a = d * static_cast<float>(c.count - 1) / 2;
    for (CardHolder* view : hand().ActiveCardHolders()) {
      EXPECT_NEAR(view->Rect().localEulerAngles().z, a, 1e-3);
      EXPECT_FLOAT_EQ(view->CardPosition().localScale().x, 1);
      a -= d;
    }
  }
}

TEST_F(OpponentHand, AnExhaustedPoolShowsWhatItHasAndNeverFails) {
  eng::LogCapture log;
  hand().ChangeCards(9, true);
  EXPECT_EQ(hand().CardCount(), 6);
  EXPECT_TRUE(log.Contains(kHandPoolEmpty));
  // Asking for more cards than there are views is an expected case, logged as information and not
  // as an error.
  EXPECT_EQ(log.lines().back().level, eng::LogLevel::Info);

  // With no view left the card cannot be shown, so the result is null. The calls after it must
  // also get by without a view and leave the count at 6.
  EXPECT_EQ(hand().AddCardToHand(Make(CardType::Skip, 1)), nullptr);
  hand().CardDrawn(Make(CardType::Skip, 1));
  hand().AddToHandAnimation(nullptr, 0);
  hand().CopyCardDetails(*hand().ActiveCardHolders()[0]);
  EXPECT_EQ(hand().CardCount(), 6);

  // An empty hand that plays still shows the card, taking a view from the pool.
  hand().ChangeCards(0, false);
  hand().CardPlayed(Make(CardType::Attack, 5), nullptr);
  Settle();
  EXPECT_EQ(hand().CardCount(), 0);
  ASSERT_TRUE(parts.discardPile->Last());
  EXPECT_EQ(parts.discardPile->Last()->Type, CardType::Attack);
}

TEST_F(OpponentHand, RemovingAViewThatIsNotInTheHandChangesNothing) {
  hand().ChangeCards(2, false);
  CardHolder* idle = hand().inactiveCardHolders.front();
  // The id 44 is there to be found again in the log line.
  idle->SetCard(Make(CardType::Spy, 44));
  eng::LogCapture log;
  hand().RemoveCardFromHand(*idle, true, true);
  EXPECT_TRUE(log.Contains(kCardNotInHand));
  EXPECT_TRUE(log.Contains("44"));
  EXPECT_EQ(hand().CardCount(), 2);
  // Two of the six views are in the hand. The idle one is in the pool already, so it must not be
  // put there a second time.
  EXPECT_EQ(hand().inactiveCardHolders.size(), 4u);
}

TEST_F(OpponentHand, FanStaysCentredWithinItsBounds) {
  for (int n : {1, 2, 4, 6}) {
    SCOPED_TRACE(n);
    hand().ChangeCards(n, true);
    Settle(1);
    std::vector<float> angles;
    for (CardHolder* view : hand().ActiveCardHolders()) {
      float z = view->Rect().localEulerAngles().z;
      // Angles may be reported from 0 to 360; a card leaning by -10 then reads 350 and is brought
      // back to -10.
      angles.push_back(z > 180 ? z - 360 : z);
    }
    ASSERT_EQ(static_cast<int>(angles.size()), n);
    // The first and last cards lean equally far to opposite sides. With one card they are the same
    // view, so its angle has to be 0.
    EXPECT_NEAR(angles.front(), -angles.back(), 1e-3);
    for (size_t i = 1; i < angles.size(); ++i) {
      float step = angles[i - 1] - angles[i];
      EXPECT_GE(step, hand().minimumCardRotationDifference - 1e-3);
      EXPECT_LE(step, hand().maximumCardRotationDifference + 1e-3);
    }
    // Sibling order follows the hand's order.
    for (int i = 0; i < n; ++i)
      EXPECT_EQ(hand().ActiveCardHolders()[static_cast<size_t>(i)]->Rect().siblingIndex(), i);
  }
}

TEST_F(OpponentHand, TimedReLayoutPutsItsDurationsBack) {
  hand().ChangeCards(3, false);
  hand().cardSortDuration = 0.3f;
  hand().cardDrawDuration = 0.6f;
  hand().ReOrderCards(0.2f, false);
  // Read right after the call, while the layout still runs: the given duration applies to that one
  // layout and does not stay in the fields.
  EXPECT_FLOAT_EQ(hand().cardSortDuration, 0.3f);
  EXPECT_FLOAT_EQ(hand().cardDrawDuration, 0.6f);
  // This form lends the layout a minimum step, a maximum step and a duration; all three fields
  // must have their own values again when it returns.
  hand().ReOrderCards(1.0f, 1.0f, 0.1f);
  EXPECT_FLOAT_EQ(hand().minimumCardRotationDifference, 3);
  EXPECT_FLOAT_EQ(hand().maximumCardRotationDifference, 9);
  EXPECT_FLOAT_EQ(hand().cardSortDuration, 0.3f);
  Settle(1);
  // Both bounds were 1, so three cards stand at 1, 0 and -1 degrees even though the fields are
  // back at 3 and 9.
  float z = hand().ActiveCardHolders()[0]->Rect().localEulerAngles().z;
  EXPECT_NEAR(z, 1.0f, 1e-3);  // the temporary step of 1 degree
}

TEST_F(OpponentHand, PlayedCardFliesToTheDiscardPileAndLeaves) {
  hand().ChangeCards(3, true);
  Settle();
  // Shown first, so that finding it hidden after the play means something.
  seat().ShowRemainingTimeBar();
  hand().CardPlayed(Make(CardType::Attack, 9), nullptr);
  EXPECT_FALSE(seat().remainingTimeHolder->activeSelf());  // the turn bar stops at the play
  Settle();
  EXPECT_EQ(hand().CardCount(), 2);
  ASSERT_TRUE(parts.discardPile->Last());
  EXPECT_EQ(parts.discardPile->Last()->Type, CardType::Attack);
  EXPECT_EQ(parts.discardPile->ActiveCardImageHolders().size(), 1u);
  // Every view is back home under the hand node, the played one hidden in the pool.
  for (CardHolder* view : hand().inactiveCardHolders) {
    EXPECT_EQ(view->gameObject().parent(), &hand().gameObject());
    EXPECT_FALSE(view->CopiedIcon()->gameObject().activeSelf());
  }
}

TEST_F(OpponentHand, ASnapshotDuringAPlayDoesNotCountTheCardInFlight) {
  hand().ChangeCards(3, true);
  Settle();
  hand().CardPlayed(Make(CardType::Attack, 9), nullptr);
  engine.Step(0.05);  // the card is on its way; the server already counts two
  hand().ChangeCards(2, true);
  // Three cards less the one in flight make two, which matches the snapshot. If the flying card
  // were counted, the snapshot would take away another and leave one.
  EXPECT_EQ(hand().HeldCardCount(), 2);
  Settle();
  EXPECT_EQ(hand().CardCount(), 2);
  ASSERT_TRUE(parts.discardPile->Last());
  EXPECT_EQ(parts.discardPile->Last()->Type, CardType::Attack);
}

TEST_F(OpponentHand, PlayedCopyLandsAsTheCopyFaceWithTheCopiedPicture) {
  hand().ChangeCards(2, true);
  Settle();
  hand().CardPlayed(Make(CardType::Copy, 3, CardType::Attack), nullptr);
  Settle();
  const auto& shown = parts.discardPile->ActiveCardImageHolders();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->texture(), Face(CardType::Copied));
  // The copied card's picture lies in the first child of the discarded image, on top of the copy
  // face.
  auto* overlay = shown[0]->gameObject().GetChild(0)->GetComponent<eng::ui::RawImage>();
  EXPECT_TRUE(overlay->gameObject().activeSelf());
  EXPECT_EQ(overlay->texture(), Face(CardType::Attack));
  // The pile remembers the card as it was played, a Copy, and not the Attack it stood for.
  EXPECT_EQ(parts.discardPile->Last()->Type, CardType::Copy);
}

TEST_F(OpponentHand, FavorWithATargetOpensThePanelBeforeTheCardFlies) {
  struct Case {
    Card card;
    bool panel;
  };
  // A Copy of a Favor acts as a Favor and opens the panel; a Spy with the same target does not.
  const Case cases[] = {{Make(CardType::Favor, 1), true},
                        {Make(CardType::Copy, 2, CardType::Favor), true},
                        {Make(CardType::Spy, 3), false}};
  for (const Case& c : cases) {
    favor->panels = 0;
    hand().ChangeCards(2, true);
    Settle();
    hand().CardPlayed(c.card, parts.seats[0]);
    // Checked before Settle, so the panel has to open in the call itself and not when the card
    // lands.
    EXPECT_EQ(favor->panels, c.panel ? 1 : 0);
    if (c.panel) {
      EXPECT_EQ(favor->asker, &seat());
      EXPECT_EQ(favor->giver, parts.seats[0]);
    }
    Settle();
    EXPECT_EQ(hand().CardCount(), 1);
  }
}

TEST_F(OpponentHand, DrawnBombTurnsFaceUpThenGoesToTheBombPresentation) {
  hand().ChangeCards(2, true);
  Settle();
  hand().CardDrawn(Make(CardType::Bomb, 70));
  EXPECT_EQ(audio->played.back(), MatchSound::Shock);
  // The bomb is one of the hand's cards until its presentation reveals it; running `reveal` below
  // brings the count back to 2.
  EXPECT_EQ(hand().CardCount(), 3);
  Settle(1);
  ASSERT_NE(bombs[1]->received, nullptr);
  EXPECT_EQ(bombs[1]->received->CardTexture(), Face(CardType::Bomb));
  bombs[1]->reveal();
  EXPECT_EQ(hand().CardCount(), 2);
}

TEST_F(OpponentHand, DefuseFliesAtOnceAndThePlaceBombPanelWaitsForTheBomb) {
  hand().ChangeCards(3, true);
  Settle();
  hand().BombResulted(Make(CardType::Defuse, 12), Countdown{7.5f, 100});
  EXPECT_EQ(bombs[1]->defused, true);
  Settle();
  EXPECT_EQ(parts.discardPile->Last()->Type, CardType::Defuse);
  // The defuse card has landed by now, but the panel waits for the bomb's own result, which
  // `resultDone` reports.
  EXPECT_EQ(placeBomb->opened, 0);
  bombs[1]->resultDone();
  EXPECT_EQ(placeBomb->opened, 1);
  ASSERT_TRUE(placeBomb->window);
  EXPECT_EQ(placeBomb->window->total, 7.5f);

  placeBomb->opened = 0;
  // Neither a defuse card nor a countdown is given, so the end of the result must not open the
  // panel.
  hand().BombResulted(std::nullopt, std::nullopt);
  bombs[1]->resultDone();
  EXPECT_EQ(placeBomb->opened, 0);
}

TEST_F(OpponentHand, BurningMoreThanTheHandBurnsWhatItShows) {
  hand().ChangeCards(2, true);
  Settle();
  eng::LogCapture log;
  hand().BurnCards({Make(CardType::Skip, 1), Make(CardType::Skip, 2), Make(CardType::Skip, 3)});
  EXPECT_TRUE(log.Contains(kBurnMoreThanHeld));
  // Three cards are to be burned and two are held: the difference is logged, and the hand is empty
  // at once, before any animation ends.
  EXPECT_EQ(hand().CardCount(), 0);
}

TEST_F(OpponentHand, ADeadSeatsCardsFadeOut) {
  hand().ChangeCards(3, true);
  Settle();
  hand().Killed();
  Settle(1);
  std::vector<CardHolder*> all = hand().ActiveCardHolders();
  // The pool is included, so that a view taken from it later does not bring back a visible card.
  all.insert(all.end(), hand().inactiveCardHolders.begin(), hand().inactiveCardHolders.end());
  for (CardHolder* view : all) {
    EXPECT_FLOAT_EQ(view->cardIcon->color().a, 0);
    EXPECT_FLOAT_EQ(view->copiedIcon->color().a, 0);
  }
}

TEST_F(OpponentHand, FavorGivenByAnOpponentMovesACardToTheReceiver) {
  hand().ChangeCards(3, true);
  Settle();
  hand().GaveCardForFavor(Make(CardType::Skip, 31), *parts.seats[2]);
  EXPECT_EQ(favor->npcGiven, 1);
  EXPECT_EQ(hand().CardCount(), 2);
  // The receiver has the card as soon as the call returns, with the id that the call named,
  // although the giver showed only hidden backs.
  ASSERT_EQ(parts.hands[2]->CardCount(), 1);
  EXPECT_EQ(parts.hands[2]->ActiveCardHolders()[0]->Card().Id, 31);
}

TEST(FanStep, HeldToItsBounds) {
  struct Case {
    float area, card, scale;
    int count;
    float lo, hi, want;
  };
  // In the 4 x 1000 / 800 of the second row, 800 is four cards of 200. Two cards would give 10 and
  // are held to 8, twenty would give 1 and are raised to 2. At half scale eight cards are again
  // 800 wide, hence 5. Without cards or width there is nothing to divide by, and the maximum is
  // used.
  const Case cases[] = {
      {1000, 200, 1, 2, 2, 8, 8},     // wide hand, few cards: the maximum
      {1000, 200, 1, 4, 2, 8, 5},     // in between: 4 x 1000 / 800
      {1000, 200, 1, 20, 2, 8, 2},    // many cards: the minimum
      {1000, 200, 0.5f, 8, 2, 8, 5},  // a scaled hand spreads as if its cards were smaller
      {1000, 200, 1, 4, 6, 3, 6},     // crossed bounds: the minimum wins
      {1000, 200, 1, 0, 2, 8, 8},     // no cards
      {1000, 0, 1, 5, 2, 8, 8},       // zero-width cards
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(FanStep(c.area, c.card, c.scale, c.count, c.lo, c.hi), c.want)
        << c.count << " cards of " << c.card;
  // The first angle is step * (count - 1) / 2, here 4 * 2 / 2 = 4, and each next one is a step
  // lower.
  EXPECT_EQ(FanAngles(4, 3), (std::vector<float>{4, 0, -4}));
  EXPECT_TRUE(FanAngles(4, 0).empty());
}

}  // namespace
}  // namespace brimble
