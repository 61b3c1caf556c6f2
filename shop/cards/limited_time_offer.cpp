/*
 * Builds an offer card in one of two layouts, chosen by the number of items. Setup binds the taps,
 * fills both layouts' texts, counts the items, sizes the card and then places each item through
 * Choose. The item count and the first row's share must be set before that, since the choice of
 * layout, row and plus sign rests on them. The purchased state comes last, as it overrides the
 * buttons and the countdown that Setup has just prepared.
 */
#include "shop/cards/limited_time_offer.h"

#include <string>

#include "engine/core/log.h"
#include "foundation/player/wealth_manager.h"
#include "foundation/services/assets/addressable_manager.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "foundation/ui/names.h"
#include "shop/cards/shop_pictures.h"
#include "shop/catalogue/shop_clock.h"

namespace brimble {
namespace {

constexpr float kPlusScale = 0.3f;

// Gives a null sprite when there is no asset manager; the item is still placed, with its texts.
std::shared_ptr<eng::render::Sprite> ShopSprite(int32_t pictureId) {
  AddressableManager* assets = AddressableManager::InstanceOrNull();
  return assets ? UiExtensions::ConvertToSprite(assets->RequestShopItem(pictureId)) : nullptr;
}

std::shared_ptr<eng::render::Sprite> AvatarSprite(int32_t avatarId) {
  AddressableManager* assets = AddressableManager::InstanceOrNull();
  return assets ? UiExtensions::ConvertToSprite(assets->RequestAvatar(avatarId)) : nullptr;
}

void SetText(const eng::Handle<eng::ui::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

void Show(const eng::Handle<eng::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

}  // namespace

// Coins, gems and emojis count once whatever their amount, while each coupon, avatar and emote
// counts by itself: coins, two avatars and one emote make 4.
int LimitedTimeOffer::GetItemCount(const OfferModel& model) {
  return (model.Coins ? 1 : 0) + (model.Gems ? 1 : 0) + (model.Emojis ? 1 : 0) +
         static_cast<int>(model.GiftCoupons.size() + model.AvatarIds.size() +
                          model.EmoteIds.size());
}

bool LimitedTimeOffer::single() const {
  return itemCount_ < 2;
}

void LimitedTimeOffer::Setup(const OfferModel& model, CardTap onClickPurchase) {
  StopAllTasks();
  gameObject().SetActive(true);
  Model = model;
  // Both layouts are wired because the item count, and so the layout, is not known yet.
  BindCardTap(purchaseButtonForSingle.get(), *this, onClickPurchase);
  BindCardTap(purchaseButtonForMultiple.get(), *this, onClickPurchase);
  SetText(singleTitle, model.Title);
  SetText(multipleTitle, model.Title);
  std::string priceText;
  // Coins take precedence when both prices are set; with neither, the price labels are emptied.
  if (model.RequiredCoins)
    priceText = WealthManager::GetPriceText({*model.RequiredCoins, Currency::Coin});
  else if (model.RequiredGems)
    priceText = WealthManager::GetPriceText({*model.RequiredGems, Currency::Gem});
  SetText(singlePrice, priceText);
  SetText(multiplePrice, priceText);

  ClearRows();
  itemCount_ = GetItemCount(model);
  // An empty offer stops here with its title and price filled in. The zero count also keeps
  // OnEnable from starting a countdown.
  if (itemCount_ == 0) {
    eng::Log::Error(kNoLimitedTimeItems);
    return;
  }
  if (singleHolder) singleHolder->gameObject().SetActive(single());
  if (multipleHolder) multipleHolder->gameObject().SetActive(!single());
  StartCountdown();
  if (!single()) {
    // Up to four items stay in one row; more are split with the odd one in the first row. Four
    // gives 4 and 0, five gives 3 and 2, seven gives 4 and 3.
    firstRowShare_ = itemCount_ < kOneRowItems + 1 ? itemCount_ : (itemCount_ + 1) / 2;
    if (multipleHolder) {
      eng::ui::Vec2 size = multipleHolder->sizeDelta();
      multipleHolder->SetSizeDelta({size.x, itemCount_ < kOneRowItems + 1 ? smallSize : bigSize});
    }
  }
  ShowItems(model);
  eng::ui::RectTransform* holder = single() ? singleHolder.get() : multipleHolder.get();
  // Read after the holder has been resized above, so the card takes the height for the right
  // number of rows.
  if (holder) eng::ui::RectTransform::Of(gameObject())->SetSizeDelta(holder->sizeDelta());
  // Must follow BindCardTap, which makes the buttons interactable again, and ShowItems, which
  // makes the items to be greyed.
  if (model.IsPurchased) SetAsPurchased();
}

void LimitedTimeOffer::StartCountdown() {
  // An inactive card starts no countdown; OnEnable does so once it is shown. The time left is
  // worked out from the end date at each start, so a late start still shows the right time.
  if (!Model || !isActiveAndEnabled()) return;
  eng::Handle<eng::ui::Text> text = single() ? singleRemainingTime : multipleRemainingTime;
  StartTask(UiExtensions::BeginCountDown(text, TimeUntil(Model->EndDate), {}));
  if (text) UiExtensions::SetPreferredSize(*text, 20);
}

void LimitedTimeOffer::OnEnable() {
  if (!Model || Model->IsPurchased || itemCount_ == 0) return;
  StartCountdown();
}

ItemDisplayer* LimitedTimeOffer::Choose(bool avatar) {
  return single() ? ChooseSingle(avatar) : ChooseInRows(avatar);
}

// The two displayers share the single layout, so choosing one hides the other. The result may be
// null, and callers then skip the item.
ItemDisplayer* LimitedTimeOffer::ChooseSingle(bool avatar) {
  ItemDisplayer* shown = avatar ? singleAvatarItem.get() : singleItem.get();
  ItemDisplayer* hidden = avatar ? singleItem.get() : singleAvatarItem.get();
  if (hidden) hidden->gameObject().SetActive(false);
  if (shown) shown->gameObject().SetActive(true);
  return shown;
}

ItemDisplayer* LimitedTimeOffer::ChooseInRows(bool avatar) {
  const int made = static_cast<int>(items_.size());
  // The number of items already made picks the row: with a share of 3, items 0 to 2 go to the
  // first row and the rest to the second.
  eng::ui::RectTransform* row = made >= firstRowShare_ ? secondRow.get() : firstRow.get();
  const ItemFactory& make = avatar ? avatarDisplayer : itemDisplayer;
  if (!row || !make) return nullptr;
  ItemDisplayer* item = make(row->gameObject());
  if (!item) return nullptr;
  items_.emplace_back(item);
  const int number = made + 1;
  const bool lastOfFirstRow = number == firstRowShare_;
  const bool last = number == itemCount_;
  // A plus sign stands only between neighbours in a row. With five items split 3 and 2, it follows
  // items 1, 2 and 4, but not 3 or 5.
  if (!lastOfFirstRow && !last && plusItem) {
    if (eng::GameObject* plus = plusItem(row->gameObject())) {
      eng::ui::RectTransform* rect = eng::ui::RectTransform::Of(*plus);
      rect->SetSizeDelta(rect->sizeDelta() * kPlusScale);
    }
  }
  return item;
}

// The order of these steps is the order on the card, since each call to Choose in the multiple
// layout takes the next place.
void LimitedTimeOffer::ShowItems(const OfferModel& model) {
  auto show = [this](bool avatar, std::shared_ptr<eng::render::Sprite> sprite,
                     const std::string& title, const std::string& amount) {
    if (ItemDisplayer* item = Choose(avatar)) item->ShowItem(std::move(sprite), title, amount);
  };
  if (model.Coins)
    show(false, ShopSprite(shop_pictures::Coins(*model.Coins)), "", std::to_string(*model.Coins));
  if (model.Gems)
    show(false, ShopSprite(shop_pictures::Gems(*model.Gems)), "", std::to_string(*model.Gems));
  for (const auto& coupon : model.GiftCoupons)
    show(false, ShopSprite(shop_pictures::GiftCoupon(coupon.Type)),
         std::string(Names::GiftCoupon()), std::to_string(coupon.Amount));
  for (int32_t avatar : model.AvatarIds) show(true, AvatarSprite(avatar), "", "");
  for (int32_t emote : model.EmoteIds)
    if (ItemDisplayer* item = Choose(false))
      item->ShowSticker(emote, std::string(Names::SpecialSticker()), "");
  if (model.Emojis && *model.Emojis > 0)
    show(false, ShopSprite(shop_pictures::kEmojis), std::string(Names::EmojiInventory()),
         std::to_string(*model.Emojis));
}

void LimitedTimeOffer::SetAsPurchased() {
  // Recorded in the card's own copy of the model, so that OnEnable does not start the countdown
  // again after a purchase.
  if (Model) Model->IsPurchased = true;
  Show(isPurchasedSingle, true);
  Show(isPurchasedMultiple, true);
  if (purchaseButtonForSingle) purchaseButtonForSingle->SetInteractable(false);
  if (purchaseButtonForMultiple) purchaseButtonForMultiple->SetInteractable(false);
  PurchasedEffect* effect = isPurchasedEffect.get();
  if (effect) effect->SetEnabled(true);
  std::vector<ItemDisplayer*> all;
  for (const auto& item : items_)
    if (ItemDisplayer* i = item.get()) all.push_back(i);
  // The single layout's displayers are not in items_, so they are added by hand; both layouts are
  // treated, whichever one shows.
  if (ItemDisplayer* i = singleItem.get()) all.push_back(i);
  if (ItemDisplayer* i = singleAvatarItem.get()) all.push_back(i);
  for (ItemDisplayer* item : all) {
    if (effect) item->GreyOut(*effect);
    item->DisableAnimation();
  }
  // The countdown has to stop before the texts are set, or its next update would write over the
  // purchased label.
  StopAllTasks();
  SetText(singleRemainingTime, std::string(Names::IsPurchased()));
  SetText(multipleRemainingTime, std::string(Names::IsPurchased()));
}

void LimitedTimeOffer::ClearRows() {
  for (const auto& row : {firstRow, secondRow}) {
    if (!row) continue;
    // Clears all children of the rows, not just items_, because the plus signs are not kept in
    // that list.
    for (const auto& child : row->gameObject().children()) child->Destroy();
  }
  // The size of this list serves as the position of the next item, so it must start again from
  // zero.
  items_.clear();
}

}  // namespace brimble
