#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "foundation/model/records.h"
#include "foundation/ui/buttons/custom_button.h"
#include "foundation/ui/lottie/lottie_animation_controller.h"
#include "shop/cards/card_parts.h"

namespace brimble {

// A shop card that plays an emote's animation, with its price and a purchased state.
class PurchasableEmote : public eng::Component {
 public:
  eng::Handle<LottieAnimationController> lottieAnimationController;
  eng::Handle<eng::GameObject> purchasedObject;
  eng::Handle<CustomButton> purchaseButton;
  eng::Handle<CustomButton> detailsButton;
  eng::Handle<eng::ui::Text> priceDisplayer;

  // Both buttons do the same.
  void Setup(std::string animationJson, const PriceModel& cost, CardTap onClick);
  // A purchased emote stays still on its first frame.
  void SetAsPurchased();
  bool purchased() const;
  const std::string& cachedJson() const { return cachedJson_; }

  void OnEnable() override;

 private:
  std::string cachedJson_;
};

}  // namespace brimble
