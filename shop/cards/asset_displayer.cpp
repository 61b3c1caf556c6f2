/*
 * Shows one kind of content at a time on the same icon, amount and background: each call sets the
 * picture, switches parts on or off to suit its kind, and then activates the object. Unset handles
 * are skipped.
 */
#include "shop/cards/asset_displayer.h"

#include <string>

namespace brimble {

namespace {

void SetIconSize(eng::ui::RawImage& icon, eng::ui::Vec2 size) {
  icon.rectTransform().SetSizeDelta(size);
}

}  // namespace

void AssetDisplayer::ShowItem(std::shared_ptr<eng::render::Texture> texture, int32_t amount) {
  if (eng::ui::RawImage* icon = iconDisplayer.get()) {
    icon->SetTexture(std::move(texture));
    // Native size comes first so the scale doesn't build up when a displayer is reused: 100 by 50
    // becomes 160 by 80 each time.
    icon->SetNativeSize();
    SetIconSize(*icon, icon->rectTransform().sizeDelta() * kItemScale);
  }
  if (holder) holder->SetEnabled(true);
  if (avatarFrame) avatarFrame->SetActive(false);
  if (amountDisplayer) {
    amountDisplayer->SetText(std::to_string(amount));
    amountDisplayer->gameObject().SetActive(true);
  }
  gameObject().SetActive(true);
}

void AssetDisplayer::ShowAvatar(std::shared_ptr<eng::render::Texture> texture) {
  if (holder) holder->SetEnabled(false);
  if (eng::ui::RawImage* icon = iconDisplayer.get()) {
    icon->SetTexture(std::move(texture));
    SetIconSize(*icon, avatarSize);
  }
  if (amountDisplayer) amountDisplayer->gameObject().SetActive(false);
  gameObject().SetActive(true);
}

void AssetDisplayer::ShowSticker(const std::shared_ptr<eng::render::Sprite>& sprite, float width,
                                 float height) {
  if (eng::ui::RawImage* icon = iconDisplayer.get()) {
    // A null sprite leaves the icon without a texture, though still sized.
    icon->SetTexture(sprite ? sprite->texture : nullptr);
    SetIconSize(*icon, {width, height});
  }
  if (amountDisplayer) amountDisplayer->gameObject().SetActive(false);
  if (avatarFrame) avatarFrame->SetActive(false);
  if (holder) holder->SetEnabled(false);
  gameObject().SetActive(true);
}

void AssetDisplayer::ShowEmoji(std::shared_ptr<eng::render::Texture> texture, int32_t emojis) {
  ShowItem(std::move(texture), emojis);
  // Undoes the enlargement ShowItem has just applied, so emojis keep their native size.
  if (eng::ui::RawImage* icon = iconDisplayer.get()) icon->SetNativeSize();
}

}  // namespace brimble
