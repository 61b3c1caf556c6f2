/*
 * Checks helpers for layout, scrolling, lists and event listeners by calling them directly and
 * judging the return value, the changed object or a captured log line. The layout cases place
 * nodes through the UI fixture, and CentreRowTest adds a fixed scrolling list on top of it. The
 * list and listener cases need no canvas and use plain vectors, seeded generators and a fake
 * device.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "engine/core/log.h"
#include "engine/text/text_engine.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"
#include "foundation/ui/extensions/list_extensions.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "foundation/ui/extensions/ui_extensions_log_lines.h"
#include "platform/device/fake_device.h"

namespace brimble {
namespace {

using eng::ui::RectTransform;
using eng::ui::Vec2;
using eng::ui::Vec3;

using LayoutHelpers = eng::ui::testing::UiFixture;

TEST_F(LayoutHelpers, GridKeepsItsWidthWhenColumnsChange) {
  auto* grid = Node(nullptr, "Grid", {}, {400, 400})->AddComponent<eng::ui::GridLayoutGroup>();
  grid->SetConstraint(eng::ui::GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(3);
  grid->SetCellSize({120, 80});
  grid->SetSpacing({8, 4});
  grid->SetPadding({10, 11, 12, 13});
  // The second argument is a change in the number of columns, not a new total, so 0 returns a
  // factor of 1 and keeps the three columns.
  EXPECT_FLOAT_EQ(UiExtensions::ChangeGridLayoutConstraintCountSmoothly(*grid, 0), 1);
  EXPECT_EQ(grid->constraintCount(), 3);
  // Going from 3 to 4 columns gives the factor 3/4. Cells shrink from 120 x 80 to 90 x 60 and
  // spacing from 8 and 4 to 6 and 3. Padding 10, 11, 12, 13 becomes 7.5, 8.25, 9, 9.75 before
  // rounding down.
  EXPECT_FLOAT_EQ(UiExtensions::ChangeGridLayoutConstraintCountSmoothly(*grid, 1), 0.75f);
  EXPECT_EQ(grid->constraintCount(), 4);
  EXPECT_EQ(grid->cellSize(), (Vec2{90, 60}));
  EXPECT_EQ(grid->spacing(), (Vec2{6, 3}));
  EXPECT_EQ(grid->padding(), (eng::ui::RectOffset{7, 8, 9, 9}));  // whole units, rounded down
}

TEST_F(LayoutHelpers, ScreenShapeRatios) {
  struct Case {
    int width, height;
    bool cap;
    float ratio;
  };
  // The ratio is the screen's width over height divided by that of 1080 x 2520. For 1500 x 2000
  // this is 0.75 / 0.42857 = 1.75, which the cap cuts to 1.3125, the value 1080 x 1920 reaches by
  // itself.
  const std::vector<Case> cases = {
      {1080, 2520, false, 1.0f},   {1080, 2520, true, 1.0f},    {1500, 2000, false, 1.75f},
      {1500, 2000, true, 1.3125f}, {1080, 1920, true, 1.3125f}, {1080, 1920, false, 1.3125f},
  };
  for (const Case& c : cases) {
    events->SetScreen(eng::ui::ScreenInfo::Full(c.width, c.height));
    EXPECT_FLOAT_EQ(
        UiExtensions::ScreenWidthDifferenceToReferenceResolution(canvas->rectTransform(), c.cap),
        c.ratio)
        << c.width << "x" << c.height;
  }
  // Canvas units per pixel of the safe area's width.
  eng::ui::ScreenInfo notched{1080, 2520, {40, 0, 1000, 2400}};
  events->SetScreen(notched);
  canvas->Refresh();
  // The safe area is 1000 pixels wide against 1080 canvas units, so the ratio is 1080 / 1000 =
  // 1.08.
  EXPECT_FLOAT_EQ(UiExtensions::ScreenPixelToCanvasRatio(canvas->rectTransform()), 1.08f);
}

TEST_F(LayoutHelpers, MovingThePivotKeepsTheRectangleOnScreen) {
  eng::GameObject* o = Node(nullptr, "Box", {30, -20}, {200, 100});
  RectTransform& r = R(o);
  // Uneven scale and a rotation are set on purpose: a correction that ignored either would shift
  // the corners.
  r.SetLocalScale({1.5f, 0.5f, 1});
  r.SetLocalRotationZ(30);
  Vec3 before[4], after[4];
  r.GetWorldCorners(before);
  UiExtensions::ChangePivotWithoutChangingPosition(&r, {0, 1});
  r.GetWorldCorners(after);
  EXPECT_EQ(r.pivot(), (Vec2{0, 1}));
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(after[i].x, before[i].x, 1e-3);
    EXPECT_NEAR(after[i].y, before[i].y, 1e-3);
  }
  UiExtensions::ChangePivotWithoutChangingPosition(nullptr, {0, 0});  // nothing to move
}

TEST_F(LayoutHelpers, PreferredSizeFitsTheTextOnOneLine) {
  events->SetTextEngine(eng::text::TextEngine::CreateDefault());
  auto* text = Node(nullptr, "Name", {}, {100, 80})->AddComponent<eng::ui::Text>();
  text->SetText("بازیکن شمارهٔ ۴۲ با نامی بلند");
  text->SetFontSize(40);
  UiExtensions::SetPreferredSize(*text, 24);
  EXPECT_FALSE(text->style().wrap);
  // The second argument is extra width on top of the text's own. Requiring more than 200 shows
  // that the rectangle really grew from its 100 units, while the height must stay at 80.
  float wanted = text->preferredWidth() + 24;
  EXPECT_GT(wanted, 200);
  EXPECT_FLOAT_EQ(text->rectTransform().rect().width, wanted);
  EXPECT_FLOAT_EQ(text->rectTransform().rect().height, 80);
}

// A vertical list of ten 100-unit rows in a 300-unit viewport.
class CentreRowTest : public eng::ui::testing::UiFixture {
 protected:
  CentreRowTest() {
    eng::GameObject* view = Node(nullptr, "View", {}, {400, 300});
    list = view->AddComponent<eng::ui::ScrollRect>();
    list->SetAxes(false, true);
    // Anchor and pivot are both at the top centre, so the content hangs from the top of the
    // viewport and rows run downwards with negative y: row 0 is centred at -50, row 9 at -950.
    eng::GameObject* c = Node(view, "Content", {}, {400, 1000}, {0.5f, 1}, {0.5f, 1});
    list->SetContent(&R(c));
    for (int i = 0; i < 10; ++i)
      rows.push_back(&R(Node(c, "Row", {0, -50.0f - 100 * i}, {400, 100}, {0.5f, 1})));
  }
  eng::ui::ScrollRect* list = nullptr;
  std::vector<RectTransform*> rows;
};

TEST_F(CentreRowTest, ScrollPositionThatCentresARow) {
  // Vertical positions run from 1 at the top to 0 at the bottom; 700 units can scroll.
  struct Case {
    int row;
    float y;
  };
  // The scroll offset is the row's centre minus half the viewport, limited to 0..700. Row 2 gives
  // 250 - 150 = 100, hence 1 - 100/700. Row 0 gives -100 and stays at the top; row 9 gives 800 and
  // stays at the bottom.
  const std::vector<Case> cases = {{0, 1}, {1, 1}, {2, 1 - 100.0f / 700}, {5, 1 - 400.0f / 700},
                                   {8, 0}, {9, 0}};
  for (const Case& c : cases) {
    auto pos = UiExtensions::GetNormalizedPosOfObject(list, rows[static_cast<size_t>(c.row)]);
    // A fatal check, so the next line never reads a position from an empty result.
    ASSERT_TRUE(pos);
    EXPECT_NEAR(pos->y, c.y, 1e-4) << "row " << c.row;
  }
  // The axis that does not scroll keeps its current value.
  EXPECT_FLOAT_EQ(UiExtensions::GetNormalizedPosOfObject(list, rows[3])->x,
                  list->normalizedPosition().x);
}

TEST_F(CentreRowTest, MissingOrForeignArgumentsFail) {
  eng::LogCapture log;
  EXPECT_FALSE(UiExtensions::GetNormalizedPosOfObject(nullptr, rows[0]));
  EXPECT_TRUE(log.Contains(kNoScrollRectGiven));
  EXPECT_FALSE(UiExtensions::GetNormalizedPosOfObject(list, nullptr));
  EXPECT_TRUE(log.Contains(kNoObjectGiven));
  // A valid rectangle that is not inside the list's content has no scroll position, and neither
  // has a row once the list has lost its content.
  RectTransform* outside = &R(Node(nullptr, "Elsewhere", {}, {10, 10}));
  EXPECT_FALSE(UiExtensions::GetNormalizedPosOfObject(list, outside));
  list->SetContent(nullptr);
  EXPECT_FALSE(UiExtensions::GetNormalizedPosOfObject(list, rows[0]));
}

TEST(UiExtensionsLists, ShuffleIsAFisherYatesPermutation) {
  // Equal seeds put both generators in the same state, which makes the two shuffles comparable.
  eng::Random a(7), b(7);
  std::vector<int> items(20);
  std::iota(items.begin(), items.end(), 0);
  std::vector<int> once = items, again = items;
  UiExtensions::Shuffle(once, a);
  UiExtensions::Shuffle(again, b);
  EXPECT_EQ(once, again);  // the same generator state, the same order
  EXPECT_NE(once, items);
  EXPECT_TRUE(std::is_permutation(once.begin(), once.end(), items.begin()));

  // Every position of a three-item list is reached about equally often.
  eng::Random r(11);
  // Counts how often each value ends up in front; an even shuffle gives 1000 each in 3000 runs.
  int first[3] = {0, 0, 0};
  for (int i = 0; i < 3000; ++i) {
    std::vector<int> three{0, 1, 2};
    UiExtensions::Shuffle(three, r);
    ++first[three[0]];
  }
  // The standard deviation of each count is about 26, so 120 leaves wide room for chance while
  // still catching a clear bias.
  for (int n : first) EXPECT_NEAR(n, 1000, 120);

  std::vector<int> empty, single{5};
  // With no items or just one there is nothing to swap, and the call must leave the list as it
  // was.
  UiExtensions::Shuffle(empty, r);
  UiExtensions::Shuffle(single, r);
  EXPECT_EQ(single, std::vector<int>{5});
}

TEST(UiExtensionsLists, NullEmptyAndIndexChecks) {
  std::vector<int> none, some{1, 2};
  EXPECT_TRUE(ListExtensions::IsNullOrEmpty<int>(nullptr));
  EXPECT_TRUE(ListExtensions::IsNullOrEmpty(&none));
  EXPECT_FALSE(ListExtensions::IsNullOrEmpty(&some));
  EXPECT_TRUE(ListExtensions::IsValidIndex(some, 1));
  // An index equal to the size is already out of range, and a negative one is refused rather than
  // wrapped to a large unsigned value.
  EXPECT_FALSE(ListExtensions::IsValidIndex(some, 2));
  EXPECT_FALSE(ListExtensions::IsValidIndex(some, -1));
}

TEST(UiExtensionsMisc, ListenersAreReplacedAndTheSdkLevelIsLogged) {
  eng::ui::Event<> click;
  int first = 0, second = 0;
  // With true as the last argument, earlier listeners are removed first, so only the second one
  // runs on Invoke.
  UiExtensions::AddListener(
      click, [&] { ++first; }, true);
  UiExtensions::AddListener(
      click, [&] { ++second; }, true);
  // A null action is ignored: it neither removes the listener already there nor leaves an empty
  // function for Invoke to call.
  UiExtensions::AddListener(click, nullptr, false);
  click.Invoke();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);

  platform::device::FakeDevice device;
  eng::LogCapture log;
  // The level is read from the device on each call, 0 on the new fake and 33 once set, and the log
  // line carries the number after its fixed prefix.
  EXPECT_EQ(UiExtensions::GetAndroidAPILevel(device), 0);
  device.sdkLevel = 33;
  EXPECT_EQ(UiExtensions::GetAndroidAPILevel(device), 33);
  EXPECT_TRUE(log.Contains(std::string(kApiVersionLine) + "33"));
}

}  // namespace
}  // namespace brimble
