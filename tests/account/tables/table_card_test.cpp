/*
 * Checks what one table card shows after a load and how the deck grid behind its info button lays
 * out and reuses its cells. The card tests load made-up models through the page and read the
 * texts, colours and visibility that result. The grid tests mostly call GetCards directly, several
 * times on the same grid, because its cells are reused and state left from an earlier deck would
 * show up in the next one.
 */
#include "account/tables/cards_info_displayer.h"
#include "account/tables/table.h"
#include "account/tables/tables_fixture.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tree.h"

namespace brimble::testing {
namespace {

class TableCardTest : public TablesFixture {
 protected:
  // The cards stand in the order of the enum's values, so a type serves as its card's index.
  Table* Card(GameTableType type) const { return view.cards[static_cast<size_t>(type)]; }
  static bool Shown(const eng::Handle<eng::GameObject>& o) { return o->activeSelf(); }
  static bool Shown(const eng::Handle<eng::ui::Text>& t) { return t->gameObject().activeSelf(); }
};

TEST_F(TableCardTest, FillsFeeMultiplierOnlineCountAndOneOrTwoPrizes) {
  // The expected texts follow from MakeTable: a fee of 100 gives 110 online and a first prize of
  // 300, and a fee of 500 gives a first prize of 1500. Only the second table has a second prize,
  // so only it uses the double prize panel.
  Load({MakeTable(GameTableType::beginner, 100), MakeTable(GameTableType::professional, 500, 300)});
  Table* single = Card(GameTableType::beginner);
  EXPECT_EQ(single->entry->text(), "100");
  EXPECT_EQ(single->onlineUserCount->text(), "110");
  EXPECT_TRUE(Shown(single->onlineUsers));
  EXPECT_EQ(single->multiplierDisplayers[0]->text(), "2x");
  EXPECT_TRUE(Shown(single->prize));
  EXPECT_EQ(single->prize->text(), "300");
  EXPECT_FALSE(Shown(single->multiplePrizes));

  Table* two = Card(GameTableType::professional);
  EXPECT_FALSE(Shown(two->prize));
  EXPECT_TRUE(Shown(two->multiplePrizes));
  EXPECT_EQ(two->firstPrize->text(), "1500");
  EXPECT_EQ(two->secondPrize->text(), "300");
}

TEST_F(TableCardTest, ALevelBelowTheTablesDarkensItAndLocksItsControls) {
  struct Case {
    int32_t playerLevel;
    int32_t required;
    bool locked;
  };
  // A player exactly at the required level may enter: 4 against 5 is locked, 5 against 5 is not.
  const Case cases[] = {{4, 5, true}, {5, 5, false}, {12, 5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.playerLevel);
    // Set before the load, so the card is filled for this case's level.
    SetAccount(1500, c.playerLevel);
    Load({MakeTable(GameTableType::professional, 500, 300, c.required)});
    Table* card = Card(GameTableType::professional);
    const float a = c.locked ? 0.4f : 1.0f;
    EXPECT_EQ(Shown(card->requiredLevel), c.locked);
    EXPECT_EQ(card->requiredLevelText->text(), "سطح 5");
    EXPECT_EQ(card->requiredLevelText->style().direction, eng::text::TextDirection::RightToLeft);
    for (const auto& control : card->buttons) EXPECT_EQ(control->IsInteractable(), !c.locked);

    const eng::ui::Color own = card->gameObject().GetComponent<eng::ui::Image>()->color();
    EXPECT_FLOAT_EQ(own.r, a);
    EXPECT_FLOAT_EQ(own.a, 1);
    const eng::ui::Color fee = card->entry->color();
    // The fee has a darkened colour of its own, and the lock multiplies that colour by 0.4 instead
    // of replacing it. Alpha is left out of the multiplication.
    EXPECT_FLOAT_EQ(fee.r, card->textDarkenedColor.r * a);
    EXPECT_FLOAT_EQ(fee.b, card->textDarkenedColor.b * a);
    EXPECT_FLOAT_EQ(fee.a, 1);
    // Outside the fee panel every graphic is greyed by the same amount.
    const eng::ui::Color label = card->button->color();
    EXPECT_FLOAT_EQ(label.g, a);
    // Darkened, not see-through: the menu behind must not show through a locked card, also
    // once its controls have faded into their disabled state.
    Frame(0.5);
    for (eng::ui::Graphic* g : eng::ui::GraphicsUnder(card->gameObject())) {
      // What is drawn depends on the colour's alpha times the tint's, so the product is checked: a
      // faded tint would show even over an opaque colour.
      EXPECT_FLOAT_EQ(g->color().a * g->tint().a, 1) << g->gameObject().name();
    }
    card->gameObject().SetActive(false);
  }
}

TEST_F(TableCardTest, TheInfoButtonOpensTheDeckOfTheLatestLoad) {
  Load(ThreeTables());
  TableModel royal = MakeTable(GameTableType::royal, 2000, 1500);
  // Two kinds in place of the three that the first load gave, so a hidden third cell shows that
  // the older deck is gone.
  royal.Cards = {{CardType::Spy, 2}, {CardType::Tornado, 1}};
  Load({royal});
  Card(GameTableType::royal)->infoButton->onClick().Invoke();
  CardsInfoDisplayer* grid = view.deckGrid;
  EXPECT_TRUE(grid->gameObject().activeSelf());
  EXPECT_TRUE(grid->cardHolders[0]->gameObject().activeSelf());
  EXPECT_TRUE(grid->cardHolders[1]->gameObject().activeSelf());
  EXPECT_FALSE(grid->cardHolders[2]->gameObject().activeSelf());
  EXPECT_EQ(grid->cardHolders[0]->sprite(), textures->FindSpriteForCardType(CardType::Spy));
}

TEST(DeckMapTest, KeepsTheOrderAndEachKindOnce) {
  const DeckMap deck =
      MakeDeckMap({{CardType::Skip, 2}, {CardType::Bomb, std::nullopt}, {CardType::Skip, 4}});
  EXPECT_EQ(deck, (DeckMap{{CardType::Skip, 4}, {CardType::Bomb, std::nullopt}}));
}

class DeckGridTest : public TablesFixture {
 protected:
  static DeckMap Deck(int kinds) {
    DeckMap deck;
    // Kind k gets the count k, so each cell differs from the others in both picture and number.
    for (int k = 0; k < kinds; ++k) deck.emplace_back(static_cast<CardType>(k), k);
    return deck;
  }
  CardsInfoDisplayer& Grid() const { return *view.deckGrid; }
};

TEST_F(DeckGridTest, MoreThanTwelveKindsTakeFourColumnsAndTheCellsShrinkWithThem) {
  eng::ui::GridLayoutGroup& layout = *Grid().cardGridLayoutGroup;
  // Read before the first GetCards, as the base that every case is measured against.
  const eng::ui::Vec2 cell = layout.cellSize();
  struct Case {
    int kinds;
    int columns;
    float cellScale;  // against the scene's three columns
  };
  // Four columns in the width of three give cells of 3/4 the size. Going from 13 to 18 kinds must
  // not shrink them a second time, and the last case must return to three columns at full size.
  const Case cases[] = {{12, 3, 1}, {13, 4, 0.75f}, {18, 4, 0.75f}, {3, 3, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kinds);
    Grid().GetCards(Deck(c.kinds));
    EXPECT_EQ(layout.constraintCount(), c.columns);
    EXPECT_NEAR(layout.cellSize().x, cell.x * c.cellScale, 1e-3);
    int shown = 0;
    // Adds 1 for each active holder, so holders left over from the deck of 18 would be noticed.
    for (const auto& holder : Grid().cardHolders) shown += holder->gameObject().activeSelf();
    EXPECT_EQ(shown, c.kinds);
  }
  // The info icons shrank and grew with the cells.
  const eng::ui::Image* first = Grid().cardHolders[0].get();
  EXPECT_NEAR(Grid().InfoIcon(first)->sizeDelta().x, 60, 1e-3);
}

TEST_F(DeckGridTest, CellsShowPictureAndCountAndOpenTheGuideAtTheirCard) {
  std::vector<CardType> guide;
  Grid().cardGuidePanel = [&](CardType type) { guide.push_back(type); };
  Grid().GetCards({{CardType::Attack, 4}, {CardType::Copy, std::nullopt}});
  const eng::ui::Image* attack = Grid().cardHolders[0].get();
  const eng::ui::Image* copy = Grid().cardHolders[1].get();
  EXPECT_EQ(attack->sprite(), textures->FindSpriteForCardType(CardType::Attack));
  EXPECT_EQ(copy->sprite(), textures->FindSpriteForCardType(CardType::Copy));
  EXPECT_TRUE(Grid().CountLabel(attack)->gameObject().activeSelf());
  EXPECT_EQ(Grid().CountLabel(attack)->text(), "x4");
  EXPECT_FALSE(Grid().CountLabel(copy)->gameObject().activeSelf());

  // Clicked in the opposite order to the deck, so the recorded list shows that each cell opens its
  // own card.
  copy->gameObject().GetComponent<eng::ui::Button>()->onClick().Invoke();
  attack->gameObject().GetComponent<eng::ui::Button>()->onClick().Invoke();
  EXPECT_EQ(guide, (std::vector<CardType>{CardType::Copy, CardType::Attack}));

  // Reused for another deck, a cell runs only its new card's action.
  guide.clear();
  Grid().GetCards({{CardType::Spy, 1}});
  attack->gameObject().GetComponent<eng::ui::Button>()->onClick().Invoke();
  EXPECT_EQ(guide, std::vector<CardType>{CardType::Spy});
}

TEST_F(DeckGridTest, EveryCardAndItsCountHasAPlaceOfItsOwn) {
  // Five kinds leave the last row incomplete, twelve fill the three columns, and sixteen need
  // four.
  for (int kinds : {5, 12, 16}) {
    SCOPED_TRACE(kinds);
    // As a tap does: between two frames, and the layout is off again after the next one.
    Grid().GetCards(Deck(kinds));
    Frame();
    // Repeats the grid's own rule, so that the index alone tells a cell's row and column.
    const int columns = kinds > 12 ? 4 : 3;
    std::vector<eng::ui::Rect> cells, counts;
    for (int k = 0; k < kinds; ++k) {
      eng::ui::Image* cell = Grid().cardHolders[static_cast<size_t>(k)].get();
      cells.push_back(cell->rectTransform().WorldRect());
      counts.push_back(Grid().CountLabel(cell)->rectTransform().WorldRect());
    }
    for (int a = 0; a < kinds; ++a) {
      // Row by row, in the deck's order.
      if (a % columns != 0) {
        EXPECT_NEAR(cells[a].y, cells[a - 1].y, 0.5f) << a;
      }
      if (a >= columns) {
        // World y grows upwards, so a cell one row further down has the smaller y.
        EXPECT_LT(cells[a].y, cells[a - columns].y) << a;
      }
      // Starting after a checks each pair of cells once and never a cell against itself.
      for (int b = a + 1; b < kinds; ++b) {
        EXPECT_FALSE(cells[a].Overlaps(cells[b])) << a << " and " << b;
        EXPECT_FALSE(counts[a].Overlaps(counts[b])) << a << " and " << b;
        EXPECT_FALSE(counts[a].Overlaps(cells[b])) << a << " under " << b;
      }
    }
  }
}

TEST_F(DeckGridTest, TheLayoutSettlesOnTheNextFrameAndTheExitButtonReturns) {
  eng::ui::RectTransform& exit = *Grid().exitButton;
  const eng::ui::Vec2 home = exit.anchoredPosition();
  Grid().GetCards(Deck(5));
  EXPECT_FALSE(exit.gameObject().activeSelf());
  EXPECT_TRUE(Grid().cardGridLayoutGroup->enabled());
  // Moves the button away on purpose, so the last check proves that the frame puts it back.
  exit.SetAnchoredPosition({0, 0});
  Frame();
  EXPECT_TRUE(exit.gameObject().activeSelf());
  EXPECT_FALSE(Grid().cardGridLayoutGroup->enabled());
  EXPECT_FALSE(Grid().contentSizeFitter->enabled());
  EXPECT_EQ(exit.anchoredPosition(), home);
}

}  // namespace
}  // namespace brimble::testing
