#pragma once
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/ui/buttons/custom_button.h"
#include "platform/json/date_time.h"
#include "shop/cards/card_parts.h"
#include "shop/catalogue/shop_models.h"

namespace brimble {

// A card with a picture, an amount with an optional bonus, an optional discount badge and a
// price area: the coin, gem, gift-coin and gift-gem packs and the two rewarded-video cards,
// whose price area counts down to the next video and then shows the watch-video text.
class PurchasableCurrency : public eng::Component {
 public:
  eng::Handle<eng::ui::RawImage> texture;
  eng::Handle<eng::ui::Text> price;
  eng::Handle<eng::ui::Text> amount;
  eng::Handle<eng::GameObject> discountHolder;
  eng::Handle<eng::ui::Text> discountPercent;
  eng::Handle<eng::ui::Text> originalPrice;
  eng::Handle<eng::ui::Text> discountedPrice;
  eng::Handle<eng::GameObject> bonusAmountHolder;
  eng::Handle<eng::ui::Text> extraAmount;
  eng::Handle<eng::ui::Text> originalAmount;
  eng::Handle<CustomButton> buttonOnWholeObject;
  eng::Handle<CustomButton> VisualButton;

  ShopItemData shopItemData;

  // Without `onClick` the listeners wired before stay; a card that never had one takes no taps.
  // A non-empty `customButtonText` shows the price area (hidden until then) with that text.
  void Setup(const ShopItemData& data, CardTap onClick, const std::string& customButtonText = {});
  // A video card that must wait: counts down to `nextClaimTime` (a server date) on the app-wide
  // task starter, then becomes claimable with `onClaimableText`.
  void Setup(const ShopItemData& data, CardTap onClick, const platform::DateTime& nextClaimTime,
             std::string onClaimableText);
  void BecomeClaimable(const std::string& newText);
  void SetTexture(std::shared_ptr<eng::render::Texture> picture);

  bool countingDown() const;
  void OnDestroy() override;

 private:
  void StopCountdown();
  void EnableButtons(bool on);

  eng::TaskHandle countdown_;
  bool tapWired_ = false;
};

}  // namespace brimble
