#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/circle_cut.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/model/currency.h"
#include "foundation/services/assets/crown_textures.h"

namespace brimble {

// A shop tile as shown.
struct AvatarInfo {
  std::optional<std::string> Info;
  int32_t Price = 0;
  std::shared_ptr<eng::render::Texture> CurrencyTexture;
};

// A player's avatar picture with the player's crown, wherever a player is shown. A tap opens that
// player's profile; the avatar shop reuses it as a tile with a price or an information text,
// and a tap then runs the shop's action instead.
class AvatarHolder : public eng::Component {
 public:
  // Opens the profile popup for a user id (decimal text) with the avatar to show while it loads.
  // The app wires it to the profile popup; empty means there is no popup.
  using OpenProfileAction =
      std::function<void(const std::string& userId, std::optional<int32_t> avatarId)>;
  using TileAction = std::function<void(AvatarHolder&)>;

  // Scene data.
  eng::Handle<eng::ui::RawImage> avatar;
  eng::Handle<eng::ui::RawImage> currencyTexture;
  eng::Handle<eng::ui::Text> info;
  eng::Handle<eng::ui::Text> price;
  OpenProfileAction profile;
  bool isThisPlayer = false;  // always shows the local player
  eng::Handle<eng::ui::Image> crown;
  eng::Handle<eng::ui::Image> Background;  // the tile's background picture; may be absent
  std::shared_ptr<const CrownTextures> crownTextures;
  // When set, the picture is shown cut to a circle at the size the avatar image is drawn at
  // (the reels of the search screens, whose avatars are small square pictures).
  std::shared_ptr<eng::render::CircleCuts> roundCut;

  std::optional<int64_t> PlayerId;
  int32_t Price = 0;
  ShopType CurrencyType = ShopType::Coin;
  int32_t AvatarId = 0;

  void SetAvatar(int32_t avatarId, std::optional<int32_t> crownId, int64_t userId);
  void SetAvatar(int32_t avatarId, std::optional<int32_t> crownId);
  void UpdateAvatar(int32_t avatarId);
  void SetCrown(std::optional<int32_t> crownId);
  void StoreUserId(int64_t userId) { PlayerId = userId; }
  // Turns the widget into a shop tile with an information text.
  void AddInfo(const std::string& text, TileAction onClick);
  // Turns the widget into a shop tile with a price.
  void AddInfo(int32_t price, ShopType shopType,
               std::shared_ptr<eng::render::Texture> currencyPicture, TileAction onClick);

  AvatarInfo Info() const;
  std::shared_ptr<eng::render::Texture> AvatarImage() const;
  eng::ui::RectTransform* rectTransform();
  eng::ui::Button* button();

  void Start() override;

 private:
  void OpenProfileOnClick();
  void ReplaceClick(TileAction onClick);

  eng::Handle<eng::ui::RectTransform> rectTransform_;
  eng::Handle<eng::ui::Button> button_;
  bool isTile_ = false;
};

}  // namespace brimble
