/*
 * Fills a picture card and switches it between its for-sale and purchased looks. The state is kept
 * in the active flag of purchasedIcon, so a card without that icon reports false from purchased()
 * even after SetAsPurchased.
 */
#include "shop/cards/purchasable_item.h"

#include <string>

#include "foundation/player/wealth_manager.h"
#include "foundation/ui/names.h"

namespace brimble {

namespace {
constexpr eng::ui::Color kOwn{1, 1, 1, 1};
constexpr eng::ui::Color kPurchased{0.6f, 0.6f, 0.6f, 0.6f};
}  // namespace

void PurchasableItem::Setup(std::shared_ptr<eng::render::Sprite> picture, const PriceModel& cost,
                            CardTap onClick, std::optional<int32_t> count) {
  shade_.Remember(gameObject());
  if (icon) icon->SetSprite(std::move(picture));
  if (price) price->SetText(WealthManager::GetPriceText(cost));
  // A count of 0 is written as "0"; with no count the text is left as it was.
  if (count && amount) amount->SetText(std::to_string(*count));
  BindCardTap(purchaseButton.get(), *this, onClick);
  BindCardTap(wholeButton.get(), *this, onClick);
  // SetAsPurchased disables this button, so a card that is set up again needs it switched back on.
  if (wholeButton) wholeButton->SetEnabled(true);
  shade_.Apply(gameObject(), kOwn);
  if (purchasedIcon) purchasedIcon->SetActive(false);
}

void PurchasableItem::SetAsPurchased() {
  shade_.Apply(gameObject(), kPurchased);
  if (purchasedIcon) purchasedIcon->SetActive(true);
  if (purchaseButton) purchaseButton->SetInteractable(false);
  if (wholeButton) wholeButton->SetEnabled(false);
  if (price) price->SetText(std::string(Names::IsPurchased()));
}

bool PurchasableItem::purchased() const {
  return purchasedIcon && purchasedIcon->activeSelf();
}

}  // namespace brimble
