/*
 * Builds a starter-pack card from its model and keeps its clock running. Setup stores the model
 * first, because StateChanged, ended and RemainingTime read it from there. StateChanged then
 * chooses the active, purchased or timed-out look, and MakeTiles rebuilds the row of contents.
 * RemainingTime rewrites only the time texts; the look changes through StateChanged.
 */
#include "shop/cards/starter_pack.h"

#include <cstdio>
#include <string>

#include "engine/core/bind_alive.h"
#include "foundation/services/assets/addressable_manager.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "shop/cards/shop_pictures.h"
#include "shop/catalogue/shop_clock.h"

namespace brimble {
namespace {

// Pads to at least two digits: 7 gives "07" and 123 stays "123". The buffer has room for any
// 64-bit value.
std::string TwoDigits(int64_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(value));
  return text;
}

std::shared_ptr<eng::render::Texture> ShopPicture(int32_t id) {
  AddressableManager* assets = AddressableManager::InstanceOrNull();
  return assets ? assets->RequestShopItem(id) : nullptr;
}

std::shared_ptr<eng::render::Texture> AvatarPicture(int32_t id) {
  AddressableManager* assets = AddressableManager::InstanceOrNull();
  return assets ? assets->RequestAvatar(id) : nullptr;
}

}  // namespace

bool StarterPack::ended() const {
  // TimeUntil is needed here, since TimeLeft stops at zero and would never be below it. At exactly
  // zero the pack has not ended yet.
  return StarterPackModel && TimeUntil(StarterPackModel->EndDate) < TimeSpan::zero();
}

void StarterPack::Setup(const PackModel& pack, std::function<void()> onDetails) {
  // Ends the clock task of an earlier Setup or OnEnable before a new one is started.
  StopAllTasks();
  StarterPackModel = pack;
  onDetails_ = std::move(onDetails);
  // The pack's own picture goes in before StateChanged, which replaces it with the grey one when
  // the pack is over; the other order would put the colour back.
  if (icon && spriteHolder) icon->SetSprite(spriteHolder->GetPackSprite(pack.PictureId));
  StateChanged();
  // On an inactive card the clock is left to OnEnable.
  if (isActiveAndEnabled()) StartTask(RemainingTime());
  if (badge) {
    badge->SetText(pack.Badge);
    badge->gameObject().SetActive(!pack.Badge.empty());
  }
  // An empty badge shows no empty ribbon either.
  if (badgeHolder) badgeHolder->gameObject().SetActive(!pack.Badge.empty());
  if (title) title->SetText(pack.Title);
  if (discount) discount->SetText(std::to_string(pack.DiscountPercent) + "%");
  if (detailsButton) {
    auto details = eng::BindAlive(this, [](StarterPack* self) {
      if (self->onDetails_) self->onDetails_();
    });
    UiExtensions::AddListener(detailsButton->onClick(), details, true);
  }
  MakeTiles(pack);
}

void StarterPack::StateChanged() {
  if (!StarterPackModel) return;
  // Both overlays are hidden first, so repeated calls can't leave the one from an earlier state
  // showing.
  if (purchasedObject) purchasedObject->SetActive(false);
  if (timedOutObject) timedOutObject->SetActive(false);
  const bool purchased = StarterPackModel->IsPurchased;
  // A purchase outranks the end date: a purchased pack whose time has run out shows
  // purchasedObject, not timedOutObject.
  const bool over = purchased || ended();
  if (detailsButton) {
    detailsButton->SetEnabled(!over);
    detailsButton->SetInteractable(static_cast<bool>(onDetails_));
  }
  if (over) {
    if (badgeHolder) badgeHolder->SetSprite(inactiveBadge);
    if (discountHolder) discountHolder->SetSprite(inactiveDiscount);
    if (icon && spriteHolder) icon->SetSprite(spriteHolder->GetGreyPackSprite());
    if (purchased && purchasedObject) purchasedObject->SetActive(true);
    if (!purchased && timedOutObject) timedOutObject->SetActive(true);
  } else {
    if (badgeHolder) badgeHolder->SetSprite(activeBadge);
    if (discountHolder) discountHolder->SetSprite(activeDiscount);
  }
}

void StarterPack::OnEnable() {
  if (StarterPackModel) StartTask(RemainingTime());
}

eng::Task StarterPack::RemainingTime() {
  while (StarterPackModel) {
    // There are 10,000,000 ticks in a second. With 93,784 seconds left the texts read 01 days, 02
    // hours and 03 minutes; the remaining 4 seconds are not shown. After the end TimeLeft gives
    // zero, so they read 00.
    const int64_t seconds = TimeLeft(StarterPackModel->EndDate).count() / 10'000'000;
    if (minutes) minutes->SetText(TwoDigits(seconds / 60 % 60));
    if (hours) hours->SetText(TwoDigits(seconds / 3600 % 24));
    if (days) days->SetText(TwoDigits(seconds / 86400));
    co_await eng::Seconds{kRefreshSeconds};
  }
}

AssetDisplayer* StarterPack::NextTile() {
  if (!itemHolder || !assetDisplayer) return nullptr;
  // A plus goes in front of each tile but the first, so three tiles get two.
  if (!tiles_.empty() && plusItem) plusItem(*itemHolder);
  AssetDisplayer* tile = assetDisplayer(*itemHolder);
  if (tile) tiles_.emplace_back(tile);
  return tile;
}

void StarterPack::MakeTiles(const PackModel& pack) {
  if (itemHolder)
    for (const auto& child : itemHolder->children()) child->Destroy();
  // Must be emptied with the row, because NextTile takes a non-empty list to mean that a plus is
  // due.
  tiles_.clear();
  // Coins and Gems are tested for being present, so an amount of 0 still gets a tile, while Emojis
  // has to be above 0.
  if (pack.Coins)
    if (AssetDisplayer* t = NextTile())
      t->ShowItem(ShopPicture(shop_pictures::Coins(*pack.Coins)), *pack.Coins);
  if (pack.Gems)
    if (AssetDisplayer* t = NextTile())
      t->ShowItem(ShopPicture(shop_pictures::Gems(*pack.Gems)), *pack.Gems);
  for (const auto& coupon : pack.GiftCoupons)
    if (AssetDisplayer* t = NextTile())
      t->ShowItem(ShopPicture(shop_pictures::GiftCoupon(coupon.Type)), coupon.Amount);
  for (int32_t avatar : pack.AvatarIds)
    if (AssetDisplayer* t = NextTile()) t->ShowAvatar(AvatarPicture(avatar));
  for (int32_t emote : pack.EmoteIds)
    if (AssetDisplayer* t = NextTile())
      t->ShowSticker(stickers ? stickers->GetSprite(emote) : nullptr, stickerSize.x, stickerSize.y);
  if (pack.Emojis > 0)
    if (AssetDisplayer* t = NextTile())
      t->ShowEmoji(ShopPicture(shop_pictures::kEmojis), pack.Emojis);
}

}  // namespace brimble
