/*
 * Fills a popup with a pack's texts, time left and contents. Rows are made on first use and kept,
 * so later packs reuse them. Contents claim rows in a fixed order until the rows run out; the rest
 * are counted for the log but not shown.
 */
#include "shop/cards/pack_details_popup.h"

#include <string>

#include "engine/core/log.h"
#include "foundation/services/assets/addressable_manager.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "shop/cards/shop_pictures.h"
#include "shop/catalogue/shop_clock.h"

namespace brimble {

void PackDetailsPopup::ShowPackDetails(const Pack& pack) {
  gameObject().SetActive(true);
  // Tops the list up to kRows, so a second call normally makes none. A factory that returns null
  // ends the loop, which would otherwise never finish.
  while (static_cast<int>(rows_.size()) < kRows && assetDisplayerParent && assetDisplayerPrefab)
    if (AssetDisplayer* row = assetDisplayerPrefab(*assetDisplayerParent))
      rows_.emplace_back(row);
    else
      break;
  // Rows are reused, so all are hidden first; otherwise a smaller pack would leave the previous
  // pack's contents showing.
  for (const auto& row : rows_)
    if (row) row->gameObject().SetActive(false);
  if (discountPercent) discountPercent->SetText(std::to_string(pack.DiscountedPercent) + "%");
  if (title) title->SetText(pack.Title);
  if (badge) badge->SetText(pack.BadgeText);
  // The last pack's countdown must end first, or two of them would write to the same label.
  StopAllTasks();
  StartTask(UiExtensions::BeginCountDown(remainingTime, TimeUntil(pack.EndDate), {}));

  AddressableManager* assets = AddressableManager::InstanceOrNull();
  auto shopPicture = [assets](int32_t id) {
    return assets ? assets->RequestShopItem(id) : nullptr;
  };
  size_t next = 0;
  int contents = 0;
  // Counts each content even when no row is left: six contents fill four rows, return null twice
  // and leave the count at 6, which triggers the log below.
  auto row = [&]() -> AssetDisplayer* {
    ++contents;
    return next < rows_.size() ? rows_[next++].get() : nullptr;
  };
  if (pack.Coins)
    if (AssetDisplayer* r = row())
      r->ShowItem(shopPicture(shop_pictures::Coins(*pack.Coins)), *pack.Coins);
  if (pack.Gems)
    if (AssetDisplayer* r = row())
      r->ShowItem(shopPicture(shop_pictures::GemsInDetails(*pack.Gems)), *pack.Gems);
  for (int32_t avatar : pack.Avatars)
    if (AssetDisplayer* r = row()) r->ShowAvatar(assets ? assets->RequestAvatar(avatar) : nullptr);
  for (int32_t emote : pack.Emotes)
    if (AssetDisplayer* r = row())
      r->ShowSticker(stickerSprites ? stickerSprites->GetSprite(emote) : nullptr, kStickerSize,
                     kStickerSize);
  for (const auto& gift : pack.Gifts)
    if (AssetDisplayer* r = row())
      r->ShowItem(shopPicture(shop_pictures::GiftCoupon(gift.Type)), gift.Amount);
  if (contents > kRows)
    eng::Log::Info("the pack \"" + pack.Title + "\" has " + std::to_string(contents) +
                   " contents; its details show the first " + std::to_string(kRows));
}

}  // namespace brimble
