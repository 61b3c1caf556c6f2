/*
 * Plays the part of a finger on the match table, with the local hand connected to fakes that
 * record what it asks for. The constructor creates the fakes and links them to the hand, then
 * SetUp runs the first frames. A test deals cards, finds a point where a card can be pressed, and
 * sends pointer events through the event system frame by frame. The hand's reactions are then read
 * from the fakes or from the card views.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "match/engine/card_identity.h"
#include "match/engine/match_view_fixture.h"
#include "match/engine/player_cards_manager.h"
#include "match/engine/targetting_panel.h"

namespace brimble::testing {

// What the local hand sent towards the server.
class FakePlays : public eng::Component, public HandPlayLink {
 public:
  // One call with the card it was about; a skipped defuse names no card and is counted apart.
  struct Sent {
    std::string what;
    int32_t cardId = 0;
    std::optional<int64_t> target;
  };
  std::vector<Sent> sent;
  int skips = 0;
  void PlayCard(int32_t id, std::optional<int64_t> target) override {
    sent.push_back({"play", id, target});
  }
  void GiveForFavor(int32_t id) override { sent.push_back({"give", id, std::nullopt}); }
  void Defuse(int32_t id) override { sent.push_back({"defuse", id, std::nullopt}); }
  void SkipDefuse() override { ++skips; }
};

class FakeFavorGiving : public eng::Component, public FavorGivingLink {
 public:
  bool shown = false;
  bool expectsCard = false;
  bool valid = false;
  int given = 0;
  int dragged = 0;
  bool IsShown() const override { return shown; }
  bool ShouldPlayerGiveCardForFavor() const override { return expectsCard; }
  void DraggingCard(eng::ui::Vec3) override { ++dragged; }
  bool ValidToGive() const override { return valid; }
  void CardWasGivenAway() override { ++given; }
};

class FakePlaceBombPanel : public eng::Component, public PlaceBombPanelLink {
 public:
  int opened = 0;
  int folds = 0;
  eng::ui::RectTransform* bomb = nullptr;
  // Stays -1 until the panel is first opened.
  int32_t remaining = -1;
  std::optional<Countdown> window;
  void OpenPlaceBombPanel(int32_t r, eng::ui::RectTransform& b,
                          std::optional<Countdown> w) override {
    ++opened;
    remaining = r;
    bomb = &b;
    window = w;
  }
  void DeckFoldAnimation() override { ++folds; }
};

// The match table with the local hand wired to fakes, and helpers that deal cards and touch
// the screen like a finger.
class LocalHandFixture : public MatchViewFixture {
 protected:
  LocalHandFixture() {
    eng::Engine::ConstructionScope scope(engine);
    eng::GameObject* fakes = engine.CreateObject("HandFakes");
    plays = fakes->AddComponent<FakePlays>();
    favorGiving = fakes->AddComponent<FakeFavorGiving>();
    bombPanel = fakes->AddComponent<FakePlaceBombPanel>();
    hand().playLink = plays;
    hand().favorGiving = favorGiving;
    hand().bombPanel = bombPanel;
    hand().gamePlayManager = driver;
    // Known ids let a test tell seats apart in a sent target: seat 1 is 101.
    for (int k = 0; k < 4; ++k) {
      parts.seats[static_cast<size_t>(k)]->Id = 100 + k;
    }
  }
  void SetUp() override { engine.StepFrames(2); }

  PlayerCardsManager& hand() { return *parts.localHand; }
  PlayerCardHolder& View(size_t i) {
    // at() throws for an index beyond the hand instead of reading past it.
    return *static_cast<PlayerCardHolder*>(hand().ActiveCardHolders().at(i));
  }
  PlayerCardHolder* ViewOf(int32_t id) {
    for (CardHolder* v : hand().ActiveCardHolders())
      if (v->Card().Id == id) return static_cast<PlayerCardHolder*>(v);
    return nullptr;
  }
  std::vector<int32_t> Ids() {
    std::vector<int32_t> ids;
    // A card without an id is listed as -1, so the list keeps one entry per card.
    for (CardHolder* v : hand().ActiveCardHolders()) ids.push_back(v->Card().Id.value_or(-1));
    return ids;
  }
  // Deals the hand from a server list and lets it settle.
  void Deal(const std::vector<Card>& cards) {
    hand().ChangeCards(cards);
    Settle(1);
  }

  eng::ui::Vec2 ScreenOf(CardHolder& view) { return view.CardPosition().position().xy(); }
  // A point where a press lands on `view` and not on a neighbour that overlaps it.
  eng::ui::Vec2 PressPointOf(CardHolder& view) {
    eng::ui::RectTransform& cp = view.CardPosition();
    eng::ui::Rect r = cp.rect();
    // Fractions count from the lower left corner, so the search starts high on the middle of the
    // card and ends near its edges; in a tight fan a narrow strip around 0.08 may be all that
    // shows.
    for (float fy : {0.8f, 0.6f, 0.4f, 0.2f}) {
      for (float fx : {0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.08f, 0.92f}) {
        eng::ui::Vec2 p = cp.TransformPoint({r.x + r.width * fx, r.y + r.height * fy, 0}).xy();
        // Climbs from the topmost hit to its parents; the picture is accepted as well as the
        // holder, since it can be lifted out of its slot.
        for (eng::GameObject* o = events->RaycastTop(p); o; o = o->parent())
          if (o == &view.gameObject() || o == &cp.gameObject()) return p;
      }
    }
    ADD_FAILURE() << "no point of the card is uncovered";
    return ScreenOf(view);
  }
  eng::ui::Vec2 InDiscardArea() { return parts.discardArea->WorldRect().center(); }
  eng::ui::Vec2 OutsideDiscardArea() { return {540, 2300}; }

  void Frame() { engine.Step(1.0 / 60); }
  // A finger that presses on `view`, first moves by `firstMove` (which decides the gesture),
  // then to `to`, waits there for the card to catch up and lifts.
  void Drag(CardHolder& view, eng::ui::Vec2 firstMove, std::optional<eng::ui::Vec2> to) {
    eng::ui::Vec2 from = PressPointOf(view);
    events->PointerDown(0, from);
    Frame();
    // The first move gets a frame of its own, so the gesture is decided by its direction before
    // the finger goes on to the target.
    events->PointerMove(0, from + firstMove);
    Frame();
    eng::ui::Vec2 end = to.value_or(from + firstMove);
    events->PointerMove(0, end);
    // Twelve frames are 0.2 s at the step that Frame takes.
    for (int i = 0; i < 12; ++i) Frame();
    events->PointerUp(0, end);
    Frame();
  }
  void DragTo(CardHolder& view, eng::ui::Vec2 to) { Drag(view, {0, 60}, to); }
  void TapOn(CardHolder& view) {
    eng::ui::Vec2 at = PressPointOf(view);
    events->PointerDown(0, at);
    Frame();
    events->PointerUp(0, at);
    Frame();
  }

  FakePlays* plays = nullptr;
  FakeFavorGiving* favorGiving = nullptr;
  FakePlaceBombPanel* bombPanel = nullptr;
};

}  // namespace brimble::testing
