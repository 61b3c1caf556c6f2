/*
 * Builds small trees of layout groups, lets the canvas lay them out and compares where the
 * children end up. Places are converted to distances from the parent's top-left corner, so the
 * expected tables read like a drawing of the result. The stack and grid tests run one body over a
 * table of cases, while the later tests cover fitting to content, nesting, shortage of space and
 * changes to a tree that was already laid out. Settings take effect on the rectangles the tests
 * read once ForceUpdateLayout has run, so each check follows such a call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace eng::ui {
namespace {

using testing::UiFixture;

// A child's place in its parent, measured from the parent's top-left corner.
struct Placed {
  float left, top, width, height;
};

// Needs a child with a parent. Adding the local position to the child's own rectangle gives its
// corners in the parent's space, whatever its pivot; scale and rotation are left out. As y grows
// upwards, the distance from the top is taken from the upper edge: in a parent 500 high with yMax
// 250, a child whose upper edge is at 220 has a top of 30.
Placed PlaceOf(RectTransform& child) {
  Rect parent = child.parent()->rect();
  Vec2 lo = child.localPosition().xy() + child.rect().min();
  Vec2 hi = child.localPosition().xy() + child.rect().max();
  return {lo.x - parent.xMin(), parent.yMax() - hi.y, hi.x - lo.x, hi.y - lo.y};
}

// The four numbers are checked separately, so a failure names the case, the child and the side
// that is off.
void ExpectPlaced(RectTransform& child, Placed want, const char* what) {
  Placed got = PlaceOf(child);
  EXPECT_NEAR(got.left, want.left, 1e-3f) << what << " " << child.gameObject().name();
  EXPECT_NEAR(got.top, want.top, 1e-3f) << what << " " << child.gameObject().name();
  EXPECT_NEAR(got.width, want.width, 1e-3f) << what << " " << child.gameObject().name();
  EXPECT_NEAR(got.height, want.height, 1e-3f) << what << " " << child.gameObject().name();
}

// The expected places are in the order the children are created, not the order they appear in, and
// there must be one for each of the three children.
struct StackCase {
  const char* name;
  bool vertical;
  TextAnchor alignment;
  bool controlWidth, controlHeight, expandWidth, expandHeight, reverse;
  std::vector<Placed> expected;
};

class StackLayout : public UiFixture, public ::testing::WithParamInterface<StackCase> {};

// A 400 x 500 group, padding left 10, right 20, top 30, bottom 40, spacing 5, and three children
// that prefer 100 x 50, 100 x 60 and 100 x 70 (their own size is 40 x 20).
TEST_P(StackLayout, PlacesChildren) {
  const StackCase& c = GetParam();
  GameObject* group = Node(nullptr, "group", {}, {400, 500});
  // The base class carries all the settings below, so one body can configure either direction.
  HorizontalOrVerticalLayoutGroup* g;
  if (c.vertical)
    g = group->AddComponent<VerticalLayoutGroup>();
  else
    g = group->AddComponent<HorizontalLayoutGroup>();
  // The order is left, right, top, bottom.
  g->SetPadding({10, 20, 30, 40});
  g->SetSpacing(5);
  g->SetChildAlignment(c.alignment);
  g->SetChildControlSize(c.controlWidth, c.controlHeight);
  g->SetChildForceExpand(c.expandWidth, c.expandHeight);
  g->SetReverseArrangement(c.reverse);
  std::vector<RectTransform*> kids;
  const float heights[] = {50, 60, 70};
  for (int i = 0; i < 3; ++i) {
    // The node's own size differs from the preferred one, so a result shows which of the two the
    // group used.
    GameObject* k = Node(group, "child" + std::to_string(i), {}, {40, 20});
    auto* e = k->AddComponent<LayoutElement>();
    e->SetPreferredWidth(100);
    e->SetPreferredHeight(heights[i]);
    kids.push_back(&R(k));
  }
  // Neither this child nor the inactive one may take up a cell or a spacing. If one did, centred,
  // expanded and reversed cases would shift; the ignored one must also keep its own position.
  GameObject* ignored = Node(group, "ignored", {7, 7}, {5, 5});
  ignored->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
  Node(group, "inactive", {}, {5, 5})->SetActive(false);

  canvas->ForceUpdateLayout();
  for (int i = 0; i < 3; ++i) ExpectPlaced(*kids[i], c.expected[i], c.name);
  EXPECT_EQ(R(ignored).anchoredPosition(), Vec2(7, 7));
}

// Upper-left tops add up as 30, then 30 + 50 + 5 = 85, then 85 + 60 + 5 = 150. Expanding the width
// gives 400 - 10 - 20 = 370. Centred, the left is 10 + (370 - 100) / 2 = 145, and the top is 30 +
// (430 - 190) / 2 = 150. Expanding the height adds 240 / 3 = 80 to each child. On the right, 400 -
// 20 - 40 = 340. At the bottom the edge is 500 - 40 = 460, so a child 50 high starts at 410.
INSTANTIATE_TEST_SUITE_P(
    Groups, StackLayout,
    ::testing::Values(
        StackCase{"vertical_upper_left_preferred",
                  true,
                  TextAnchor::UpperLeft,
                  true,
                  true,
                  false,
                  false,
                  false,
                  {{10, 30, 100, 50}, {10, 85, 100, 60}, {10, 150, 100, 70}}},
        StackCase{"vertical_expand_width",
                  true,
                  TextAnchor::UpperLeft,
                  true,
                  true,
                  true,
                  false,
                  false,
                  {{10, 30, 370, 50}, {10, 85, 370, 60}, {10, 150, 370, 70}}},
        // Preferred total 260 of 500: the block is centred in the space inside the padding.
        StackCase{"vertical_middle_center",
                  true,
                  TextAnchor::MiddleCenter,
                  true,
                  true,
                  false,
                  false,
                  false,
                  {{145, 150, 100, 50}, {145, 205, 100, 60}, {145, 270, 100, 70}}},
        // 240 spare units shared equally among the three flexible children.
        StackCase{"vertical_expand_height",
                  true,
                  TextAnchor::UpperLeft,
                  true,
                  true,
                  false,
                  true,
                  false,
                  {{10, 30, 100, 130}, {10, 165, 100, 140}, {10, 310, 100, 150}}},
        // Sizes left alone: the children keep 40 x 20 and are aligned inside their cells.
        StackCase{"vertical_uncontrolled_right",
                  true,
                  TextAnchor::UpperRight,
                  false,
                  false,
                  false,
                  false,
                  false,
                  {{340, 30, 40, 20}, {340, 55, 40, 20}, {340, 80, 40, 20}}},
        StackCase{"horizontal_lower_left",
                  false,
                  TextAnchor::LowerLeft,
                  true,
                  true,
                  false,
                  false,
                  false,
                  {{10, 410, 100, 50}, {115, 400, 100, 60}, {220, 390, 100, 70}}},
        // Right to left: the last child comes first.
        StackCase{"horizontal_reversed",
                  false,
                  TextAnchor::UpperLeft,
                  true,
                  true,
                  false,
                  false,
                  true,
                  {{220, 30, 100, 50}, {115, 30, 100, 60}, {10, 30, 100, 70}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The expected corners follow the order of creation, so they also show which way the grid is
// filled. The cell size is the same in all cases and is not repeated here.
struct GridCase {
  const char* name;
  GridLayoutGroup::Constraint constraint;
  int count;
  GridLayoutGroup::Corner corner;
  GridLayoutGroup::StartAxis axis;
  TextAnchor alignment;
  std::vector<Vec2> expected;  // left, top of each cell
};

class GridLayout : public UiFixture, public ::testing::WithParamInterface<GridCase> {};

// A 320 x 400 grid of five 100 x 50 cells with spacing 10 x 5.
TEST_P(GridLayout, PlacesCells) {
  const GridCase& c = GetParam();
  GameObject* group = Node(nullptr, "grid", {}, {320, 400});
  auto* g = group->AddComponent<GridLayoutGroup>();
  g->SetCellSize({100, 50});
  g->SetSpacing({10, 5});
  g->SetConstraint(c.constraint);
  // Set in the flexible cases too, where it must have no effect: those still get three columns.
  g->SetConstraintCount(2);
  g->SetStartCorner(c.corner);
  g->SetStartAxis(c.axis);
  g->SetChildAlignment(c.alignment);
  std::vector<RectTransform*> kids;
  for (int i = 0; i < 5; ++i)
    kids.push_back(&R(Node(group, "cell" + std::to_string(i), {}, {1, 1})));
  canvas->ForceUpdateLayout();
  for (int i = 0; i < 5; ++i)
    ExpectPlaced(*kids[i], {c.expected[i].x, c.expected[i].y, 100, 50}, c.name);
}

using C = GridLayoutGroup::Constraint;
using K = GridLayoutGroup::Corner;
using A = GridLayoutGroup::StartAxis;
// Three columns need 3 * 100 + 2 * 10 = 320, exactly the group's width, so the flexible grid just
// fits them; columns are 110 apart and rows 55. Starting from the upper right mirrors the columns
// only, so the first cell is at 220. With two rows and a vertical start axis the cells run down
// before they go across, which puts the third at the top of the second column.
INSTANTIATE_TEST_SUITE_P(
    Grids, GridLayout,
    ::testing::Values(GridCase{"flexible_fits_three_columns",
                               C::Flexible,
                               5,
                               K::UpperLeft,
                               A::Horizontal,
                               TextAnchor::UpperLeft,
                               {{0, 0}, {110, 0}, {220, 0}, {0, 55}, {110, 55}}},
                      GridCase{"two_columns",
                               C::FixedColumnCount,
                               5,
                               K::UpperLeft,
                               A::Horizontal,
                               TextAnchor::UpperLeft,
                               {{0, 0}, {110, 0}, {0, 55}, {110, 55}, {0, 110}}},
                      GridCase{"from_upper_right",
                               C::Flexible,
                               5,
                               K::UpperRight,
                               A::Horizontal,
                               TextAnchor::UpperLeft,
                               {{220, 0}, {110, 0}, {0, 0}, {220, 55}, {110, 55}}},
                      GridCase{"two_rows_columns_first",
                               C::FixedRowCount,
                               5,
                               K::UpperLeft,
                               A::Vertical,
                               TextAnchor::UpperLeft,
                               {{0, 0}, {0, 55}, {110, 0}, {110, 55}, {220, 0}}},
                      // Two columns are 210 wide; centred in 320 they start at 55.
                      GridCase{"two_columns_centred",
                               C::FixedColumnCount,
                               5,
                               K::UpperLeft,
                               A::Horizontal,
                               TextAnchor::UpperCenter,
                               {{55, 0}, {165, 0}, {55, 55}, {165, 55}, {55, 110}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The list starts only 10 high, so the height it ends with must come from the fitter: padding 20,
// four rows of 80 and three gaps of 4 make 352. The fitter is told nothing about the width, which
// therefore stays at 300.
TEST_F(UiFixture, ContentSizeFitterTakesPreferredSizeOfItsGroup) {
  GameObject* list = Node(nullptr, "list", {}, {300, 10}, {0.5f, 1}, {0.5f, 1});
  auto* v = list->AddComponent<VerticalLayoutGroup>();
  v->SetPadding({0, 0, 10, 10});
  v->SetSpacing(4);
  v->SetChildForceExpand(true, false);
  auto* fit = list->AddComponent<ContentSizeFitter>();
  fit->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  for (int i = 0; i < 4; ++i)
    Node(list, "row", {}, {1, 1})->AddComponent<LayoutElement>()->SetPreferredHeight(80);
  canvas->ForceUpdateLayout();
  EXPECT_NEAR(R(list).rect().height, 10 + 4 * 80 + 3 * 4 + 10, 1e-3f);
  EXPECT_NEAR(R(list).rect().width, 300, 1e-3f);  // unconstrained axis untouched

  // A grid of two columns and five cells needs three rows.
  GameObject* grid = Node(nullptr, "grid", {}, {210, 10});
  auto* g = grid->AddComponent<GridLayoutGroup>();
  g->SetCellSize({100, 50});
  g->SetSpacing({10, 5});
  g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  g->SetConstraintCount(2);
  grid->AddComponent<ContentSizeFitter>()->SetVerticalFit(
      ContentSizeFitter::FitMode::PreferredSize);
  for (int i = 0; i < 5; ++i) Node(grid, "cell", {}, {1, 1});
  canvas->ForceUpdateLayout();
  // Three rows have only two gaps between them: 3 * 50 + 2 * 5 = 160, the same as three steps of
  // 55 less the last gap.
  EXPECT_NEAR(R(grid).rect().height, 3 * 55 - 5, 1e-3f);
}

// The inner row has to know its preferred size before the outer group can place it. Across, its
// items add up to 180 with gaps and padding; upwards, only the tallest counts, 50 of the heights
// 30, 40 and 50, giving 60. Without force expand the outer group leaves the row at that size
// instead of stretching it to 600.
TEST_F(UiFixture, NestedGroupsReportTheirSizeToTheirParent) {
  GameObject* outer = Node(nullptr, "outer", {}, {600, 600});
  auto* v = outer->AddComponent<VerticalLayoutGroup>();
  v->SetChildForceExpand(false, false);
  GameObject* row = Node(outer, "row", {}, {1, 1});
  auto* h = row->AddComponent<HorizontalLayoutGroup>();
  h->SetSpacing(10);
  h->SetPadding({5, 5, 5, 5});
  h->SetChildForceExpand(false, false);
  for (int i = 0; i < 3; ++i) {
    auto* e = Node(row, "item", {}, {1, 1})->AddComponent<LayoutElement>();
    e->SetPreferredWidth(50);
    e->SetPreferredHeight(30 + 10 * i);
  }
  canvas->ForceUpdateLayout();
  ExpectPlaced(R(row), {0, 0, 5 + 3 * 50 + 2 * 10 + 5, 5 + 50 + 5}, "row");
}

// Short of the preferred total, each child gets its minimum plus the same fraction of the way to
// its preferred size: (100 - 80) / (160 - 80) = 0.25, so 40 + 0.25 * 40 = 50. The second child
// then starts where the first ends, as no spacing is set.
TEST_F(UiFixture, MinimumSizesWinWhenSpaceIsShort) {
  GameObject* group = Node(nullptr, "group", {}, {100, 50});
  auto* h = group->AddComponent<HorizontalLayoutGroup>();
  h->SetChildForceExpand(false, false);
  std::vector<RectTransform*> kids;
  for (int i = 0; i < 2; ++i) {
    auto* k = Node(group, "k", {}, {1, 1});
    auto* e = k->AddComponent<LayoutElement>();
    e->SetMinWidth(40);
    e->SetPreferredWidth(80);
    kids.push_back(&R(k));
  }
  canvas->ForceUpdateLayout();
  // 100 lies between the minimum total (80) and the preferred total (160): a quarter of the way.
  EXPECT_NEAR(kids[0]->rect().width, 50, 1e-3f);
  EXPECT_NEAR(PlaceOf(*kids[1]).left, 50, 1e-3f);
}

TEST_F(UiFixture, TheCanvasLayoutFollowsEveryChangeOfTheTreesShape) {
  // A list that fits its rows, each row a group that takes its height from its one item: a row
  // the kept layout missed would not measure itself. After each change the list must be as
  // tall as its rows are.
  GameObject* list = Node(nullptr, "list", {}, {300, 10}, {0.5f, 1}, {0.5f, 1});
  auto* v = list->AddComponent<VerticalLayoutGroup>();
  v->SetChildForceExpand(true, false);
  list->AddComponent<ContentSizeFitter>()->SetVerticalFit(
      ContentSizeFitter::FitMode::PreferredSize);
  // Has no layout group or fitter of its own, so a row parked here simply stops counting towards
  // the list.
  GameObject* elsewhere = Node(nullptr, "elsewhere", {}, {10, 10});
  std::vector<GameObject*> rows;
  std::vector<LayoutElement*> items;
  // Fills both vectors together, so items[i] starts out inside rows[i]; the steps below rely on
  // these indices.
  auto addRow = [&](float height) {
    GameObject* row = Node(list, "row", {}, {1, 1});
    row->AddComponent<HorizontalLayoutGroup>()->SetChildForceExpand(false, false);
    items.push_back(Node(row, "item", {}, {1, 1})->AddComponent<LayoutElement>());
    items.back()->SetPreferredHeight(height);
    rows.push_back(row);
  };
  for (int i = 0; i < 3; ++i) addRow(100);
  canvas->ForceUpdateLayout();
  ASSERT_NEAR(R(list).rect().height, 300, 1e-3f);
  struct Step {
    const char* what;
    std::function<void()> change;
    float height;
  };
  // The steps build on each other and must stay in this order; each height is the total after that
  // step and those before it. The lambdas look up rows and items when they run, which is why
  // items[3], made by the first step, can be used later. After rows[1] is hidden it stays hidden:
  // the 210 is 100 + 100 + 10. Moving the item of 10 beside the one of 100 leaves its old row at 0
  // and the other at 100, so the list falls to 200.
  const Step steps[] = {
      {"a row added", [&] { addRow(50); }, 350},
      {"an item's element disabled", [&] { items[0]->SetEnabled(false); }, 250},
      {"enabled again", [&] { items[0]->SetEnabled(true); }, 350},
      {"a row hidden", [&] { rows[1]->SetActive(false); }, 250},
      {"a row moved out", [&] { rows[2]->SetParent(elsewhere); }, 150},
      {"and back", [&] { rows[2]->SetParent(list); }, 250},
      {"an item's size changed, the shape kept", [&] { items[3]->SetPreferredHeight(10); }, 210},
      {"a row's item moved to another row", [&] { items[3]->gameObject().SetParent(rows[0]); },
       200},
      {"a row destroyed",
       [&] {
         // Comes last among the steps because rows and items keep plain pointers to what is
         // destroyed here. A step of the engine runs before the layout is measured again.
         rows[2]->Destroy();
         engine.Step(0.016);
       },
       100},
  };
  for (const Step& step : steps) {
    // Adds the step's name to a failure, since every step is checked by the same line.
    SCOPED_TRACE(step.what);
    step.change();
    canvas->ForceUpdateLayout();
    EXPECT_NEAR(R(list).rect().height, step.height, 1e-3f);
  }
}

}  // namespace
}  // namespace eng::ui
