/*
 * Opens the seats for a target choice and closes them again. Activating moves the seats' common
 * parent under the panel and gives each eligible seat a callback with its player id; deactivating
 * puts the parent back and withdraws the targets.
 */
#include "match/engine/targetting_panel.h"

#include "match/engine/card_holder.h"
#include "match/engine/cards_manager.h"
#include "match/engine/hierarchy_position.h"
#include "match/engine/player.h"

namespace brimble {
namespace {

bool Is(const Card& card, CardType type) {
  return card.Type == type || card.CopiedType == type;
}

// Favor, Swap and Spy take something from the target's hand, so an empty hand is no target.
bool NeedsCardsInHand(const Card& card) {
  return Is(card, CardType::Favor) || Is(card, CardType::Swap) || Is(card, CardType::Spy);
}

}  // namespace

void TargettingPanel::ActivateTargettingPanel(std::function<void(int64_t)> onSelectTarget,
                                              std::function<void()> onFail, CardHolder& card) {
  gameObject().SetActive(true);
  // The place is stored only on the first lift. On a repeated activation the parent is already
  // this panel, and storing that would lose the original place.
  if (eng::GameObject* seats = NpcPlayers.get(); seats && !lifted_) {
    StoreHierarchyPosition(*seats);
    eng::ui::RectTransform::Of(*seats)->SetParent(&gameObject(), true);
    lifted_ = true;
  }
  const Card played = card.Card();
  bool any = false;
  for (const eng::Handle<Player>& handle : players) {
    Player* seat = handle.get();
    if (!seat || seat->Vacant()) continue;
    CardsManager* hand = seat->GetCardsManager();
    int cards = hand ? hand->GetCardCount() : 0;
    if (NeedsCardsInHand(played) && cards == 0) continue;
    if (seat->IsDead()) continue;
    int64_t id = seat->Id;
    seat->CanBeTargetted([onSelectTarget, id] {
      if (onSelectTarget) onSelectTarget(id);
    });
    any = true;
  }
  if (!any) {
    // Closes before onFail runs, so the callback finds the seats back in their own place.
    DeactivateTargettingPanel();
    if (onFail) onFail();
  }
}

void TargettingPanel::DeactivateTargettingPanel() {
  gameObject().SetActive(false);
  if (eng::GameObject* seats = NpcPlayers.get(); seats && lifted_) {
    // The parent comes first, since a sibling index counts within the current parent.
    RestoreParent(*seats);
    RestoreSiblingIndex(*seats);
  }
  lifted_ = false;
  for (const eng::Handle<Player>& handle : players)
    if (Player* seat = handle.get()) seat->CantBeTargetted();
}

}  // namespace brimble
