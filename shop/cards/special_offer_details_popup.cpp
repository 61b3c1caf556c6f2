/*
 * Keeps an offer's end and picture until the popup is shown, then starts the countdown. StoreData
 * has to come before OnShown, which starts nothing without an end date.
 */
#include "shop/cards/special_offer_details_popup.h"

#include "foundation/ui/extensions/ui_extensions.h"
#include "shop/catalogue/shop_clock.h"

namespace brimble {

void SpecialOfferDetailsPopup::StoreData(const platform::DateTime& end,
                                         std::shared_ptr<eng::render::Texture> picture) {
  endDate = end;
  if (popupImage) popupImage->SetTexture(std::move(picture));
}

void SpecialOfferDetailsPopup::OnShown() {
  PopupBehaviour::OnShown();
  if (!endDate) return;
  // The time left is worked out on showing, so a wait since StoreData does not distort it.
  StartTask(UiExtensions::BeginCountDown(remainingTimeDisplayer, TimeUntil(*endDate), {}));
  if (remainingTimeDisplayer) UiExtensions::SetPreferredSize(*remainingTimeDisplayer, 20);
}

}  // namespace brimble
