#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/model/currency.h"
#include "foundation/model/game_enums.h"
#include "foundation/ui/popups/popup_with_interactable_background.h"
#include "match/engine/inventory_model.h"
#include "match/engine/match_models.h"

namespace brimble {

class Player;

// One gift button of the chooser: its price, or "1" and the gift's icon while coupons of its
// kind are left.
class GiftView : public eng::Component {
 public:
  eng::Handle<eng::ui::Button> button;
  eng::Handle<eng::ui::Text> costDisplayer;
  GiftType type = GiftType::Soda;
  eng::Handle<eng::ui::Image> icon;
  eng::Handle<eng::GameObject> countHolder;
  eng::Handle<eng::ui::Text> count;
  int32_t price = 0;
  brimble::Currency currency = brimble::Currency::Coin;
  int32_t ownedCount = 0;

  void SetPrice(int32_t price, brimble::Currency currency);
  void SetOwnedCount(int32_t count);
};

// The gift chooser that opens beside a seat.
class ChooseGiftView : public PopupWithInteractableBackground {
 public:
  static constexpr float kOffset = 150;
  static constexpr float kPopSeconds = 0.3f;

  eng::Handle<eng::ui::Text> ownedCoins, ownedGems;
  std::vector<eng::Handle<GiftView>> Gifts;
  std::function<void(int64_t receiverId, GiftType type)> OnGiftChosen;

  void Start() override;
  // Places the chooser beside the seat and shows the balances; a visual seat above 3 is
  // logged as an error and changes nothing.
  void ShowGiftOptions(Player& seat);
  void SetGiftPrices(const std::vector<Gift>& gifts, const std::vector<GiftCouponModel>& coupons);
  std::shared_ptr<eng::render::Sprite> GetGiftSprite(GiftType type) const;
  void CouponUsed(const GiftCouponModel& coupon);
  void SendGift(GiftType type);
  Player* Target() const;
  // Rewrites the balances from the stored account data.
  void ShowBalances();

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  GiftView* ViewOf(GiftType type) const;
  eng::Handle<Player> target_;
  eng::Tween popTween_;
};

}  // namespace brimble
