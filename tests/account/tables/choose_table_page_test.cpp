/*
 * Calls the carousel page's drag, button and load methods directly and checks where its row comes
 * to rest. Positions run to the left: the row's x is the table index times TableSize(), and the
 * indices go from 0 for the first table down to -2 for the third, which is why currentTable is
 * never positive here. Most tests apply a list first, place the row, act, and then run the engine
 * for longer than the fixture's release animation before they measure.
 */
#include <cmath>

#include "account/tables/choose_table_page.h"
#include "account/tables/tables_fixture.h"

namespace brimble::testing {
namespace {

class ChooseTablePageTest : public TablesFixture {
 protected:
  float Size() const { return view.page->TableSize(); }

  // A drag of `travel` pixels in steps of at most 100, then the release.
  void Drag(float travel) {
    // The position starts at 500 and ends at 500 + travel, while the deltas carry the same
    // distance in pieces: a travel of 250 gives steps of 100, 100 and 50.
    eng::ui::PointerEventData e;
    e.position = {500, 900};
    view.page->OnBeginDrag(e);
    float left = travel;
    // The small tolerance ends the loop even if float subtraction leaves a tiny remainder.
    while (std::fabs(left) > 0.01f) {
      const float step = std::fabs(left) > 100 ? std::copysign(100.0f, left) : left;
      e.delta = {step, 0};
      e.position.x += step;
      view.page->OnDrag(e);
      left -= step;
    }
    view.page->OnEndDrag(e);
  }
};

TEST_F(ChooseTablePageTest, ThreeTablesFillTheirCardsAndScaleByDistanceFromTheMiddle) {
  Load(ThreeTables());
  ASSERT_EQ(view.page->tables.size(), 3u);
  for (Table* card : view.cards) {
    EXPECT_TRUE(card->ContainsData);
    EXPECT_TRUE(card->gameObject().activeSelf());
  }
  EXPECT_EQ(view.cards[1]->Entry, 500);
  ASSERT_FLOAT_EQ(Size(), 760);

  struct Case {
    float rowInTables;  // row position in table widths
    float scales[3];
  };
  // A card loses 0.2 of its scale per table width from the middle and stops at 0.8. With the row
  // at -1.25, card 0 is 1.25 widths away and gets 0.8, card 1 is 0.25 away and gets 0.95, and card
  // 2 is 0.75 away and gets 0.85.
  const Case cases[] = {
      {0, {1, 0.8f, 0.8f}},           {-0.5f, {0.9f, 0.9f, 0.8f}}, {-1, {0.8f, 1, 0.8f}},
      {-1.25f, {0.8f, 0.95f, 0.85f}}, {-2, {0.8f, 0.8f, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rowInTables);
    SetRowX(Size() * c.rowInTables);
    Frame();
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(Scale(view.cards[i]), c.scales[i], 1e-4);
  }
}

TEST_F(ChooseTablePageTest, ATableMissingFromTheReplyLeavesTheRowAndTheGapCloses) {
  Load(ThreeTables());
  // Leaves the row at the third table, so the reset to the first after the shorter list is a real
  // change.
  SetRowX(-2 * Size());
  view.page->currentTable = -2;
  view.page->ClosePanel();
  Load({MakeTable(GameTableType::beginner, 100), MakeTable(GameTableType::royal, 2000)});
  EXPECT_FALSE(view.cards[1]->gameObject().activeSelf());
  EXPECT_FALSE(view.cards[1]->ContainsData);
  ASSERT_EQ(view.page->tables.size(), 2u);
  // The list closes up while the cards keep their places: entry 1 of the list is now card 2.
  EXPECT_EQ(view.page->tables[1].get(), view.cards[2]);
  // Two tables or fewer start again at the first.
  EXPECT_FLOAT_EQ(RowX(), 0);
  EXPECT_EQ(view.page->currentTable, 0);
  EXPECT_FLOAT_EQ(Scale(view.cards[0]), 1);
  EXPECT_FLOAT_EQ(Scale(view.cards[2]), 0.8f);
}

TEST_F(ChooseTablePageTest, AReleaseMovesAtMostOneTableAndOnlyPastTheThreshold) {
  Load(ThreeTables());
  ASSERT_FLOAT_EQ(view.page->tableSwitchThreshold, 80);
  struct Case {
    int32_t from;
    float travel;  // pixels, positive to the right
    int32_t to;
  };
  // With a threshold of 80 pixels, 79 falls back and 81 moves on. A travel of -2000 still moves
  // only one table, and the ends hold: -500 from table -2 and 500 from table 0 go nowhere.
  const Case cases[] = {
      {0, 50, 0},    {0, -50, 0},  {0, -79, 0},    {0, -81, -1}, {0, -2000, -1}, {-1, 81, 0},
      {-1, -81, -2}, {-1, 30, -1}, {-2, -500, -2}, {0, 500, 0},  {-2, 900, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.from << " by " << c.travel);
    view.page->currentTable = c.from;
    SetRowX(Size() * static_cast<float>(c.from));
    Drag(c.travel);
    Run(0.3);
    EXPECT_EQ(view.page->currentTable, c.to);
    EXPECT_NEAR(RowX(), Size() * static_cast<float>(c.to), 1e-3);
    // Table indices are zero or negative and card indices are not, so table -2 is card 2.
    EXPECT_FLOAT_EQ(Scale(view.cards[static_cast<size_t>(-c.to)]), 1);
  }
}

TEST_F(ChooseTablePageTest, BeyondEitherEndTheRowFollowsAtAQuarterAndSnapsBack) {
  Load(ThreeTables());
  const float speed = view.page->swipeSpeed;
  // The first step starts inside the row, the next three beyond its start.
  eng::ui::PointerEventData e;
  e.position = {500, 900};
  view.page->OnBeginDrag(e);
  for (int i = 0; i < 4; ++i) {
    e.delta = {100, 0};
    view.page->OnDrag(e);
  }
  // The first step moves the row by the full speed * 100. The other three begin beyond the start
  // and count a quarter, speed * 25 each, which makes speed * 175 in all.
  EXPECT_NEAR(RowX(), speed * 100 + 3 * speed * 25, 1e-3);
  e.position.x += 400;
  view.page->OnEndDrag(e);
  Run(0.3);
  EXPECT_NEAR(RowX(), 0, 1e-3);

  // Past the last table.
  view.page->currentTable = -2;
  // One pixel past the last table, so even the first step begins outside the row and is slowed.
  SetRowX(-2 * Size() - 1);
  e.position = {500, 900};
  view.page->OnBeginDrag(e);
  e.delta = {-100, 0};
  view.page->OnDrag(e);
  EXPECT_NEAR(RowX(), -2 * Size() - 1 - speed * 25, 1e-3);
  e.position.x -= 100;
  view.page->OnEndDrag(e);
  Run(0.3);
  EXPECT_NEAR(RowX(), -2 * Size(), 1e-3);
}

// The snap is linear over 0.25 seconds, so after 0.1 the row is strictly between two tables. It
// must then stay there, even though the drag never moves or ends.
TEST_F(ChooseTablePageTest, ADragBeginStopsTheRunningSnap) {
  Load(ThreeTables());
  view.page->ChangeTable(PageChangeDirection::left);
  Run(0.1);
  const float halfway = RowX();
  ASSERT_LT(halfway, 0);
  ASSERT_GT(halfway, -Size());
  eng::ui::PointerEventData e;
  view.page->OnBeginDrag(e);
  Run(0.3);
  EXPECT_FLOAT_EQ(RowX(), halfway);
}

TEST_F(ChooseTablePageTest, ButtonsSnapFromTheNearestTableWithoutChangingTheDragTable) {
  Load(ThreeTables());
  struct Case {
    float rowInTables;
    PageChangeDirection direction;
    int32_t to;
  };
  // The nearest table is found first, then the direction is applied and the result is kept within
  // the row. Halves go to the even index: -1.5 becomes -2 but -0.5 becomes 0. From -1.5 a left
  // step would give -3 and is held at -2.
  const Case cases[] = {
      {0, PageChangeDirection::left, -1},        {0, PageChangeDirection::right, 0},
      {-1.4f, PageChangeDirection::current, -1}, {-1.5f, PageChangeDirection::current, -2},
      {-0.5f, PageChangeDirection::current, 0},  {-1.5f, PageChangeDirection::left, -2},
      {-2, PageChangeDirection::right, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rowInTables);
    SetRowX(Size() * c.rowInTables);
    view.page->ChangeTable(c.direction);
    Run(0.3);
    EXPECT_NEAR(RowX(), Size() * static_cast<float>(c.to), 1e-3);
  }
  EXPECT_EQ(view.page->currentTable, 0);
}

TEST_F(ChooseTablePageTest, DragsAreIgnoredUntilAListIsApplied) {
  view.page->gameObject().SetActive(true);
  Frame();
  eng::ui::PointerEventData e;
  view.page->OnBeginDrag(e);
  e.delta = {100, 0};
  view.page->OnDrag(e);
  // Far more than the 80 pixel threshold, so the row stays only because no list has been applied.
  e.position.x = -500;
  view.page->OnEndDrag(e);
  EXPECT_FLOAT_EQ(RowX(), 0);
  EXPECT_EQ(view.page->currentTable, 0);
}

TEST_F(ChooseTablePageTest, ATappedCardReachesTheOwnersHandler) {
  Load(ThreeTables());
  std::vector<const Table*> tapped;
  view.page->OnTableClicked = [&](Table& t) { tapped.push_back(&t); };
  view.cards[2]->buttons[1]->onClick().Invoke();
  view.cards[0]->buttons[0]->onClick().Invoke();
  EXPECT_EQ(tapped, (std::vector<const Table*>{view.cards[2], view.cards[0]}));
}

TEST_F(ChooseTablePageTest, HidingThePageClearsEveryCardsData) {
  Load(ThreeTables());
  view.page->ClosePanel();
  Frame();
  for (Table* card : view.cards) EXPECT_FALSE(card->ContainsData);
  view.page->gameObject().SetActive(true);
  // Showing the page again does not bring the old list back; it counts as loaded only after
  // another GetTables.
  EXPECT_FALSE(view.page->isLoaded);
}

}  // namespace
}  // namespace brimble::testing
