/*
 * Shows an offer's picture and counts down to its end. Setup starts the countdown on an active
 * card, and OnEnable does so for one that is switched on later. The button's listener is added in
 * Start and reads OnDetailsClicked at the tap, so Setup can replace the action without binding
 * again.
 */
#include "shop/cards/special_offer.h"

#include "engine/core/bind_alive.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "shop/catalogue/shop_clock.h"

namespace brimble {

void SpecialOffer::Setup(const platform::DateTime& end,
                         std::shared_ptr<eng::render::Texture> picture, CardTap onDetails) {
  endDate = end;
  if (image) image->SetTexture(std::move(picture));
  OnDetailsClicked = std::move(onDetails);
  if (detailsButton) detailsButton->SetInteractable(static_cast<bool>(OnDetailsClicked));
  if (gameObject().activeInHierarchy()) StartCountdown();
}

void SpecialOffer::Start() {
  if (!detailsButton) return;
  detailsButton->onClick().AddListener(eng::BindAlive(this, &SpecialOffer::DetailsClicked));
}

void SpecialOffer::DetailsClicked() {
  if (OnDetailsClicked) OnDetailsClicked(*eng::ui::RectTransform::Of(gameObject()));
}

void SpecialOffer::OnEnable() {
  if (endDate) StartCountdown();
}

void SpecialOffer::StartCountdown() {
  if (!endDate || !isActiveAndEnabled()) return;
  // Setup and OnEnable can both lead here; stopping the earlier task keeps two countdowns from
  // writing to the same text.
  StopAllTasks();
  StartTask(UiExtensions::BeginCountDown(remainingTimeDisplayer, TimeUntil(*endDate), {}));
  if (remainingTimeDisplayer) UiExtensions::SetPreferredSize(*remainingTimeDisplayer, 20);
}

}  // namespace brimble
