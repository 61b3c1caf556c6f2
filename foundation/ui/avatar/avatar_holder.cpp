/*
 * Fills a player's avatar widget with a picture and a crown and decides what a tap on it does.
 * Pictures and crown sprites come from AddressableManager; when it is absent the picture step ends
 * early, and the crown table is looked up again on the next SetCrown. A tap passes the user id and
 * AvatarId to the `profile` callback, until AddInfo goes through ReplaceClick, which sets isTile_
 * and swaps the listener. Info reads a tile back from the objects that are active, not from the
 * stored fields alone.
 */
#include "foundation/ui/avatar/avatar_holder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/bind_alive.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "foundation/services/assets/addressable_manager.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/ui/avatar/avatar_holder_log_lines.h"

namespace brimble {
namespace {

bool ActiveSelf(const eng::Component* c) {
  return c && c->gameObject().activeSelf();
}

void SetActive(eng::Component* c, bool active) {
  if (c) c->gameObject().SetActive(active);
}

}  // namespace

void AvatarHolder::Start() {
  // A widget made into a shop tile before its first frame keeps only the tile's action.
  if (isTile_) return;
  if (eng::ui::Button* b = button()) {
    b->onClick().AddListener(eng::BindAlive(this, &AvatarHolder::OpenProfileOnClick));
  }
}

void AvatarHolder::SetAvatar(int32_t avatarId, std::optional<int32_t> crownId, int64_t userId) {
  UpdateAvatar(avatarId);
  SetCrown(crownId);
  StoreUserId(userId);
}

// Leaves PlayerId alone: without an earlier id, and unless isThisPlayer is set, a tap opens
// nothing.
void AvatarHolder::SetAvatar(int32_t avatarId, std::optional<int32_t> crownId) {
  UpdateAvatar(avatarId);
  SetCrown(crownId);
}

void AvatarHolder::UpdateAvatar(int32_t avatarId) {
  // Avatar 0 first, so a placeholder is up at once.
  if (avatarId != 0) UpdateAvatar(0);
  // Recorded before the picture is looked up, so the profile popup gets the id even when no
  // picture could be shown.
  AvatarId = avatarId;
  AddressableManager* pictures = AddressableManager::InstanceOrNull();
  if (!pictures) return;
  std::shared_ptr<eng::render::Texture> picture = pictures->RequestAvatar(avatarId);
  if (!picture || !avatar) return;
  if (roundCut) {
    // The cut takes the longer side: an image drawn at 96 by 120 asks for 120. A side of 0 falls
    // back to the picture's own width, and a null cut leaves the uncut picture in place.
    const eng::ui::Vec2 size = avatar->rectTransform().rect().size();
    const int side = static_cast<int>(std::lround(std::max(size.x, size.y)));
    if (auto cut = roundCut->Get(picture, side > 0 ? side : picture->width())) picture = cut;
  }
  avatar->SetTexture(std::move(picture));
}

void AvatarHolder::SetCrown(std::optional<int32_t> crownId) {
  // A widget built before the pictures' manager existed takes its crowns once it shows one.
  if (!crownTextures)
    if (AddressableManager* assets = AddressableManager::InstanceOrNull())
      crownTextures = assets->crownTextures;
  if (!crown || !crownTextures) {
    // Clearing a crown that cannot be shown is silent; a requested one is logged.
    if (crownId) eng::Log::Error(kNoCrownObject);
    return;
  }
  std::shared_ptr<eng::render::Sprite> sprite;
  if (crownId) {
    sprite = crownTextures->GetCrown(*crownId);
    crown->SetSprite(sprite);
    crown->SetNativeSize();
  }
  // A crown whose picture is missing stays hidden rather than showing as a blank square.
  SetActive(crown.get(), crownId.has_value() && sprite != nullptr);
}

void AvatarHolder::OpenProfileOnClick() {
  std::optional<int64_t> userId = PlayerId;
  // The local player's id is read at tap time and takes the place of PlayerId, even when prefs are
  // missing and no id results.
  if (isThisPlayer) {
    PlayerPrefsManager* prefs = AppServices::Current().prefs;
    userId = prefs ? std::optional<int64_t>(prefs->GetPlayerId()) : std::nullopt;
  }
  if (!profile || !userId) return;
  profile(std::to_string(*userId), AvatarId);
}

void AvatarHolder::AddInfo(const std::string& text, TileAction onClick) {
  if (info) info->SetText(text);
  SetActive(info.get(), true);
  // The Price field keeps its old value, but with the label hidden Info reports 0.
  SetActive(price.get(), false);
  SetActive(currencyTexture.get(), false);
  ReplaceClick(std::move(onClick));
}

void AvatarHolder::AddInfo(int32_t priceValue, ShopType shopType,
                           std::shared_ptr<eng::render::Texture> currencyPicture,
                           TileAction onClick) {
  SetActive(info.get(), false);
  SetActive(price.get(), true);
  SetActive(currencyTexture.get(), true);
  if (price && (shopType == ShopType::Coin || shopType == ShopType::Gem))
    price->SetText(std::to_string(priceValue));
  if (currencyTexture) currencyTexture->SetTexture(std::move(currencyPicture));
  Price = priceValue;
  CurrencyType = shopType;
  ReplaceClick(std::move(onClick));
}

void AvatarHolder::ReplaceClick(TileAction onClick) {
  // Set before the button check. If Start has yet to run, this keeps it from adding the profile
  // listener; if it has run, RemoveAllListeners below drops the one already there.
  isTile_ = true;
  eng::ui::Button* b = button();
  if (!b) return;
  b->onClick().RemoveAllListeners();
  b->onClick().AddListener(eng::BindAlive(this, [onClick = std::move(onClick)](AvatarHolder* w) {
    if (onClick) onClick(*w);
  }));
}

AvatarInfo AvatarHolder::Info() const {
  AvatarInfo out;
  out.Price = ActiveSelf(price.get()) ? Price : 0;
  if (ActiveSelf(info.get())) out.Info = info->text();
  if (ActiveSelf(currencyTexture.get())) out.CurrencyTexture = currencyTexture->texture();
  return out;
}

std::shared_ptr<eng::render::Texture> AvatarHolder::AvatarImage() const {
  return avatar ? avatar->texture() : nullptr;
}

eng::ui::RectTransform* AvatarHolder::rectTransform() {
  if (!rectTransform_) rectTransform_ = eng::ui::RectTransform::Of(gameObject());
  return rectTransform_.get();
}

eng::ui::Button* AvatarHolder::button() {
  if (!button_) button_ = gameObject().GetComponent<eng::ui::Button>();
  return button_.get();
}

}  // namespace brimble
