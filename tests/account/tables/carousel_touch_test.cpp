/*
 * Plays a finger on the table carousel through the event system and a canvas rather than calling
 * the page's drag handlers. Load shows the page, applies three tables and records the cards that
 * the page reports as tapped. Swipe then sends press, moves and release with a frame after each,
 * so the row's position and the recorded taps show whether a gesture was taken as a drag or as a
 * tap.
 */
#include <vector>

#include "account/tables/tables_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace brimble::testing {
namespace {

// The carousel on a real canvas: fingers reach it through the event system.
class CarouselTouchTest : public LobbyFixture {
 protected:
  void SetUp() override {
    LobbyFixture::SetUp();
    eng::Engine::ConstructionScope building(engine);
    events = engine.CreateObject("events")->AddComponent<eng::ui::EventSystem>();
    events->SetScreen(eng::ui::ScreenInfo::Full(1080, 2520));
    eng::GameObject* root = engine.CreateObject("canvas");
    eng::ui::RectTransform::Of(*root);
    canvas = root->AddComponent<eng::ui::Canvas>();
    canvas->Refresh();
    view = BuildTablesView(*root, nullptr, PopupStyle{}, MakeTextures(), data);
    view.page->releaseAnimation = {0.2f, eng::EaseType::Linear};
  }

  void Load() {
    view.page->gameObject().SetActive(true);
    view.page->GetTables(ThreeTables());
    canvas->ForceUpdateLayout();
    view.page->OnTableClicked = [this](Table& t) { tapped.push_back(&t); };
    Frame();
  }
  // A finger from `from` moved by `by` in ten steps, screen pixels.
  void Swipe(eng::ui::Vec2 from, float by) {
    events->PointerDown(0, from);
    Frame();
    for (int i = 1; i <= 10; ++i) {
      events->PointerMove(0, {from.x + by * static_cast<float>(i) / 10, from.y});
      Frame();
    }
    events->PointerUp(0, {from.x + by, from.y});
    Frame();
  }

  eng::ui::EventSystem* events = nullptr;
  eng::ui::Canvas* canvas = nullptr;
  TablesViewParts view;
  std::vector<const Table*> tapped;
};

TEST_F(CarouselTouchTest, ASwipeThatStartsOnACardTurnsTheCarouselWithoutChoosingTheCard) {
  Load();
  const eng::ui::Vec2 middle{540, 1300};
  ASSERT_EQ(events->RaycastTop(middle)->GetComponentInParent<Table>(), view.cards[0]);
  // The finger goes from x 540 to 240 in steps of 30 pixels, and one swipe must move the row by
  // one table width, from table 0 to -1.
  Swipe(middle, -300);
  // Outlasts the release animation of 0.2 seconds, so the row has settled before it is measured.
  Run(0.3);
  EXPECT_EQ(view.page->currentTable, -1);
  EXPECT_NEAR(view.page->tableRow->anchoredPosition().x, -view.page->TableSize(), 1e-3);
  EXPECT_TRUE(tapped.empty());

  // A tap on the card now in the middle chooses it.
  events->PointerDown(0, middle);
  events->PointerUp(0, middle);
  EXPECT_EQ(tapped, std::vector<const Table*>{view.cards[1]});
}

}  // namespace
}  // namespace brimble::testing
