/*
 * Checks the draw and discard piles of a built table, partly through pointer events and partly by
 * calling the piles directly. A drag enters through the event system, the draw pile asks the fake
 * driver for a card, and the tests read the driver's count, the notices and the position of the
 * stack. The discard tests follow which image is shown and which card type is remembered. The last
 * two fixtures rebuild the table with other table types to compare the piles' images.
 */
#include <gtest/gtest.h>

#include <map>

#include "foundation/ui/names.h"
#include "match/engine/discard_pile.h"
#include "match/engine/draw_pile.h"
#include "match/engine/match_view_fixture.h"

namespace brimble {
namespace {

using testing::MatchViewFixture;

class Piles : public MatchViewFixture {
 protected:
  DrawPile& draw() { return *parts.drawPile; }
  DiscardPile& discard() { return *parts.discardPile; }
  eng::ui::Vec2 PileOnScreen() { return draw().Rect().position().xy(); }
  // Inside the draw area (the bottom of the screen) and outside it.
  eng::ui::Vec2 InDrawArea() { return {540, 300}; }
  eng::ui::Vec2 OutsideDrawArea() { return {540, 2000}; }

  // Presses on the pile, moves 60 units down, jumps to the target and releases, with one frame
  // after each event so that the views can react in between. The start is read first because the
  // stack moves during the drag.
  void DragPile(eng::ui::Vec2 to) {
    eng::ui::Vec2 from = PileOnScreen();
    events->PointerDown(0, from);
    engine.Step(1.0 / 60);
    events->PointerMove(0, from + eng::ui::Vec2{0, -60});
    engine.Step(1.0 / 60);
    events->PointerMove(0, to);
    engine.Step(1.0 / 60);
    events->PointerUp(0, to);
    engine.Step(1.0 / 60);
  }
  // Follows the order of cards, whose first entries are the ones hidden as the pile runs low.
  std::vector<bool> Shown() {
    std::vector<bool> shown;
    for (auto* card : draw().cards) shown.push_back(card->gameObject().activeSelf());
    return shown;
  }
};

TEST_F(Piles, DrawPileShowsTheLastCardsForTheCount) {
  struct Case {
    int count;
    std::vector<bool> shown;
  };
  // Five card images stand for the whole pile. From five cards up all of them show; below that the
  // first 5 - count are hidden, so a count of 3 leaves indexes 2 to 4.
  const Case cases[] = {{50, {true, true, true, true, true}},
                        {5, {true, true, true, true, true}},
                        {3, {false, false, true, true, true}},
                        {1, {false, false, false, false, true}},
                        {0, {false, false, false, false, false}}};
  for (const Case& c : cases) {
    draw().SetRemainingCardCount(c.count);
    EXPECT_EQ(Shown(), c.shown) << c.count;
  }
  draw().SetRemainingCardCount(3);
  // With three cards left the top one is the first image still shown, at index 5 - 3 = 2.
  EXPECT_EQ(draw().TopCard(), draw().cards[2]);
  EXPECT_EQ(draw().GetLastCard(), draw().cards[2]);
  draw().SetRemainingCardCount(0);
  EXPECT_EQ(draw().TopCard(), nullptr);
  // On an empty pile this falls back to the last image where TopCard gives null, so callers of the
  // two must expect different results.
  EXPECT_EQ(draw().GetLastCard(), draw().cards.back());
  EXPECT_EQ(draw().CardDrawn(), draw().cards.front()->position().xy());
}

TEST_F(Piles, ReleasingOverTheDrawAreaAsksOnceAndTheStackComesBack) {
  engine.StepFrames(2);
  // Taken before the first drag, as the place each return is measured against.
  eng::ui::Vec3 home = draw().cards[0]->position();
  DragPile(InDrawArea());
  EXPECT_EQ(driver->drawRequests, 1);
  EXPECT_EQ(audio->played.front(), MatchSound::CardDraw);
  // The fake driver has already reported success by now, so an accepted request does not end the
  // wait by itself. The time-out or the card's arrival does.
  EXPECT_TRUE(draw().WaitingForAnswer());
  EXPECT_EQ(notice->fades, 1);
  // No answer within 2 s: the stack goes home and the pile can be dragged again.
  Settle(2.2);
  EXPECT_FALSE(draw().WaitingForAnswer());
  EXPECT_NEAR(draw().cards[0]->position().y, home.y, 0.01);
  DragPile(InDrawArea());
  EXPECT_EQ(driver->drawRequests, 2);
  // The card's arrival ends the wait at once.
  EXPECT_TRUE(draw().WaitingForAnswer());
  // No frame is stepped after this call, so the checks below show that the stack is put back
  // within it and not by an animation.
  draw().CardDrawn();
  EXPECT_FALSE(draw().WaitingForAnswer());
  EXPECT_NEAR(draw().cards[0]->position().y, home.y, 0.01);
}

TEST_F(Piles, ReleasingElsewhereOrOffTurnAsksNothing) {
  engine.StepFrames(2);
  eng::ui::Vec3 home = draw().cards[0]->position();
  DragPile(OutsideDrawArea());
  EXPECT_EQ(driver->drawRequests, 0);
  EXPECT_FALSE(draw().WaitingForAnswer());
  // Half a second is 31 frames, enough for the stack to glide home.
  Settle(0.5);
  EXPECT_NEAR(draw().cards[0]->position().y, home.y, 0.01);

  driver->myTurn = false;
  DragPile(InDrawArea());
  EXPECT_EQ(driver->drawRequests, 0);
  // Exactly one notice also shows that the earlier drag to the wrong place raised none.
  ASSERT_EQ(notice->shown.size(), 1u);
  EXPECT_EQ(notice->shown[0], Names::NotYourTurn());
  // Off turn the drag does not take hold of a card at all.
  EXPECT_EQ(draw().MovingCard(), nullptr);

  // A refused request puts the stack back at once, without waiting for the time-out.
  driver->myTurn = true;
  driver->refuse = true;
  DragPile(InDrawArea());
  // Well short of the 2 s time-out, so a stack that is home by now was sent back by the refusal.
  Settle(0.5);
  EXPECT_NEAR(draw().cards[0]->position().y, home.y, 0.01);
}

TEST_F(Piles, ATapLetsGoOfThePileForTheNextFinger) {
  engine.StepFrames(2);
  // Down and up at one point with no move between them make a tap, which must not leave the pile
  // tied to finger 0.
  events->PointerDown(0, PileOnScreen());
  events->PointerUp(0, PileOnScreen());
  engine.Step(1.0 / 60);
  // Another finger drags it now.
  eng::ui::Vec2 from = PileOnScreen();
  // Uses a different pointer id; the request is made only if the pile accepts the new finger.
  events->PointerDown(1, from);
  events->PointerMove(1, from + eng::ui::Vec2{0, -60});
  events->PointerMove(1, InDrawArea());
  events->PointerUp(1, InDrawArea());
  EXPECT_EQ(driver->drawRequests, 1);
}

TEST_F(Piles, DiscardPileShowsOneCardAndRemembersItsType) {
  discard().ShowImage(CardType::Attack, std::nullopt);
  ASSERT_TRUE(discard().Last());
  EXPECT_EQ(discard().Last()->Type, CardType::Attack);
  EXPECT_EQ(discard().Last()->Texture, Face(CardType::Attack));
  eng::ui::RawImage* first = discard().ActiveCardImageHolders()[0];
  // Child 0 is the overlay for a copied picture and stays off for ordinary cards.
  EXPECT_FALSE(first->gameObject().GetChild(0)->activeSelf());

  // A copy that copied something shows the copy face with the copied picture over it.
  discard().ShowImage(CardType::Copy, CardType::Skip);
  ASSERT_EQ(discard().ActiveCardImageHolders().size(), 1u);
  eng::ui::RawImage* top = discard().ActiveCardImageHolders()[0];
  EXPECT_EQ(top->texture(), Face(CardType::Copied));
  EXPECT_TRUE(top->gameObject().GetChild(0)->activeSelf());
  EXPECT_EQ(top->gameObject().GetChild(0)->GetComponent<eng::ui::RawImage>()->texture(),
            Face(CardType::Skip));
  // The remembered type stays Copy although the picture drawn is the Copied face, so the two must
  // not be taken for each other.
  EXPECT_EQ(discard().Last()->Type, CardType::Copy);

  // A played card lands on an image not shown now, the others go.
  eng::ui::RawImage* spot = discard().GetRandomCardImageHolder();
  // The picture is set before the image is handed over. No type is passed, yet the pile remembers
  // Defuse, so it works the type out from the texture.
  spot->SetTexture(Face(CardType::Defuse));
  discard().ShowImage(*spot);
  EXPECT_EQ(discard().ActiveCardImageHolders(), std::vector<eng::ui::RawImage*>{spot});
  EXPECT_EQ(discard().Last()->Type, CardType::Defuse);
  int shown = 0;
  for (eng::ui::RawImage* image : discard().inactiveCardImageHolders)
    shown += image->gameObject().activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 0);
  // Last among its siblings, so it is drawn over the other images.
  EXPECT_EQ(spot->gameObject().siblingIndex(), spot->gameObject().parent()->childCount() - 1);
}

TEST_F(Piles, LandingSpotsAreTheImagesNotShownEachAsLikely) {
  discard().ShowImage(CardType::Skip, std::nullopt);
  eng::ui::RawImage* shown = discard().ActiveCardImageHolders()[0];
  std::map<eng::ui::RawImage*, int> hits;
  // The spots are only asked for and not shown, so the same image stays excluded through all 600
  // calls.
  for (int i = 0; i < 600; ++i) ++hits[discard().GetRandomCardImageHolder()];
  EXPECT_EQ(hits.count(shown), 0u);
  ASSERT_EQ(hits.size(), 2u);
  // Two free images share 600 calls, about 300 each. Chance alone spreads this by about 12, so 60
  // leaves ample room.
  for (auto& [image, n] : hits) EXPECT_NEAR(n, 300, 60);
}

class EventTablePiles : public MatchViewFixture {
 protected:
  // The default argument gives the class the default constructor that TEST_F needs, while the
  // derived fixture can pass another table.
  explicit EventTablePiles(TableType table = TableType::Event) : MatchViewFixture(12, table) {}
};
class RoyalTablePiles : public EventTablePiles {
 protected:
  RoyalTablePiles() : EventTablePiles(TableType::Royal) {}
};

TEST_F(EventTablePiles, PilesTakeTheEventLook) {
  engine.StepFrames(1);
  // Despite the field's name, it is the Event table that uses this image; the Royal test below
  // expects it not to be used.
  EXPECT_EQ(parts.drawPile->drawPileImage->sprite(), parts.drawPile->royalTableImageForDrawPile);
  EXPECT_EQ(parts.discardPile->discardPileImages[0]->sprite(),
            parts.discardPile->royalTableImageForDiscardPile);
}

TEST_F(RoyalTablePiles, PilesKeepTheirLook) {
  engine.StepFrames(1);
  EXPECT_NE(parts.drawPile->drawPileImage->sprite(), parts.drawPile->royalTableImageForDrawPile);
  EXPECT_NE(parts.discardPile->discardPileImages[0]->sprite(),
            parts.discardPile->royalTableImageForDiscardPile);
}

}  // namespace
}  // namespace brimble
