/*
 * Runs a row of table cards that is dragged, snaps to one card and scales the cards by their
 * distance from the row's origin. Awake collects the cards, GetTables fills and filters them, and
 * Update rescales them while a list is loaded. Positions count downwards: table n rests at row x
 * of TableSize times -n, so moving on to the next table lowers the index. Enabling the page drops
 * the loaded state, so GetTables has to follow before dragging works.
 */
#include "account/tables/choose_table_page.h"

#include <algorithm>
#include <cmath>

#include "engine/core/bind_alive.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/ui/extensions/ui_extensions.h"

namespace brimble {

void ChooseTablePage::Awake() {
  // Clearing first keeps a repeated run from listing the cards twice.
  originalTables.clear();
  for (Table* card : gameObject().GetComponentsInChildren<Table>(true)) {
    originalTables.emplace_back(card);
    eng::Handle<Table> cardHandle(card);
    card->OnClick = eng::BindAlive(this, [cardHandle](ChooseTablePage* page) {
      Table* table = cardHandle.get();
      if (table && page->OnTableClicked) page->OnTableClicked(*table);
    });
  }
  if (tableRow && canvas) {
    const float factor = UiExtensions::ScreenWidthDifferenceToReferenceResolution(*canvas, true);
    tableRow->SetLocalScale(tableRow->localScale() * factor);
  }
}

// The layout comes back on so that the next list's cards can be placed; GetTables switches it off
// again once they are.
void ChooseTablePage::OnEnable() {
  isLoaded = false;
  if (tableRowLayout) tableRowLayout->SetEnabled(true);
}

void ChooseTablePage::Update() {
  if (isLoaded) ApplyScales();
}

void ChooseTablePage::GetTables(const std::vector<TableModel>& tablesData) {
  isLoaded = true;
  // With one or two tables the row returns to the first one; a longer list keeps the row where it
  // was.
  if (tablesData.size() <= 2 && tableRow) {
    tableRow->SetAnchoredPosition({0, 0});
    currentTable = 0;
  }
  for (const TableModel& model : tablesData) {
    // The first card of the model's type takes the data. A model whose type has no card is
    // skipped, and a second model of the same type goes to the same card.
    auto match = std::find_if(originalTables.begin(), originalTables.end(), [&](const auto& card) {
      return card && card->tableType == model.Type;
    });
    if (match != originalTables.end()) (*match)->AddData(model);
  }
  tables.clear();
  for (const auto& card : originalTables) {
    if (!card) continue;
    const bool shown = card->ContainsData;
    card->gameObject().SetActive(shown);
    if (shown) tables.push_back(card);
  }
  // The layout places the shown cards once; from then on they keep their places while the row
  // moves and they scale.
  UiExtensions::DelayTask(*this, eng::BindAlive(this, [](ChooseTablePage* page) {
    if (page->tableRowLayout) page->tableRowLayout->SetEnabled(false);
  }));
  ApplyScales();
}

void ChooseTablePage::ClosePanel() {
  gameObject().SetActive(false);
}

float ChooseTablePage::RowX() const {
  return tableRow ? tableRow->anchoredPosition().x : 0;
}

float ChooseTablePage::RowScaleX() const {
  return tableRow ? tableRow->localScale().x : 1;
}

// The step between neighbouring tables: the first live card's width times the row's scale, so 400
// wide at row scale 1.5 gives 600. Before any card is shown the scene's cards stand in, and with
// none at all it is 0, which callers treat as nothing to measure.
float ChooseTablePage::TableSize() const {
  const Table* first = nullptr;
  for (const auto& card : tables.empty() ? originalTables : tables) {
    if ((first = card.get())) break;
  }
  if (!first) return 0;
  return eng::ui::RectTransform::Of(first->gameObject())->rect().width * RowScaleX();
}

void ChooseTablePage::ApplyScales() {
  const float size = TableSize();
  const float scaleX = RowScaleX();
  // Both values end up in the divisor below, so a zero here would spoil every card's scale.
  if (size <= 0 || scaleX == 0) return;
  const float rowX = RowX();
  for (size_t i = 0; i < tables.size(); ++i) {
    Table* card = tables[i].get();
    if (!card) continue;
    const float distance = std::fabs(size * static_cast<float>(i) + rowX);
    float scale = 1;
    if (distance > 0.1f) {
      // With cards 400 wide, a row scale of 1 and minScale 0.8, a card 200 away gets 0.9 and one
      // 400 away gets 0.8, the floor for all farther ones.
      scale = std::max(minScale, 1 - (1 - minScale) * distance / (size / scaleX));
    }
    eng::ui::RectTransform::Of(card->gameObject())->SetLocalScale(scale);
  }
}

bool ChooseTablePage::Draggable() const {
  return isLoaded && !tables.empty() && tableRow;
}

// Three tables allow -2 to 0. With no tables last would be 1, above the upper bound, which
// std::clamp does not permit; the min brings it back to 0.
int32_t ChooseTablePage::ClampTable(int32_t table) const {
  const int32_t last = 1 - static_cast<int32_t>(tables.size());
  return std::clamp(table, std::min<int32_t>(last, 0), 0);
}

void ChooseTablePage::SnapTo(int32_t table) {
  if (!tableRow) return;
  // A snap still under way would go on moving the row against the new one.
  activeTween.Kill();
  activeTween = eng::ui::DoAnchorPosX(*tableRow, TableSize() * static_cast<float>(table),
                                      releaseAnimation.Duration)
                    .SetEase(releaseAnimation.Ease);
}

void ChooseTablePage::OnBeginDrag(eng::ui::PointerEventData& e) {
  if (!Draggable()) return;
  activeTween.Kill();
  startPosition = e.position.x;
}

void ChooseTablePage::OnDrag(eng::ui::PointerEventData& e) {
  if (!Draggable()) return;
  const float scaleX = RowScaleX();
  if (scaleX == 0) return;
  float move = swipeSpeed * e.delta.x / scaleX;
  const float rowX = RowX();
  // The row's x when the last table is centred: three tables of size 400 give -800. Past that, or
  // above 0, a move of 20 becomes 5.
  const float end = -TableSize() * static_cast<float>(tables.size() - 1);
  // Beyond either end the row resists the finger.
  if (rowX > 0 || rowX < end) move /= 4;
  eng::ui::Vec2 position = tableRow->anchoredPosition();
  position.x += move;
  tableRow->SetAnchoredPosition(position);
}

void ChooseTablePage::OnEndDrag(eng::ui::PointerEventData& e) {
  if (!Draggable()) return;
  const float travel = e.position.x - startPosition;
  // A drag moves by one table at most, however long it is. Travel to the right goes towards the
  // first table, and travel of exactly the threshold snaps back to the current one.
  if (travel > tableSwitchThreshold) {
    ++currentTable;
  } else if (travel < -tableSwitchThreshold) {
    --currentTable;
  }
  currentTable = ClampTable(currentTable);
  SnapTo(currentTable);
}

void ChooseTablePage::ChangeTable(PageChangeDirection direction) {
  const float size = TableSize();
  if (!tableRow || size <= 0) return;
  // Counts from where the row actually is, even in mid-tween. With size 400 and x -620 the
  // quotient -1.55 rounds to -2; left makes it -3, which three tables clamp back to -2.
  int32_t table = static_cast<int32_t>(std::nearbyint(RowX() / size));  // halves to even
  if (direction == PageChangeDirection::left) table -= 1;
  if (direction == PageChangeDirection::right) table += 1;
  SnapTo(ClampTable(table));
}

}  // namespace brimble
