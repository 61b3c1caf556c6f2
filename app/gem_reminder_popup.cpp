/*
 * Builds the gem reminder as a modal root holding a box with a mark, a message and two buttons,
 * then puts the GemBuyReminder component on that root. The close button is handled right here by
 * hiding the root, while the shop button is handed to the component together with the tab it
 * concerns.
 */
#include "app/gem_reminder_popup.h"

#include "foundation/ui/names.h"
#include "foundation/ui/popups/popup_parts.h"

namespace brimble {

using namespace popup_parts;
using eng::GameObject;

GemBuyReminder* BuildGemBuyReminder(GameObject& parent, const Theme& theme,
                                    const PopupStyle& style) {
  GameObject* root = ModalRoot(parent, "GemBuyReminder", style);
  GameObject* box = Box(*root, {860, 620}, style);
  GameObject* gem = Node(*box, "Gem", {0, 200}, {150, 150});
  // The mark is decoration, so it is kept from catching pointer input.
  Paint(*gem, theme.success, theme.circle)->SetRaycastTarget(false);
  GameObject* messageNode = Node(*box, "Message", {0, 20}, {760, 130});
  Label(*messageNode, "Text", Names::NotEnoughGems(), 50, style.text)->SetRichText(true);
  PopupButton* go = LabelledButton(*box, "GoToShop", Names::MoreGem(), {0, -180}, {520, 140},
                                   style.ButtonIn(style.positive), style.positive, style);
  go->gameObject().GetComponentInChildren<eng::ui::Text>(true)->SetRichText(true);
  PopupButton* close = LabelledButton(*box, "Close", "×", {360, 240}, {100, 100},
                                      style.ButtonIn(style.negative), style.negative, style);
  // The click listener keeps a handle, not the raw pointer, and checks it on each click: once the
  // root is gone, a click does nothing.
  eng::Handle<GameObject> rootHandle(root);
  ClickEvent(*close).AddListener([rootHandle] {
    if (GameObject* r = rootHandle.get()) r->SetActive(false);
  });

  auto* reminder = root->AddComponent<GemBuyReminder>();
  reminder->goToShopButton = go;
  reminder->tab = ShopSections::Tab::Gem;
  return reminder;
}

}  // namespace brimble
