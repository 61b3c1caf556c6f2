/*
 * Fills an emote card and turns it into its purchased form. Setup keeps the animation text and
 * starts it; SetAsPurchased puts it on its first frame, locks both buttons and replaces the price.
 * The purchased state is not a field of its own but the active flag of purchasedObject, which
 * OnEnable reads to decide whether to play again.
 */
#include "shop/cards/purchasable_emote.h"

#include "foundation/player/wealth_manager.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "foundation/ui/names.h"

namespace brimble {

void PurchasableEmote::Setup(std::string animationJson, const PriceModel& cost, CardTap onClick) {
  cachedJson_ = std::move(animationJson);
  if (LottieAnimationController* player = lottieAnimationController.get()) {
    player->SetNewJson(cachedJson_);
    player->Play(true);
  }
  if (priceDisplayer) priceDisplayer->SetText(WealthManager::GetPriceText(cost));
  BindCardTap(purchaseButton.get(), *this, onClick);
  BindCardTap(detailsButton.get(), *this, onClick);
}

void PurchasableEmote::SetAsPurchased() {
  if (purchasedObject) purchasedObject->SetActive(true);
  // The task captures its own handle and tests it when it runs, because the player may be gone by
  // then.
  eng::Handle<LottieAnimationController> player = lottieAnimationController;
  if (isActiveAndEnabled()) {
    UiExtensions::DelayTask(*this, [player] {
      if (player) player->SetFirstFrame();
    });
  } else if (player) {
    player->SetFirstFrame();
  }
  if (purchaseButton) purchaseButton->SetInteractable(false);
  if (detailsButton) detailsButton->SetInteractable(false);
  if (priceDisplayer) priceDisplayer->SetText(std::string(Names::IsPurchased()));
}

bool PurchasableEmote::purchased() const {
  return purchasedObject && purchasedObject->activeSelf();
}

void PurchasableEmote::OnEnable() {
  // Before Setup there is no text to play, and a purchased card has to stay still.
  if (cachedJson_.empty() || purchased()) return;
  if (LottieAnimationController* player = lottieAnimationController.get()) player->Play(false);
}

}  // namespace brimble
