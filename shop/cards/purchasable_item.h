#pragma once
#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/model/records.h"
#include "foundation/ui/buttons/custom_button.h"
#include "shop/cards/card_parts.h"

namespace brimble {

// A shop card with a picture, a price in coins or gems, an optional amount and a purchased
// state: the avatar and emoji bundle cards.
class PurchasableItem : public eng::Component {
 public:
  eng::Handle<eng::ui::Text> price;
  eng::Handle<eng::ui::Image> icon;
  eng::Handle<eng::GameObject> purchasedIcon;
  eng::Handle<eng::ui::Text> amount;  // may be absent
  eng::Handle<CustomButton> purchaseButton;
  eng::Handle<CustomButton> wholeButton;  // covers the whole card

  // `amount` in plain digits when given (emoji bundles). A new set-up undoes a purchase.
  void Setup(std::shared_ptr<eng::render::Sprite> picture, const PriceModel& cost, CardTap onClick,
             std::optional<int32_t> count = std::nullopt);
  void SetAsPurchased();
  bool purchased() const;

 private:
  CardShade shade_;
};

}  // namespace brimble
