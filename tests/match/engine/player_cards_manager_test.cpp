#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "foundation/ui/names.h"
#include "local_hand_fixture.h"
#include "match/engine/discard_pile.h"
#include "match/engine/fan_layout.h"
#include "match/engine/hand_log_lines.h"

namespace brimble {
namespace {

using testing::LocalHandFixture;

class LocalHand : public LocalHandFixture {
 protected:
  static Card C(int32_t id, CardType type) { return Make(type, id); }
  // The server's hand of n cards, ids 1..n, all Skips.
  static std::vector<Card> Plain(int n) {
    std::vector<Card> cards;
    for (int i = 1; i <= n; ++i) cards.push_back(C(i, CardType::Skip));
    return cards;
  }
  float Angle(size_t i) { return View(i).Rect().localEulerAngles().z; }
  // Plays the card of `id` as a finger would, on the player's turn.
  void PlayById(int32_t id) {
    PlayerCardHolder* view = ViewOf(id);
    ASSERT_NE(view, nullptr);
    DragTo(*view, InDiscardArea());
  }
};

TEST_F(LocalHand, FollowsTheServersListById) {
  struct Case {
    const char* name;
    std::vector<Card> list;
    std::vector<int32_t> ids;  // the hand afterwards, in hand order
  };
  // Each step starts from the hand the previous one left.
  const Case steps[] = {
      {"deal", {C(1, CardType::Skip), C(2, CardType::Attack), C(3, CardType::Defuse)}, {3, 2, 1}},
      {"one added",
       {C(1, CardType::Skip), C(2, CardType::Attack), C(3, CardType::Defuse),
        C(4, CardType::Attack)},
       {3, 2, 4, 1}},
      {"two removed", {C(2, CardType::Attack), C(4, CardType::Attack)}, {2, 4}},
      {"a bomb is never added",
       {C(2, CardType::Attack), C(4, CardType::Attack), C(9, CardType::Bomb)},
       {2, 4}},
      // Only ids count: the same id with another type keeps its view and its type.
      {"same id, other type", {C(2, CardType::Favor), C(4, CardType::Attack)}, {2, 4}},
  };
  for (const Case& s : steps) {
    hand().ChangeCards(s.list);
    Settle(1);
    EXPECT_EQ(Ids(), s.ids) << s.name;
    for (CardHolder* v : hand().ActiveCardHolders())
      EXPECT_TRUE(v->gameObject().activeSelf()) << s.name;
    for (CardHolder* v : hand().inactiveCardHolders)
      EXPECT_FALSE(v->gameObject().activeSelf()) << s.name;
  }
  EXPECT_EQ(ViewOf(2)->Card().Type, CardType::Attack);
}

TEST_F(LocalHand, MadeUpCardsNeverMatchAServerCard) {
  Deal({C(1, CardType::Skip)});
  // A made-up card (no id), like the bomb put back after a restore.
  Card bomb;
  bomb.Type = CardType::Bomb;
  CardHolder* madeUp = hand().AddCardToHand(bomb);
  ASSERT_NE(madeUp, nullptr);
  // A card of the list without an id is not the made-up one either: it gets a view of its own.
  Card noId = Make(CardType::Attack);
  hand().ChangeCards({C(1, CardType::Skip), noId});
  Settle(1);
  EXPECT_EQ(hand().IndexOf(madeUp), -1);
  ASSERT_EQ(hand().CardCount(), 2);
  EXPECT_EQ(View(0).Card().Type, CardType::Attack);
  EXPECT_FALSE(View(0).Card().Id);
}

TEST_F(LocalHand, AnUnchangedListDoesNotLayTheFanOutAgain) {
  Deal(Plain(4));
  View(1).Rect().SetLocalRotationZ(33);
  hand().ChangeCards(Plain(4));
  Settle(1);
  EXPECT_FLOAT_EQ(Angle(1), 33);
  // Removing only hides: the fan closes at the next lay-out.
  hand().ChangeCards(Plain(3));
  Settle(1);
  EXPECT_FLOAT_EQ(Angle(1), 33);
  hand().ReOrderCards(true);
  Settle(1);
  EXPECT_NE(Angle(1), 33);
}

TEST_F(LocalHand, ANewCardTurnsTheFanButReturnsNoCardThatIsHome) {
  Deal(Plain(4));
  const int before = engine.tweens().ActiveCount();
  hand().ChangeCards(Plain(5));
  // One turn a card at most: the cards at home start no return.
  EXPECT_LE(engine.tweens().ActiveCount() - before, 5);
  Settle(1);
  for (size_t i = 0; i + 1 < 5; ++i) EXPECT_GT(Angle(i), Angle(i + 1));
}

TEST_F(LocalHand, CardsAreSortedByTypeKeepingArrivalOrderAmongEquals) {
  Deal(
      {C(5, CardType::Skip), C(6, CardType::Attack), C(7, CardType::Skip), C(8, CardType::Defuse)});
  EXPECT_EQ(Ids(), (std::vector<int32_t>{8, 6, 5, 7}));
  for (size_t i = 0; i < 4; ++i)
    EXPECT_LT(View(i).Rect().siblingIndex(), i + 1 < 4 ? View(i + 1).Rect().siblingIndex() : 1000);
}

TEST_F(LocalHand, ACopyShowsWhatItWouldCopy) {
  parts.discardPile->ShowImage(CardType::Attack, std::nullopt);
  Deal({C(1, CardType::Copy)});
  PlayerCardHolder& copy = View(0);
  EXPECT_EQ(copy.Card().CopiedType, CardType::Attack);
  EXPECT_EQ(copy.CardTexture(), Face(CardType::Copied));
  EXPECT_TRUE(copy.CopiedIcon()->gameObject().activeSelf());
  EXPECT_EQ(copy.CopiedIcon()->texture(), Face(CardType::Attack));
  for (CardType top : {CardType::Defuse, CardType::Copy}) {
    hand().TopCardChanged(top);
    EXPECT_FALSE(copy.Card().CopiedType);
    EXPECT_EQ(copy.CardTexture(), Face(CardType::Copy));
    EXPECT_FALSE(copy.CopiedIcon()->gameObject().activeSelf());
  }
  hand().TopCardChanged(CardType::Favor);
  EXPECT_EQ(copy.Card().CopiedType, CardType::Favor);
  EXPECT_TRUE(copy.HasTarget());
}

TEST_F(LocalHand, FanStepIsHeldToItsBoundsAndSkipsACardInFlight) {
  struct Case {
    int cards;
    float minimum, maximum, step;
  };
  // The canvas is 1080 wide and a card 230: 4 x 1080 / (230 n) runs from 18.8 (n 1) down.
  const Case cases[] = {
      {2, 2, 6, 6},   // few cards: the maximum
      {12, 2, 6, 2},  // 1.57 per card: the minimum
      {6, 4, 3, 4},   // crossed bounds: the minimum wins
      {8, 1, 6, 4320.0f / (230 * 8)},
  };
  for (const Case& c : cases) {
    hand().minimumCardRotationDifference = c.minimum;
    hand().maximumCardRotationDifference = c.maximum;
    Deal(Plain(c.cards));
    hand().ReOrderCards(true);
    Settle(1);
    float half = c.step * static_cast<float>(c.cards - 1) / 2;
    EXPECT_NEAR(Angle(0), half, 1e-3) << c.cards;
    EXPECT_NEAR(Angle(static_cast<size_t>(c.cards - 1)), -half, 1e-3) << c.cards;
    Deal({});
  }
  // A card still in flight takes no angle: the others fan as if it were not there.
  hand().minimumCardRotationDifference = 2;
  hand().maximumCardRotationDifference = 6;
  Deal(Plain(3));
  View(0).AllowRotation = false;
  View(0).Rect().SetLocalRotationZ(50);
  hand().ReOrderCards(true);
  Settle(1);
  EXPECT_FLOAT_EQ(Angle(0), 50);
  EXPECT_NEAR(Angle(1), 6, 1e-3);
  EXPECT_NEAR(Angle(2), 0, 1e-3);
}

TEST_F(LocalHand, APlayWithoutConfirmationComesBackAfterTwoSeconds) {
  eng::LogCapture log;
  Deal(Plain(2));
  PlayById(1);
  ASSERT_EQ(plays->sent.size(), 1u);
  PlayerCardHolder* card = ViewOf(1);
  EXPECT_EQ(hand().PlayingCard(), card);
  driver->myTurn = false;  // the driver took the turn when it sent the play
  // While the card is pending no new drag starts.
  DragTo(*ViewOf(2), InDiscardArea());
  EXPECT_EQ(plays->sent.size(), 1u);

  engine.StepFrames(60);  // about 1.3 s since the play
  EXPECT_EQ(hand().PlayingCard(), card);
  Settle(1);
  EXPECT_EQ(hand().PlayingCard(), nullptr);
  EXPECT_EQ(hand().IndexOf(card), 0);
  EXPECT_NEAR(card->CardPosition().anchoredPosition().y,
              card->cardPositionOriginalAnchoredPosition.y, 0.5);
  // The hand hands no turn back: that is the next snapshot's to say.
  EXPECT_FALSE(driver->MyTurn());
  EXPECT_FALSE(log.Contains(kWrongCardId));
  EXPECT_EQ(plays->sent.size(), 1u);
}

TEST_F(LocalHand, AConfirmationFliesTheCardOfItsId) {
  eng::LogCapture log;
  Deal(Plain(3));
  PlayById(2);
  PlayerCardHolder* card = ViewOf(2);
  hand().CardPlayed(C(2, CardType::Skip), nullptr);
  EXPECT_EQ(hand().PlayingCard(), nullptr);
  Settle(3);
  EXPECT_EQ(hand().IndexOf(card), -1);
  EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(parts.discardPile->Last()->Type, CardType::Skip);
  // The 2 s return was called off by the confirmation.
  EXPECT_FALSE(log.Contains(kWrongCardId));
  EXPECT_EQ(audio->played.back(), MatchSound::CardPlace);
}

TEST_F(LocalHand, ALateConfirmationFliesItsOwnCardNotThePendingOne) {
  Deal(Plain(3));
  PlayById(1);
  Settle(2.5);  // no answer: card 1 is back
  ASSERT_EQ(hand().PlayingCard(), nullptr);
  PlayById(3);
  PlayerCardHolder* pending = ViewOf(3);
  ASSERT_EQ(hand().PlayingCard(), pending);
  // The confirmation of card 1 comes now.
  hand().CardPlayed(C(1, CardType::Skip), nullptr);
  Settle(0.9);
  EXPECT_EQ(Ids(), (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(hand().PlayingCard(), pending);
  // A confirmation of a card the hand does not hold changes nothing.
  eng::LogCapture log;
  hand().CardPlayed(C(77, CardType::Skip), nullptr);
  EXPECT_TRUE(log.Contains(kNoSimilarCard));
  EXPECT_EQ(Ids(), (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(hand().PlayingCard(), pending);
}

TEST_F(LocalHand, AFailedPlayForAnotherIdIsLoggedAndChangesNothing) {
  Deal(Plain(2));
  PlayById(1);
  eng::LogCapture log;
  hand().FailedToPlayCard(2);
  EXPECT_TRUE(log.Contains(kWrongCardId));
  EXPECT_EQ(hand().PlayingCard(), ViewOf(1));
}

TEST_F(LocalHand, AnExhaustedPoolNeverBreaksACaller) {
  eng::LogCapture log;
  const int pool = static_cast<int>(hand().inactiveCardHolders.size());
  Deal(Plain(pool + 4));
  EXPECT_EQ(hand().CardCount(), pool);
  EXPECT_TRUE(log.Contains(kHandPoolEmpty));
  hand().CardDrawn(C(500, CardType::Attack));
  hand().CardDrawnFromBottom(C(501, CardType::Attack));
  hand().CardDrawnInstantly(C(502, CardType::Attack));
  hand().FavorCardReceived(*parts.hands[1]->AddCardToHand(C(503, CardType::Skip)));
  // A defuse with no view left for the bomb to hide: the panel does not open.
  hand().BombResulted(C(1, CardType::Defuse), 20, Countdown{5, 0});
  bombs[0]->resultDone();
  Settle(4);
  EXPECT_EQ(bombPanel->opened, 0);
  EXPECT_LE(hand().CardCount(), pool);
  // An opponent asked for more backs than its pool holds.
  parts.hands[2]->ChangeCards(40, true);
  Settle(1);
  EXPECT_EQ(parts.hands[2]->CardCount(), 12);
}

TEST_F(LocalHand, ADefuseFliesAtOnceAndTheBombPanelOpensAfterThePresentation) {
  Deal({C(1, CardType::Defuse), C(2, CardType::Skip)});
  hand().CardDrawn(C(3, CardType::Bomb));
  Settle(1);
  ASSERT_EQ(bombs[0]->received, ViewOf(3));
  hand().StartDefusing();
  EXPECT_TRUE(hand().Defusing);
  EXPECT_TRUE(hand().defuseHint->activeSelf());
  DragTo(*ViewOf(1), OutsideDiscardArea());
  ASSERT_EQ(plays->sent.size(), 1u);
  EXPECT_EQ(plays->sent[0].what, "defuse");

  hand().BombResulted(C(1, CardType::Defuse), 17, Countdown{4, 0});
  EXPECT_FALSE(hand().Defusing);
  EXPECT_EQ(hand().PlayingCard(), nullptr);
  EXPECT_EQ(bombPanel->opened, 0);
  Settle(1);
  EXPECT_EQ(ViewOf(1), nullptr);
  bombs[0]->resultDone();
  EXPECT_EQ(bombPanel->opened, 1);
  EXPECT_EQ(bombPanel->remaining, 17);
  EXPECT_EQ(bombPanel->bomb, &ViewOf(3)->CardPosition());
  hand().BombPlaced();
  EXPECT_EQ(bombPanel->folds, 1);
  EXPECT_FALSE(ViewOf(3)->gameObject().activeSelf());
}

TEST_F(LocalHand, AfterARestoreTheBombToPlaceIsMadeUpWithoutAnId) {
  Deal({C(2, CardType::Skip)});
  hand().BombResulted(C(1, CardType::Defuse), 9, std::nullopt);
  bombs[0]->resultDone();
  ASSERT_EQ(bombPanel->opened, 1);
  ASSERT_NE(hand().lastAddedCard, nullptr);
  EXPECT_EQ(hand().lastAddedCard->Card().Type, CardType::Bomb);
  EXPECT_FALSE(hand().lastAddedCard->Card().Id);
  // The next snapshot, which holds no bomb, takes it out again.
  hand().ChangeCards({C(2, CardType::Skip)});
  EXPECT_EQ(Ids(), (std::vector<int32_t>{2}));
}

TEST_F(LocalHand, WithoutADefuseTheCantDefuseButtonSkips) {
  Deal({C(2, CardType::Skip)});
  Settle(0.1);
  hand().StartDefusing();
  EXPECT_FALSE(hand().defuseHint->activeSelf());
  ASSERT_TRUE(hand().CantDefuseButton->gameObject().activeSelf());
  hand().CantDefuseButton->onClick().Invoke();
  EXPECT_EQ(plays->skips, 1);
  EXPECT_FALSE(hand().CantDefuseButton->gameObject().activeSelf());
}

TEST_F(LocalHand, NoticeTimings) {
  eng::ui::Text& text = *hand().invalidActionNotice;
  hand().ShowInvalidActionNotice("a", false);
  Settle(0.9);
  EXPECT_FLOAT_EQ(text.color().a, 1);
  Settle(0.8);
  EXPECT_FLOAT_EQ(text.color().a, 0);
  // A permanent notice stays until a fade is asked for; a second request restarts nothing.
  hand().ShowInvalidActionNotice("b", true);
  Settle(3);
  EXPECT_FLOAT_EQ(text.color().a, 1);
  hand().FadeNoticeIfHeld();
  Settle(1.2);
  hand().FadeNoticeIfHeld();
  Settle(0.5);
  EXPECT_FLOAT_EQ(text.color().a, 0);
}

TEST_F(LocalHand, DraggingOffTurnHoldsTheNoticeUntilTheRelease) {
  Deal(Plain(1));
  driver->myTurn = false;
  eng::ui::Vec2 from = PressPointOf(View(0));
  events->PointerDown(0, from);
  Frame();
  events->PointerMove(0, from + eng::ui::Vec2{0, 60});
  Settle(3);
  EXPECT_EQ(hand().invalidActionNotice->text(), Names::NotYourTurn());
  EXPECT_FLOAT_EQ(hand().invalidActionNotice->color().a, 1);
  events->PointerUp(0, from + eng::ui::Vec2{0, 60});
  Settle(1.7);
  EXPECT_FLOAT_EQ(hand().invalidActionNotice->color().a, 0);
}

TEST_F(LocalHand, TapLiftsACardAndTheNextPressPutsItBack) {
  Deal({C(1, CardType::Skip), C(2, CardType::Attack), C(3, CardType::Favor)});
  PlayerCardHolder* first = ViewOf(2);
  float slot = first->cardPositionOriginalAnchoredPosition.y;
  float before = ScreenOf(*first).y;
  TapOn(*first);
  Settle(0.2);
  EXPECT_EQ(hand().TappedCard(), first);
  EXPECT_NEAR(ScreenOf(*first).y, before + 100, 0.5);
  EXPECT_FLOAT_EQ(first->CardPosition().eulerAngles().z, 0);
  EXPECT_TRUE(parts.cardInfoBox->IsVisible());
  // The same card again only puts it back.
  TapOn(*first);
  Settle(0.3);
  EXPECT_EQ(hand().TappedCard(), nullptr);
  EXPECT_FALSE(parts.cardInfoBox->IsVisible());
  // Another card: the first goes back, the second rises.
  TapOn(*first);
  Settle(0.2);
  PlayerCardHolder* second = ViewOf(1);
  TapOn(*second);
  Settle(0.3);
  EXPECT_EQ(hand().TappedCard(), second);
  EXPECT_NEAR(first->CardPosition().anchoredPosition().y, slot, 0.5);
}

TEST_F(LocalHand, TheFirstMovementDecidesBetweenDragAndSwipe) {
  struct Case {
    eng::ui::Vec2 move;
    bool tutorial;
    bool drags, swipes;
  };
  const Case cases[] = {
      {{10, 30}, false, true, false},
      {{30, 10}, false, false, true},
      {{25, 25}, false, false, true},
      {{30, 10}, true, true, false},
  };
  for (const Case& c : cases) {
    Deal(Plain(1));
    hand().IsTutorial = c.tutorial;
    eng::ui::Vec2 from = PressPointOf(View(0));
    events->PointerDown(0, from);
    Frame();
    events->PointerMove(0, from + c.move);
    Frame();
    EXPECT_EQ(hand().DraggingCard(), c.drags) << c.move.x << "," << c.move.y;
    EXPECT_EQ(hand().Swiping(), c.swipes) << c.move.x << "," << c.move.y;
    events->PointerUp(0, from + c.move);
    Settle(1);
  }
}

TEST_F(LocalHand, ASwipePastTheBoundarySpringsBack) {
  Deal(Plain(8));
  eng::ui::RectTransform& cards = *hand().HandOfCards();
  eng::ui::Vec2 from = PressPointOf(View(3));
  events->PointerDown(0, from);
  Frame();
  for (int i = 1; i <= 10; ++i) {
    events->PointerMove(0, from + eng::ui::Vec2{-40.0f * i, 0});
    Frame();
  }
  EXPECT_NE(cards.localEulerAngles().z, 0);
  EXPECT_NE(hand().BoundaryAmount(), 0);
  events->PointerUp(0, from + eng::ui::Vec2{-400, 0});
  Settle(1);
  EXPECT_NEAR(hand().BoundaryAmount(), 0, 1e-3);
}

}  // namespace
}  // namespace brimble

namespace brimble {
namespace {

using LocalDraws = LocalHandFixture;

TEST_F(LocalDraws, ADrawnCardFlipsInAndJoinsTheFanWhenItLands) {
  Deal({Make(CardType::Skip, 1), Make(CardType::Skip, 2)});
  hand().CardDrawn(Make(CardType::Attack, 3));
  PlayerCardHolder* drawn = ViewOf(3);
  ASSERT_NE(drawn, nullptr);
  EXPECT_FALSE(drawn->AllowRotation);
  Settle(0.2);
  EXPECT_EQ(drawn->CardTexture(), Face(CardType::Attack));
  Settle(1);
  EXPECT_TRUE(drawn->AllowRotation);
  EXPECT_EQ(audio->played.back(), MatchSound::CardPlace);
  EXPECT_NEAR(drawn->CardPosition().anchoredPosition().y,
              drawn->cardPositionOriginalAnchoredPosition.y, 0.5);
}

TEST_F(LocalDraws, ADrawnBombGoesToTheBombPresentationAndLeavesOnTheReveal) {
  eng::LogCapture log;
  Deal({Make(CardType::Skip, 1)});
  Card bomb = Make(CardType::Bomb, 2);
  bomb.Hidden = true;
  hand().CardDrawn(bomb);
  EXPECT_TRUE(log.Contains(kCardCannotBeHidden));
  Settle(1);
  ASSERT_EQ(bombs[0]->received, ViewOf(2));
  EXPECT_EQ(audio->played.back(), MatchSound::Shock);
  EXPECT_FALSE(ViewOf(2)->AllowRotation);
  bombs[0]->reveal();
  EXPECT_EQ(ViewOf(2), nullptr);
}

TEST_F(LocalDraws, ADrawClosesAnOpenTargetingPanelAndTheNextGestureEndsTheChoice) {
  Deal({Make(CardType::TargetedAttack, 1)});
  for (int k = 1; k < 4; ++k) parts.hands[static_cast<size_t>(k)]->ChangeCards(2, false);
  PlayerCardHolder* card = ViewOf(1);
  DragTo(*card, InDiscardArea());
  ASSERT_TRUE(parts.targettingPanel->IsOpen());
  ASSERT_EQ(hand().TouchedCard(), card);
  hand().CardDrawn(Make(CardType::Skip, 2));
  EXPECT_FALSE(parts.targettingPanel->IsOpen());
  EXPECT_EQ(hand().TouchedCard(), card);
  EXPECT_TRUE(plays->sent.empty());
  // No new drag starts meanwhile; the end of the next gesture runs the rules again for the
  // waiting card, which the draw's re-layout has put back in its slot, so it stays there.
  Settle(1);
  eng::ui::Vec2 at = PressPointOf(*ViewOf(2));
  events->PointerDown(0, at);
  Frame();
  events->PointerMove(0, at + eng::ui::Vec2{0, 60});
  Frame();
  EXPECT_FALSE(hand().DraggingCard());
  events->PointerUp(0, at + eng::ui::Vec2{0, 60});
  Frame();
  EXPECT_FALSE(parts.targettingPanel->IsOpen());
  EXPECT_EQ(hand().TouchedCard(), nullptr);
  EXPECT_TRUE(plays->sent.empty());
}

}  // namespace
}  // namespace brimble

namespace brimble {
namespace {

using LocalSwipes = LocalHandFixture;

TEST_F(LocalSwipes, AFlingOneWayIsCappedAndTheOtherWayIsNot) {
  // A wide fan, so the hand may turn a little before its first card reaches the edge.
  hand().minimumCardRotationDifference = 3;
  std::vector<Card> cards;
  for (int i = 1; i <= 16; ++i) cards.push_back(Make(CardType::Skip, i));
  Deal(cards);
  hand().ReOrderCards(true);
  Settle(1);
  float room = hand().PositiveMaximum();
  ASSERT_GT(room, 1);
  eng::ui::RectTransform& cards_ = *hand().HandOfCards();
  struct Case {
    float step;  // finger movement per frame along x
    bool capped;
  };
  for (const Case& c : {Case{-21, true}, Case{21, false}}) {
    cards_.SetLocalRotationZ(0);
    eng::ui::Vec2 from = PressPointOf(View(8));
    events->PointerDown(0, from);
    Frame();
    events->PointerMove(0, from + eng::ui::Vec2{c.step, 0});
    Frame();
    events->PointerMove(0, from + eng::ui::Vec2{c.step * 1.3f, 0});
    Frame();
    float released = cards_.localEulerAngles().z;
    ASSERT_LT(std::fabs(released), room);
    events->PointerUp(0, from + eng::ui::Vec2{c.step * 1.3f, 0});
    float furthest = released;
    for (int i = 0; i < 120; ++i) {
      Frame();
      float z = cards_.localEulerAngles().z;
      if (std::fabs(z - released) > std::fabs(furthest - released)) furthest = z;
    }
    if (c.capped) {
      EXPECT_NEAR(furthest - released, 1.5f, 1e-3);
    } else {
      EXPECT_LT(furthest - released, -1.5f);
    }
    // Wherever the fling ends, the hand is back within its bounds.
    EXPECT_NEAR(hand().BoundaryAmount(), 0, 1e-3);
  }
}

}  // namespace
}  // namespace brimble
