/*
 * Fills a currency card and controls when it can be tapped. The basic Setup handles contents and
 * buttons; the timed one calls it and then starts a countdown that ends in BecomeClaimable. That
 * countdown runs on a shared starter rather than on the card, so the card keeps its task handle
 * and must stop it on a new Setup or on destruction.
 */
#include "shop/cards/purchasable_currency.h"

#include <string>

#include "engine/core/bind_alive.h"
#include "foundation/services/assets/addressable_manager.h"
#include "foundation/startup/singleton.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "shop/catalogue/shop_clock.h"

namespace brimble {

namespace {

void Show(const eng::Handle<eng::ui::Text>& text, bool on) {
  if (text) text->gameObject().SetActive(on);
}

}  // namespace

void PurchasableCurrency::Setup(const ShopItemData& data, CardTap onClick,
                                const std::string& customButtonText) {
  // A reused card may still be waiting; the old countdown would otherwise write over the new price
  // text and later enable the buttons.
  StopCountdown();
  shopItemData = data;
  if (onClick) {
    BindCardTap(buttonOnWholeObject.get(), *this, onClick);
    BindCardTap(VisualButton.get(), *this, onClick);
    // Stays set across later calls, so a refresh without an action keeps the card tappable through
    // the listeners bound earlier.
    tapWired_ = true;
  }
  // Without a tap action the buttons stay off, so no button shows that does nothing.
  EnableButtons(data.Claimable && tapWired_);
  if (AddressableManager* assets = AddressableManager::InstanceOrNull())
    SetTexture(assets->RequestShopItem(data.PictureId));

  // Custom text takes over the price area: both price variants are hidden and the plain price
  // label carries the text.
  if (!customButtonText.empty()) {
    Show(originalPrice, false);
    Show(discountedPrice, false);
    Show(price, true);
    if (VisualButton) VisualButton->gameObject().SetActive(true);
    if (price) price->SetText(customButtonText);
  }
  if (!data.BonusAmount) {
    if (amount) {
      amount->SetText(UiExtensions::ToPersianWithComma(data.Amount));
      amount->gameObject().SetActive(true);
    }
    if (bonusAmountHolder) bonusAmountHolder->SetActive(false);
  } else {
    // Amount already includes the bonus: 1200 with a bonus of 200 shows 1200 as the new total and
    // 1000 as the original.
    const int32_t before = data.Amount - *data.BonusAmount;
    if (bonusAmountHolder) bonusAmountHolder->SetActive(true);
    if (extraAmount) extraAmount->SetText(UiExtensions::ToPersianWithComma(data.Amount));
    if (originalAmount) originalAmount->SetText(UiExtensions::ToPersianWithComma(before));
    if (amount) {
      amount->SetText(UiExtensions::ToPersianWithComma(before));
      amount->gameObject().SetActive(false);
    }
  }
  if (data.Discount && discountPercent)
    discountPercent->SetText(std::to_string(*data.Discount) + "<size=25>%</size>");
  if (discountHolder) discountHolder->SetActive(data.Discount.has_value());
}

void PurchasableCurrency::Setup(const ShopItemData& data, CardTap onClick,
                                const platform::DateTime& nextClaimTime,
                                std::string onClaimableText) {
  // The placeholder leaves only the price text shown; the countdown writes over it at once.
  Setup(data, std::move(onClick), std::string(" "));
  ExternalCoroutineStarter* starter = ExternalCoroutineStarter::InstanceOrNull();
  // Without a starter the card stays as the basic Setup left it, with a blank price text and no
  // countdown to make it claimable.
  if (!starter) return;
  countdown_ = starter->StartTask(UiExtensions::BeginCountDown(
      price, TimeUntil(nextClaimTime),
      eng::BindAlive(this, [text = std::move(onClaimableText)](PurchasableCurrency* card) {
        // Cleared before the card changes, so countingDown() is already false and no later stop
        // reaches for the finished task.
        card->countdown_ = {};
        card->BecomeClaimable(text);
      })));
}

// An empty text keeps the current label. The buttons depend only on a tap having been wired, not
// on the stored data's Claimable, which may still be false from before the wait.
void PurchasableCurrency::BecomeClaimable(const std::string& newText) {
  if (!newText.empty() && price) price->SetText(newText);
  EnableButtons(tapWired_);
}

// The two buttons are switched differently: the one on the whole card stays interactable and is
// turned on or off as a component, while VisualButton changes its interactable state. Setup calls
// this after BindCardTap, which makes both interactable.
void PurchasableCurrency::EnableButtons(bool on) {
  if (buttonOnWholeObject) {
    buttonOnWholeObject->SetInteractable(true);
    buttonOnWholeObject->SetEnabled(on);
  }
  if (VisualButton) VisualButton->SetInteractable(on);
}

void PurchasableCurrency::SetTexture(std::shared_ptr<eng::render::Texture> picture) {
  if (texture) texture->SetTexture(std::move(picture));
}

bool PurchasableCurrency::countingDown() const {
  return countdown_.IsRunning();
}

void PurchasableCurrency::OnDestroy() {
  // The starter does not belong to the card, so the task would go on running after the card is
  // gone.
  StopCountdown();
}

void PurchasableCurrency::StopCountdown() {
  if (!countdown_.IsRunning()) return;
  if (ExternalCoroutineStarter* starter = ExternalCoroutineStarter::InstanceOrNull())
    starter->StopTask(countdown_);
  countdown_ = {};
}

}  // namespace brimble
