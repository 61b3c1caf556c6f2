/*
 * Tests swiping between the pages of the main menu. Touches go through the event system to the
 * pager, which settles on turning pages, scrolling the list or ignoring the finger; the strip, the
 * marker and the top bar then follow. Results are read while the finger is still down and again
 * once the release has settled. Expected positions follow from the 1250 between pages and the
 * scroll range of 5170, with the strip at 0 on page 2, the start page.
 */
#include "foundation/ui/buttons/two_direction_scroll.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ui_tree.h"
#include "foundation/ui/buttons/menu_fixture.h"

namespace brimble {
namespace {

using eng::ui::Vec2;
using testing::Menu;

struct DragCase {
  const char* label;
  Vec2 start;
  std::vector<Vec2> moves;  // from the start, one frame each
  float threshold;          // movingStartThreshold
  bool stripMoves;          // while the finger is down
  bool listMoves;
  int page;  // after the release
};

TEST(PagerTest, EachDragTurnsThePageScrollsTheListOrDoesNothing) {
  // A page turns past 2 % of this range, 103.4 units: 0.021 of it is 108.57 and turns, 0.01 is
  // 51.7 and slides back.
  const float range = Menu::kScrollRange;
  // The first move settles the drag. In the first case 15 across and 10 up stay under the
  // threshold of 20, so the 300 that follows moves nothing. The steep drag off the list moves the
  // strip by its 40 sideways, too little to turn the page.
  const std::vector<DragCase> cases = {
      {"barely moved, then far", Menu::kBackground, {{15, 10}, {300, 10}}, 20, false, false, 2},
      {"steep on the list", Menu::kListRow, {{0, 15}, {0, 100}, {0, 200}}, 5, false, true, 2},
      {"flat on the list", Menu::kListRow, {{-15, 0}, {-200, 10}, {-400, 20}}, 5, true, false, 3},
      {"steep off the list turns pages",
       Menu::kBackground,
       {{5, 20}, {40, 300}},
       5,
       true,
       false,
       2},
      {"flat to the right", Menu::kBackground, {{20, 0}, {400, 0}}, 5, true, false, 1},
      {"1 % of the range slides back",
       Menu::kBackground,
       {{20, 0}, {0.01f * range, 0}},
       5,
       true,
       false,
       2},
      {"just past 2 % to the right",
       Menu::kBackground,
       {{20, 0}, {0.021f * range, 0}},
       5,
       true,
       false,
       1},
      {"just past 2 % to the left",
       Menu::kBackground,
       {{-20, 0}, {-0.021f * range, 0}},
       5,
       true,
       false,
       3},
      {"from a button", Menu::kPlay, {{-20, 0}, {-400, 0}}, 5, true, false, 3},
      {"from a list row's button", Menu::kListRow, {{-20, 0}, {-400, 0}}, 5, true, false, 3},
      {"pressed outside the strip", Menu::kBar, {{-20, 0}, {-400, 0}}, 5, false, false, 2},
  };
  for (const DragCase& c : cases) {
    eng::Engine engine;
    Menu menu(engine);
    menu.parts.pager->movingStartThreshold = c.threshold;
    int plays = 0, rows = 0;
    menu.parts.play->onClick().AddListener([&] { ++plays; });
    for (CustomButton* row : menu.parts.rows) row->onClick().AddListener([&] { ++rows; });
    menu.Start();
    ASSERT_EQ(menu.Page(), 2);
    // The list's resting position is remembered rather than taken to be 0; the strip can be
    // compared with 0 because it rests there on page 2.
    float listY = menu.ListY();

    // Drag leaves the finger down, so the next two checks see the drag itself and not the
    // animation after it.
    menu.Drag(c.start, c.moves);
    EXPECT_EQ(menu.StripX() != 0, c.stripMoves) << c.label;
    EXPECT_EQ(menu.ListY() != listY, c.listMoves) << c.label;
    menu.Release();
    menu.Settle();
    EXPECT_EQ(menu.Page(), c.page) << c.label;
    // Page 3 rests at 1250 * (2 - 3) = -1250 and page 1 at 1250.
    EXPECT_NEAR(menu.StripX(), Menu::kPageStep * static_cast<float>(2 - c.page), 0.5f) << c.label;
    EXPECT_EQ(plays + rows, 0) << c.label << ": a drag is not a click";
  }
}

TEST(PagerTest, ADragMovesTheStripOneToOneAndTheMarkerAlong) {
  eng::Engine engine;
  Menu menu(engine);
  menu.Start();
  float marker = menu.parts.bar->selectedBar->localPosition().x;
  menu.Drag(Menu::kBackground, {{-20, 0}, {-320, 0}});
  // The whole 320 from the press counts: the first 20, which decided the direction, are not lost.
  EXPECT_NEAR(menu.StripX(), -320, 1e-3);
  // A step to the left heads for the next page: the marker goes right, faster than the strip.
  float moved = menu.parts.bar->selectedBar->localPosition().x - marker;
  // 320 of 1250 is 0.256 of a page, and 204 * 0.256 = 52.224, which is then multiplied by the
  // marker's speed.
  EXPECT_NEAR(moved, 204 * 320 / Menu::kPageStep * TwoDirectionScroll::kMarkerSpeed, 1e-2);
  menu.Release();
}

TEST(PagerTest, PastTheEndsTheStripFollowsAtAQuarterOfTheFingersSpeed) {
  struct Case {
    int page;
    float direction;  // +1: dragged right, past the first page
  };
  for (Case c : {Case{0, 1}, Case{4, -1}}) {
    eng::Engine engine;
    Menu menu(engine);
    menu.Start();
    menu.parts.bar->ChangePage(c.page);
    menu.Settle();
    // 2500 on page 0 and -2500 on page 4. Half the scroll range is 2585, which leaves the 85 to
    // spare.
    const float start = menu.StripX();
    int raised = 0;
    // Added after the page change above has settled, so it counts the drag's turn alone.
    menu.parts.bar->OnPageChanged.AddListener([&](int) { ++raised; });
    // 20 and 100 while the strip still covers the screen (85 to spare), then 40 past it.
    menu.Drag(Menu::kBackground,
              {{20 * c.direction, 0}, {120 * c.direction, 0}, {160 * c.direction, 0}});
    // The speed depends on where the strip stands as a move begins. The step of 100 begins at 20,
    // within the 85, and counts in full although it ends at 120; the last 40 count a quarter, 10,
    // which makes 130.
    EXPECT_NEAR(menu.StripX() - start, 130 * c.direction, 1e-3) << c.page;
    menu.Release();
    menu.Settle();
    // The turn past the end is asked for (and heard of) but the page stays.
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(menu.Page(), c.page);
    EXPECT_NEAR(menu.StripX(), start, 0.5f);
  }
}

TEST(PagerTest, TheTopBarFadesOutOverTheGroupPage) {
  eng::Engine engine;
  Menu menu(engine);
  menu.Start();
  auto topBar = eng::ui::GraphicsUnder(*menu.parts.pager->topBar);
  ASSERT_FALSE(topBar.empty());
  auto alpha = [&] { return topBar.front()->color().a; };
  EXPECT_FLOAT_EQ(alpha(), 1);
  menu.parts.bar->ChangePage(3);
  menu.Settle();
  EXPECT_FLOAT_EQ(alpha(), 0);
  for (eng::ui::Graphic* g : topBar) EXPECT_FALSE(g->raycastTarget());
  // Halfway back to the home page it shows in part, and takes touches once above 0.05.
  menu.Drag(Menu::kBackground, {{20, 0}, {0.05f * Menu::kScrollRange, 0}});
  // 0.05 of the range is 258.5, about a fifth of the way from page 3 to page 2, so the bar is
  // partly visible. It is also more than 2 %, so the release below turns the page.
  EXPECT_GT(alpha(), 0.05f);
  EXPECT_LT(alpha(), 1);
  EXPECT_TRUE(topBar.front()->raycastTarget());
  menu.Release();
  menu.Settle();
  EXPECT_EQ(menu.Page(), 2);
  EXPECT_FLOAT_EQ(alpha(), 1);
}

TEST(PagerTest, TheDecisionCanBeSetDirectly) {
  eng::Engine engine;
  Menu menu(engine);
  menu.Start();
  TwoDirectionScroll& pager = *menu.parts.pager;
  pager.VerticalOnly();
  EXPECT_TRUE(pager.scrollingVertically);
  EXPECT_FALSE(pager.scrollingHorizontally);
  // The two decisions exclude each other: taking one clears the other, and TouchEnded clears both.
  pager.PageSwipeOnly();
  EXPECT_TRUE(pager.scrollingHorizontally);
  EXPECT_FALSE(pager.scrollingVertically);
  pager.TouchEnded();
  EXPECT_FALSE(pager.scrollingHorizontally || pager.scrollingVertically);
  EXPECT_TRUE(pager.invalidTouch);  // nothing pressed yet
}

}  // namespace
}  // namespace brimble
