#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/ui/buttons/custom_button.h"
#include "shop/cards/asset_displayer.h"
#include "shop/cards/sprite_holders.h"
#include "shop/catalogue/shop_models.h"

namespace brimble {

// The card of a starter pack: its picture, badge, title, discount, contents and the time left,
// active, purchased or ended. The shop makes two of each pack: one in its list, one in the
// starter-pack popup.
class StarterPack : public eng::Component {
 public:
  using PackModel = GetAllShopsResponseModel::StarterPackModel;
  using TileFactory = std::function<AssetDisplayer*(eng::GameObject& parent)>;
  using PlusFactory = std::function<eng::GameObject*(eng::GameObject& parent)>;

  static constexpr double kRefreshSeconds = 5;

  eng::Handle<eng::ui::Text> badge, title, discount, minutes, hours, days;
  eng::Handle<eng::ui::Image> icon;
  std::shared_ptr<const StarterpackSpriteHolder> spriteHolder;
  eng::Handle<CustomButton> detailsButton;
  eng::Handle<eng::GameObject> itemHolder;
  TileFactory assetDisplayer;
  PlusFactory plusItem;
  eng::Handle<eng::GameObject> purchasedObject;
  eng::Handle<eng::GameObject> timedOutObject;
  eng::Handle<eng::ui::Image> badgeHolder, discountHolder;
  std::shared_ptr<eng::render::Sprite> activeBadge, inactiveBadge, activeDiscount, inactiveDiscount;
  std::shared_ptr<const SpriteHolder> stickers;
  eng::ui::Vec2 stickerSize{300, 300};

  std::optional<PackModel> StarterPackModel;

  // Without `onDetails` the details button takes no taps.
  void Setup(const PackModel& pack, std::function<void()> onDetails);
  void StateChanged();
  bool ended() const;

  const std::vector<eng::Handle<AssetDisplayer>>& tiles() const { return tiles_; }
  void OnEnable() override;

 private:
  eng::Task RemainingTime();
  void MakeTiles(const PackModel& pack);
  AssetDisplayer* NextTile();

  std::function<void()> onDetails_;
  std::vector<eng::Handle<AssetDisplayer>> tiles_;
};

}  // namespace brimble
