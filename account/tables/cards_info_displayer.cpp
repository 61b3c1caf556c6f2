/*
 * Fills a fixed set of grid cells with the card kinds of a deck and lets the layout run just long
 * enough to place them. The first GetCards records each cell's label and icon and the exit
 * button's place; every call then picks the column count, refills the cells and rebuilds the
 * layout at once. A delayed step switches the layout off again and brings the exit button back.
 */
#include "account/tables/cards_info_displayer.h"

#include <string>

#include "engine/core/bind_alive.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "foundation/ui/extensions/ui_extensions.h"

namespace brimble {

// Must run before the first layout change, because the exit button's position is remembered here
// and restored after every later showing.
void CardsInfoDisplayer::BuildDefaults() {
  built_ = true;
  for (const auto& handle : cardHolders) {
    eng::ui::Image* cell = handle.get();
    if (!cell) continue;
    eng::GameObject& object = cell->gameObject();
    if (auto* label = object.GetComponentInChildren<eng::ui::Text>(true)) cardCount[cell] = label;
    if (eng::GameObject* icon = object.GetChild(1)) {
      cardInfoIcon[cell] = eng::ui::RectTransform::Of(*icon);
    }
  }
  if (exitButton) exitButtonAnchoredPos = exitButton->anchoredPosition();
}

// Null for a cell that is not in the grid, has no label, or is asked about before the first
// GetCards.
eng::ui::Text* CardsInfoDisplayer::CountLabel(const eng::ui::Image* cell) const {
  auto it = cardCount.find(cell);
  return it == cardCount.end() ? nullptr : it->second.get();
}

eng::ui::RectTransform* CardsInfoDisplayer::InfoIcon(const eng::ui::Image* cell) const {
  auto it = cardInfoIcon.find(cell);
  return it == cardInfoIcon.end() ? nullptr : it->second.get();
}

void CardsInfoDisplayer::GetCards(const DeckMap& cards) {
  if (!built_) BuildDefaults();
  gameObject().SetActive(true);
  if (exitButton) exitButton->gameObject().SetActive(false);
  // The delayed step of an earlier call left both layout components off, so they have to be on
  // again before new cells can be placed.
  if (contentSizeFitter) contentSizeFitter->SetEnabled(true);
  if (cardGridLayoutGroup) cardGridLayoutGroup->SetEnabled(true);

  if (eng::ui::GridLayoutGroup* grid = cardGridLayoutGroup.get()) {
    // 12 kinds still use three columns and 13 use four. The helper gets the difference from the
    // present count: +1 from three to four, 0 when nothing changes.
    const int columns = cards.size() > 12 ? 4 : 3;
    const float ratio = UiExtensions::ChangeGridLayoutConstraintCountSmoothly(
        *grid, columns - grid->constraintCount());
    for (auto& [cell, icon] : cardInfoIcon) {
      if (!icon) continue;
      // The ratio applies to the icon's present size and offset, not to its first ones. With a
      // ratio of 0.75, an icon 40 wide at x 20 becomes 30 wide at x 15.
      icon->SetSizeDelta(icon->sizeDelta() * ratio);
      icon->SetAnchoredPosition(icon->anchoredPosition() * ratio);
    }
  }

  for (const auto& cell : cardHolders)
    if (cell) cell->gameObject().SetActive(false);

  if (cards.size() > cardHolders.size()) {
    eng::Log::Warning("The deck has " + std::to_string(cards.size()) + " kinds but the grid only " +
                      std::to_string(cardHolders.size()) + " cells");
  }
  for (size_t k = 0; k < cards.size() && k < cardHolders.size(); ++k) {
    eng::ui::Image* cell = cardHolders[k].get();
    if (!cell) continue;
    const auto& [kind, count] = cards[k];
    cell->gameObject().SetActive(true);
    if (cardTextures) cell->SetSprite(cardTextures->FindSpriteForCardType(kind));
    if (auto* button = cell->gameObject().GetComponent<eng::ui::Button>()) {
      // Cells are reused between decks; without this, a tap would also open the guide for the
      // kinds the cell showed before.
      button->onClick().RemoveAllListeners();
      // The kind is captured by value because the tap comes after this call, when the caller's
      // deck may be gone.
      button->onClick().AddListener(eng::BindAlive(this, [kind = kind](CardsInfoDisplayer* grid) {
        if (grid->cardGuidePanel) grid->cardGuidePanel(kind);
      }));
    }
    if (eng::ui::Text* label = CountLabel(cell)) {
      // A kind without a count hides its label, while a count of 0 still shows "x0".
      label->gameObject().SetActive(count.has_value());
      if (count) label->SetText("x" + std::to_string(*count));
    }
  }

  // Place the cells now: the layout is switched off on the next frame, which may come before the
  // canvas lays itself out (a tap arrives between frames).
  if (eng::ui::GridLayoutGroup* grid = cardGridLayoutGroup.get()) {
    eng::ui::RebuildLayout(*eng::ui::RectTransform::Of(grid->gameObject()));
  }
  // Once the layout has placed the cells they stay put, and the exit button goes back to where
  // the scene put it.
  UiExtensions::DelayTask(*this, eng::BindAlive(this, [](CardsInfoDisplayer* grid) {
    if (grid->contentSizeFitter) grid->contentSizeFitter->SetEnabled(false);
    if (grid->cardGridLayoutGroup) grid->cardGridLayoutGroup->SetEnabled(false);
    if (grid->exitButton) {
      grid->exitButton->gameObject().SetActive(true);
      grid->exitButton->SetAnchoredPosition(grid->exitButtonAnchoredPos);
    }
  }));
}

}  // namespace brimble
