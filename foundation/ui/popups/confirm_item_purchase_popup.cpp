/*
 * Fills the popup for one purchase and then shows it. The three overloads all begin with Prepare,
 * which passes the two actions to the buttons and writes the price, and differ only in the artwork
 * and message they add. Pictures and messages are set while the object may still be inactive; the
 * animation starts after activation. Each displayer is checked before use, so a popup without one
 * of them still opens.
 */
#include "foundation/ui/popups/confirm_item_purchase_popup.h"

#include "foundation/player/wealth_manager.h"
#include "foundation/ui/names.h"
#include "foundation/ui/popups/purchase_buttons.h"

namespace brimble {

// Runs first in every overload. The callbacks are moved on to the button wiring, so they are empty
// here afterwards and can't be used again.
void ConfirmItemPurchasePopup::Prepare(const PriceModel& cost, std::function<void()> onConfirm,
                                       std::function<void()> onCancel) {
  WirePurchaseButtons(*this, confirmButton.get(), cancelButton.get(), std::move(onConfirm),
                      std::move(onCancel));
  if (eng::ui::Text* price = priceDisplayer.get())
    price->SetText(WealthManager::GetPriceText(cost));
}

// Takes its own shared reference and moves it into the image, which saves an extra reference count
// change.
void ConfirmItemPurchasePopup::SetPicture(std::shared_ptr<eng::render::Sprite> picture) {
  if (eng::ui::Image* icon = iconDisplayer.get()) icon->SetSprite(std::move(picture));
}

// Leaves iconDisplayer alone: this overload shows its item through the animation only.
void ConfirmItemPurchasePopup::OpenPopup(const PriceModel& cost, std::string animationJson,
                                         std::function<void()> onConfirm,
                                         std::function<void()> onCancel) {
  Prepare(cost, std::move(onConfirm), std::move(onCancel));
  gameObject().SetActive(true);
  // Comes after SetActive(true), so the animation is started on a popup that has already been
  // activated. Keep this order when adding steps.
  if (PopupAnimation* animation = lottieAnimationController.get())
    PlayNewAnimation(*animation, std::move(animationJson));
}

void ConfirmItemPurchasePopup::OpenPopup(const PriceModel& cost,
                                         std::shared_ptr<eng::render::Sprite> picture,
                                         std::function<void()> onConfirm,
                                         std::function<void()> onCancel) {
  Prepare(cost, std::move(onConfirm), std::move(onCancel));
  SetPicture(std::move(picture));
  gameObject().SetActive(true);
}

// The only overload that writes the message, because the text depends on the amount. Everything is
// in place before activation, so the popup doesn't appear with the previous item's picture.
void ConfirmItemPurchasePopup::OpenPopup(const PriceModel& cost,
                                         std::shared_ptr<eng::render::Sprite> picture,
                                         int32_t amount, std::function<void()> onConfirm,
                                         std::function<void()> onCancel) {
  Prepare(cost, std::move(onConfirm), std::move(onCancel));
  if (eng::ui::Text* message = messageDisplayer.get())
    message->SetText(Names::ShowConfirmBuyingEmojiAmount(amount));
  SetPicture(std::move(picture));
  gameObject().SetActive(true);
}

}  // namespace brimble
