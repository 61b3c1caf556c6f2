/*
 * Drives the gift chooser and its buttons. ShowGiftOptions aims the popup at a player, places it
 * and fills in the balances but does not activate it, so the caller does that afterwards. A tap on
 * a button runs SendGift, which reports the receiver's id and the gift kind through OnGiftChosen
 * and then closes the popup. Hiding forgets the target, and SendGift does nothing without one, so
 * a new opening has to go through ShowGiftOptions again.
 */
#include "match/interaction/gift_views.h"

#include <string>

#include "engine/core/bind_alive.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/player/game_data_models.h"
#include "foundation/player/wealth_manager.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/state/prefs_records.h"
#include "foundation/ui/names.h"
#include "match/engine/player.h"

namespace brimble {

// Writes the price label even while coupons are left, so a caller that knows the coupon count must
// call SetOwnedCount afterwards to bring the coupon label back.
void GiftView::SetPrice(int32_t newPrice, brimble::Currency newCurrency) {
  if (eng::GameObject* badge = countHolder.get()) badge->SetActive(ownedCount > 0);
  price = newPrice;
  currency = newCurrency;
  if (eng::ui::Text* t = costDisplayer.get())
    t->SetText(WealthManager::GetPriceText(PriceModel{price, currency}));
}

// With a stored price of 50, a count of 2 shows the badge with "2" and a cost of "1" plus the
// icon; a count of 0 hides the badge and writes the price of 50 again through SetPrice.
void GiftView::SetOwnedCount(int32_t value) {
  ownedCount = value;
  if (value <= 0) {
    if (eng::GameObject* badge = countHolder.get()) badge->SetActive(false);
    SetPrice(price, currency);
    return;
  }
  if (eng::GameObject* badge = countHolder.get()) badge->SetActive(true);
  if (eng::ui::Text* t = count.get()) t->SetText(std::to_string(value));
  // One coupon pays for it.
  if (eng::ui::Text* t = costDisplayer.get())
    t->SetText("1" + std::string(Names::GetGiftIcon(type).value_or("")));
}

void ChooseGiftView::Start() {
  for (const auto& g : Gifts) {
    GiftView* view = g.get();
    if (!view || !view->button) continue;
    GiftType type = view->type;
    view->button->onClick().AddListener(eng::BindAlive(this, &ChooseGiftView::SendGift, type));
  }
}

void ChooseGiftView::ShowGiftOptions(Player& seat) {
  target_ = eng::Handle<Player>(&seat);
  struct Placement {
    eng::ui::Vec2 pivot, offset;
  };
  // Indexed by visual seat. The pivot lies on the popup's edge that faces the seat and the offset
  // points away from it, so the popup extends outward instead of covering the seat.
  static constexpr Placement kPlacements[] = {{{0.5f, 0}, {0, kOffset}},
                                              {{0, 0.5f}, {kOffset, 0}},
                                              {{0.5f, 1}, {0, -kOffset}},
                                              {{1, 0.5f}, {-kOffset, 0}}};
  if (seat.VisualSeat < 0 || seat.VisualSeat > 3) {
    eng::Log::Error("ChooseGiftView: no place beside visual seat " +
                    std::to_string(seat.VisualSeat));
    return;
  }
  const Placement& at = kPlacements[seat.VisualSeat];
  eng::ui::RectTransform* rect = eng::ui::RectTransform::Of(gameObject());
  rect->SetPivot(at.pivot);
  eng::ui::Vec3 position = seat.Rect().position();
  // The offset is in the popup's own units and is converted by its world scale: at a scale of 0.5,
  // seat 0 moves the popup by 75, not 150.
  float scale = rect->lossyScale().x;
  rect->SetPosition(
      {position.x + at.offset.x * scale, position.y + at.offset.y * scale, position.z});
  ShowBalances();
}

void ChooseGiftView::ShowBalances() {
  PlayerPrefsManager* prefs = AppServices::Current().prefs;
  // Without stored account data both balances read 0.
  auto data = prefs ? prefs->GetStoredGameData<GameDataResponseModel>() : std::nullopt;
  int32_t coins = data ? data->AccountDetails.Coins : 0;
  int32_t gems = data ? data->AccountDetails.Gems : 0;
  if (eng::ui::Text* t = ownedCoins.get())
    t->SetText(std::to_string(coins) + std::string(Names::CoinIcon()));
  if (eng::ui::Text* t = ownedGems.get())
    t->SetText(std::to_string(gems) + std::string(Names::GemIcon()));
}

void ChooseGiftView::OnShown() {
  PopupWithInteractableBackground::OnShown();
  eng::ui::RectTransform* rect = eng::ui::RectTransform::Of(gameObject());
  rect->SetLocalScale(0.0f);
  // OutBack overshoots full size slightly before settling.
  popTween_ = eng::ui::DoScale(*rect, 1.0f, kPopSeconds).SetEase(eng::EaseType::OutBack);
  popTween_.SetLink(AliveToken());
}

void ChooseGiftView::OnHidden() {
  PopupWithInteractableBackground::OnHidden();
  target_ = {};
  // A popup closed during the 0.3 s pop would otherwise go on scaling while hidden.
  if (popTween_) popTween_.Kill();
}

GiftView* ChooseGiftView::ViewOf(GiftType type) const {
  for (const auto& g : Gifts)
    if (GiftView* view = g.get(); view && view->type == type) return view;
  return nullptr;
}

void ChooseGiftView::SetGiftPrices(const std::vector<Gift>& gifts,
                                   const std::vector<GiftCouponModel>& coupons) {
  for (const Gift& gift : gifts) {
    GiftView* view = ViewOf(gift.Type);
    if (!view) continue;
    // The price goes first because it overwrites the label that the coupon count may then replace.
    view->SetPrice(gift.Price, gift.Currency);
    // A kind with no coupon entry keeps its earlier owned count; GiftingController::RefreshButtons
    // passes an explicit zero for such kinds.
    for (const GiftCouponModel& coupon : coupons)
      if (coupon.Type == gift.Type) {
        view->SetOwnedCount(coupon.Count);
        break;
      }
  }
}

std::shared_ptr<eng::render::Sprite> ChooseGiftView::GetGiftSprite(GiftType type) const {
  GiftView* view = ViewOf(type);
  eng::ui::Image* image = view ? view->icon.get() : nullptr;
  return image ? image->sprite() : nullptr;
}

void ChooseGiftView::CouponUsed(const GiftCouponModel& coupon) {
  if (GiftView* view = ViewOf(coupon.Type)) view->SetOwnedCount(coupon.Count);
}

void ChooseGiftView::SendGift(GiftType type) {
  Player* target = target_.get();
  if (!target) {
    eng::Log::Error("Target can not be null");
    return;
  }
  // The handler gets an id rather than a pointer, so it can keep it after the seat object is gone.
  int64_t receiver = target->Id;
  if (OnGiftChosen) OnGiftChosen(receiver, type);
  gameObject().SetActive(false);
}

// Null while the chooser is closed, which is how the controller tells that a seat may open it
// again.
Player* ChooseGiftView::Target() const {
  return target_.get();
}

}  // namespace brimble
