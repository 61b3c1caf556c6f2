#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/texture.h"

// Built-in picture tables by id, made with the app's art.
namespace brimble {

struct StarterPackSprite {
  int32_t Id = 0;
  std::shared_ptr<eng::render::Sprite> Sprite;
};

// The starter-pack pictures; id 0 is the grey picture of a pack that can no longer be had.
struct StarterpackSpriteHolder {
  std::vector<StarterPackSprite> StarterPackSprites;

  std::shared_ptr<eng::render::Sprite> GetPackSprite(int32_t id) const;
  std::shared_ptr<eng::render::Sprite> GetGreyPackSprite() const { return GetPackSprite(0); }
};

struct SpriteModel {
  int32_t Id = 0;
  std::shared_ptr<eng::render::Sprite> Sprite;
};

// The still pictures of emotes by emote id.
struct SpriteHolder {
  std::vector<SpriteModel> icons;

  std::shared_ptr<eng::render::Sprite> GetSprite(int32_t iconId) const;
};

}  // namespace brimble
