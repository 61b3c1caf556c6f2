/*
 * Lays out a modal popup with a coloured round mark, a message, a shop button and a close cross,
 * and hands back the pieces a caller needs to add behaviour. The gem reminder is built on that
 * layout: its component goes on the popup's root and receives the shop button and the shop tab to
 * lead to.
 */
#include "app/currency_popups.h"

#include "engine/core/bind_alive.h"
#include "foundation/ui/buttons/custom_button.h"
#include "foundation/ui/names.h"
#include "foundation/ui/popups/popup_parts.h"

namespace brimble {

using namespace popup_parts;
using eng::GameObject;

CurrencyPopupLayout LayOutCurrencyPopup(GameObject& parent, const char* name, eng::ui::Color mark,
                                        std::string_view message, std::string_view button,
                                        const Theme& theme, const PopupStyle& style) {
  CurrencyPopupLayout out;
  out.root = ModalRoot(parent, name, style);
  GameObject* box = Box(*out.root, {860, 620}, style);
  GameObject* currency = Node(*box, "Currency", {0, 200}, {150, 150});
  Paint(*currency, mark, theme.circle)->SetRaycastTarget(false);
  GameObject* messageNode = Node(*box, "Message", {0, 20}, {760, 130});
  out.message = Label(*messageNode, "Text", message, 50, style.text);
  out.message->SetRichText(true);
  out.goToShop = LabelledButton(*box, "GoToShop", button, {0, -180}, {520, 140},
                                style.ButtonIn(style.positive), style.positive, style);
  // The label is looked up under the finished button, so LabelledButton has to have put a Text
  // there; the caller gets it to change the wording later.
  out.buttonText = out.goToShop->gameObject().GetComponentInChildren<eng::ui::Text>(true);
  out.buttonText->SetRichText(true);
  // The cross deactivates the root and not just the box, so the whole modal goes away at once.
  CloseCross(*box, {360, 240}, 100, style)
      ->onClick()
      .AddListener(eng::BindAlive(out.root, &GameObject::SetActive, false));
  return out;
}

GemBuyReminder* BuildGemBuyReminder(GameObject& parent, const Theme& theme,
                                    const PopupStyle& style) {
  CurrencyPopupLayout layout =
      LayOutCurrencyPopup(parent, "GemBuyReminder", theme.success, Names::NotEnoughGems(),
                          Names::MoreGem(), theme, style);
  auto* reminder = layout.root->AddComponent<GemBuyReminder>();
  reminder->goToShopButton = layout.goToShop;
  reminder->tab = ShopSections::Tab::Gem;
  return reminder;
}

}  // namespace brimble
