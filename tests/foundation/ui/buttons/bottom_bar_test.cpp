/*
 * Runs the bottom bar of a test menu frame by frame and checks which page it is on, which events
 * it raises and where its parts come to rest. A page change sets the page and raises its event at
 * once, while the strip, icons, separators and marker move over the following frames, so tests
 * settle the menu before measuring. The middle page, 2, is the start page and the strip's zero
 * position. The last test uses an analytics run to check that opening the shop is reported.
 */
#include "foundation/ui/buttons/bottom_bar_behaviour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/storage/memory_key_value_store.h"
#include "foundation/services/analytics/analytics_run.h"
#include "foundation/ui/buttons/menu_fixture.h"
#include "platform/analytics/recording_sink.h"

namespace brimble {
namespace {

using eng::ui::RectTransform;
using eng::ui::Vec3;
using testing::Menu;

// The bar of the menu, with a listener per feature page that acts on its own index only.
class BottomBarTest : public ::testing::Test {
 protected:
  BottomBarTest() {
    // Page 2 is left out, so four listeners exist and one change adds its value to raised four
    // times. acted gets an entry only where a listener's own index was asked for.
    for (int page : {0, 1, 3, 4})
      bar().OnPageChanged.AddListener([this, page](int p) {
        raised.push_back(p);
        if (p == page) acted.push_back(page);
      });
  }
  BottomBarBehaviour& bar() { return *menu.parts.bar; }
  Vec3 Local(eng::Component* c) const {
    return RectTransform::Of(c->gameObject())->localPosition();
  }
  Vec3 LocalOf(RectTransform* r) const { return r->localPosition(); }
  // Separator j stands between icons j and j + 1, so there is one fewer than there are pages.
  float SeparatorAlpha(int j) { return bar().SpacesOrderLeftToRight[j]->image()->color().a; }

  eng::Engine engine;
  Menu menu{engine};
  std::vector<int> raised;  // every value, once per listener
  std::vector<int> acted;
};

TEST_F(BottomBarTest, StartsOnTheMiddlePageWithoutAnEventOrAMove) {
  menu.Frames(1);
  // The start page is chosen only after two frames, and until then the bar reports 0. A page asked
  // for in that gap must win over the start page, as the next test shows.
  EXPECT_EQ(bar().CurrentPage(), 0);  // not before the end of two frames
  menu.Frames(2);
  EXPECT_EQ(bar().CurrentPage(), 2);
  Icon* home = bar().IconsOrderLeftToRight[2].get();
  EXPECT_EQ(Local(home), (Vec3{0, bar().selectedIconPositionY, 0}));
  EXPECT_FLOAT_EQ(RectTransform::Of(home->gameObject())->localScale().x, bar().selectedIconScale);
  EXPECT_TRUE(raised.empty());
  EXPECT_EQ(menu.StripX(), 0);
}

TEST_F(BottomBarTest, APageAskedForBeforeTheStartPageShowsStays) {
  menu.Frames(1);
  bar().ChangePage(4);  // e.g. back from an event match while the menu is still settling
  menu.Frames(3);
  EXPECT_EQ(bar().CurrentPage(), 4);
  menu.Settle();
  // The strip moves one step per page away from the middle: page 4 lies two steps past page 2,
  // hence the factor of -2.
  EXPECT_NEAR(menu.StripX(), Menu::kPageStep * -2.0f, 0.5f);
}

TEST_F(BottomBarTest, ChangingPagesRaisesTheAskedIndexAndClampsThePage) {
  struct Case {
    int asked;
    bool raised;
    int page;
    std::vector<int> acted;
  };
  const std::vector<Case> cases = {
      {2, false, 2, {}},  // the current page: nothing raised
      {4, true, 4, {4}}, {1, true, 1, {1}}, {0, true, 0, {0}}, {-1, true, 0, {}},
      {0, false, 0, {}}, {9, true, 4, {}},  {3, true, 3, {3}},
  };
  menu.Start();
  for (const Case& c : cases) {
    raised.clear();
    acted.clear();
    bar().ChangePage(c.asked);
    EXPECT_EQ(raised, c.raised ? std::vector<int>(4, c.asked) : std::vector<int>{}) << c.asked;
    EXPECT_EQ(acted, c.acted) << c.asked;
    EXPECT_EQ(bar().CurrentPage(), c.page) << c.asked;
    menu.Settle();
    EXPECT_NEAR(menu.StripX(), Menu::kPageStep * static_cast<float>(2 - c.page), 0.5f);
  }
}

TEST_F(BottomBarTest, IconsSeparatorsMarkerAndHintFollowThePage) {
  menu.Start();
  // The order mixes long jumps with single steps in both directions, so icons have to cross the
  // selected page from either side.
  for (int page : {0, 3, 4, 1, 2}) {
    bar().ChangePage(page);
    menu.Settle();
    for (int j = 0; j < bar().pageCount; ++j) {
      Icon* icon = bar().IconsOrderLeftToRight[static_cast<size_t>(j)].get();
      Vec3 at = Local(icon);
      float scale = RectTransform::Of(icon->gameObject())->localScale().x;
      if (j == page) {
        Vec3 slot =
            LocalOf(bar().selectedBarPositionsOrderLeftToRight[static_cast<size_t>(j)].get());
        EXPECT_NEAR(at.x, slot.x, 1e-3) << page;
        EXPECT_NEAR(at.y, bar().selectedIconPositionY, 1e-3) << page;
        EXPECT_NEAR(scale, bar().selectedIconScale, 1e-4) << page;
      } else {
        // Icons before the selected page rest in their left slot and those after it in their right
        // slot, which leaves room for the enlarged one.
        RectTransform* slot = (j < page ? icon->leftPosition : icon->rightPosition).get();
        EXPECT_NEAR(at.x, LocalOf(slot).x, 1e-3) << page << " icon " << j;
        EXPECT_NEAR(scale, 1, 1e-4) << page << " icon " << j;
      }
    }
    for (int j = 0; j + 1 < bar().pageCount; ++j) {
      // The separators on both sides of the selected icon are hidden. For page 3 these are 2 and
      // 3, while 0 and 1 stay visible.
      bool beside = j == page || j == page - 1;
      EXPECT_FLOAT_EQ(SeparatorAlpha(j), beside ? 0 : 1) << page << " separator " << j;
      if (j != page) {
        Spaces* s = bar().SpacesOrderLeftToRight[static_cast<size_t>(j)].get();
        RectTransform* slot = (j < page ? s->leftPosition : s->rightPosition).get();
        EXPECT_NEAR(Local(s).x, LocalOf(slot).x, 1e-3) << page << " separator " << j;
      }
    }
    Vec3 markerSlot =
        LocalOf(bar().selectedBarPositionsOrderLeftToRight[static_cast<size_t>(page)].get());
    EXPECT_NEAR(bar().selectedBar->localPosition().x, markerSlot.x, 1e-3) << page;
    // The daily reward hint is hidden on page 0 and shown on the others.
    EXPECT_EQ(bar().dailyRewardHint->gameObject().activeSelf(), page != 0) << page;
  }
}

TEST_F(BottomBarTest, SeparatorsFadeWhateverTheTimeScale) {
  menu.Start();
  engine.clock().SetTimeScale(0);
  bar().ChangePage(4);
  menu.Frames(10);
  EXPECT_FLOAT_EQ(SeparatorAlpha(3), 0);
  // Separator 2 was hidden beside the start page, so its return shows that fading in also runs
  // while game time stands still.
  EXPECT_FLOAT_EQ(SeparatorAlpha(2), 1);
}

TEST_F(BottomBarTest, QuickChangesEndOnTheLastOne) {
  menu.Start();
  bar().ChangePage(4);
  // Three frames leave the first move unfinished, so the later changes must take over from parts
  // that are still in motion.
  menu.Frames(3);
  bar().ChangePage(3);
  bar().ChangePage(2);
  menu.Settle();
  EXPECT_EQ(menu.StripX(), 0);
  Icon* event = bar().IconsOrderLeftToRight[4].get();
  // Icon 4 was selected for a moment and must return fully to its right slot and normal scale.
  EXPECT_NEAR(Local(event).x, LocalOf(event->rightPosition.get()).x, 1e-3);
  EXPECT_NEAR(RectTransform::Of(event->gameObject())->localScale().x, 1, 1e-4);
}

TEST_F(BottomBarTest, TheMarkerFollowsADragTowardsTheNeighbour) {
  menu.Start();
  // Uneven slots, so that the pair of slots used shows.
  const float xs[] = {-400, -250, 0, 300, 420};
  for (int j = 0; j < 5; ++j) {
    RectTransform* slot = bar().selectedBarPositionsOrderLeftToRight[static_cast<size_t>(j)].get();
    slot->SetAnchoredPosition({xs[j], 0});
  }
  struct Case {
    int page;
    PageChangeDirection direction;
    float moved;  // for a tenth of a page
  };
  // The marker moves by the gap between two slots times 2.5 times the drag. For a drag of -0.1 to
  // the right on page 2, that is (0 - 300) * -0.25 = 75. An end page has no neighbour on the outer
  // side, so it uses the gap on its inner side.
  const std::vector<Case> cases = {
      {2, PageChangeDirection::right, (0 - 300) * -0.25f},    // slots 2 and 3
      {2, PageChangeDirection::left, (0 + 250) * -0.25f},     // slots 2 and 1
      {4, PageChangeDirection::right, (300 - 420) * -0.25f},  // the last page: slots 3 and 4
      {0, PageChangeDirection::left, (-250 + 400) * -0.25f},  // the first page: slots 1 and 0
      {1, PageChangeDirection::left, (-250 + 400) * -0.25f}, {2, PageChangeDirection::current, 0},
  };
  for (const Case& c : cases) {
    bar().ChangePage(c.page);
    menu.Settle();
    // The shift is measured from the settled position, so what is left of the page change does not
    // count towards it.
    float before = bar().selectedBar->localPosition().x;
    bar().MoveSelectedBar(c.direction, -0.1f);
    EXPECT_NEAR(bar().selectedBar->localPosition().x - before, c.moved, 1e-3) << c.page;
  }
}

TEST(BottomBarAnalyticsTest, OpeningTheShopIsReported) {
  eng::MemoryKeyValueStore store;
  ::platform::analytics::RecordingAnalyticsSink sink;
  testing::AnalyticsRun run(store, sink);
  run.facade().Initialize();
  // The sink has to confirm its initialization, and a frame has to pass, before page changes are
  // made; otherwise the counts below could miss events.
  ASSERT_TRUE(sink.CompleteGameAnalyticsInitialization());
  run.Frame();
  Menu menu(run.engine());
  menu.Start();
  auto shopChecks = [&] {
    // Reads the sink's lines again on each call, so the counts are running totals: 0 after page 1,
    // then 2 after both shop openings.
    auto lines = sink.Lines();
    return std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
      return l.find(R"("call":"design","name":"UI:ShopChecked")") != std::string::npos;
    });
  };
  menu.parts.bar->ChangePage(1);
  EXPECT_EQ(shopChecks(), 0);
  menu.parts.bar->ChangePage(0);
  menu.parts.bar->ChangePage(-1);  // clamped to the shop: reported again
  EXPECT_EQ(shopChecks(), 2);
}

}  // namespace
}  // namespace brimble
