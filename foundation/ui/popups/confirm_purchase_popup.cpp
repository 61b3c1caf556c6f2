/*
 * Fills the popup with a message, a price and a currency picture, wires both buttons for this
 * opening, and only then activates it.
 */
#include "foundation/ui/popups/confirm_purchase_popup.h"

#include <string>

#include "foundation/ui/popups/purchase_buttons.h"

namespace brimble {

void ConfirmPurchasePopup::OpenPopup(std::string_view message, int32_t cost, ShopType type,
                                     std::function<void()> onConfirm,
                                     std::function<void()> onCancel) {
  WirePurchaseButtons(*this, confirmButton.get(), cancelButton.get(), std::move(onConfirm),
                      std::move(onCancel));
  // Copies the view into a string, so the caller's text needn't outlive this call.
  if (eng::ui::Text* text = messageDisplayer.get()) text->SetText(std::string(message));
  // Uses no digit grouping or currency name: 1500 shows as "1500", and the picture alone tells the
  // currency.
  if (eng::ui::Text* price = priceDisplayer.get()) price->SetText(std::to_string(cost));
  if (eng::ui::Image* icon = currencyIcon.get())
    icon->SetSprite(type == ShopType::Coin ? coin : gem);
  gameObject().SetActive(true);
}

}  // namespace brimble
