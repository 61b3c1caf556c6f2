#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace brimble {

// One content row or tile of a pack: an amount with its picture, an avatar or a still emote.
class AssetDisplayer : public eng::Component {
 public:
  static constexpr float kItemScale = 1.6f;

  eng::Handle<eng::ui::Text> amountDisplayer;
  eng::Handle<eng::GameObject> avatarFrame;
  eng::Handle<eng::ui::RawImage> iconDisplayer;
  eng::ui::Vec2 avatarSize{160, 160};
  eng::Handle<eng::ui::Image> holder;  // the background; may be absent

  void ShowItem(std::shared_ptr<eng::render::Texture> texture, int32_t amount);
  void ShowAvatar(std::shared_ptr<eng::render::Texture> texture);
  void ShowSticker(const std::shared_ptr<eng::render::Sprite>& sprite, float width, float height);
  void ShowEmoji(std::shared_ptr<eng::render::Texture> texture, int32_t emojis);
};

}  // namespace brimble
