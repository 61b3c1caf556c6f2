#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "foundation/ui/popups/popup_behaviour.h"
#include "platform/json/date_time.h"
#include "shop/cards/asset_displayer.h"
#include "shop/cards/sprite_holders.h"
#include "shop/catalogue/shop_models.h"

namespace brimble {

// What the pack details popup shows of a starter pack; its emoji tokens are not part of it.
struct Pack {
  std::string Title;
  std::string BadgeText;
  int32_t DiscountedPercent = 0;
  std::optional<int32_t> Coins;
  std::optional<int32_t> Gems;
  std::vector<int32_t> Avatars;
  std::vector<int32_t> Emotes;
  std::vector<GetAllShopsResponseModel::GiftCouponModel> Gifts;
  platform::DateTime EndDate;
};

// The details of a starter pack: title, badge, discount, the time left and up to four rows of
// contents.
class PackDetailsPopup : public PopupBehaviour {
 public:
  using RowFactory = std::function<AssetDisplayer*(eng::GameObject& parent)>;
  static constexpr int kRows = 4;
  static constexpr float kStickerSize = 300;

  eng::Handle<eng::ui::Text> remainingTime, discountPercent, title, badge;
  eng::Handle<eng::GameObject> assetDisplayerParent;
  RowFactory assetDisplayerPrefab;
  std::shared_ptr<const SpriteHolder> stickerSprites;

  void ShowPackDetails(const Pack& pack);
  const std::vector<eng::Handle<AssetDisplayer>>& generatedDisplayers() const { return rows_; }

 private:
  std::vector<eng::Handle<AssetDisplayer>> rows_;
};

}  // namespace brimble
