#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/texture.h"

namespace brimble {

struct Crown {
  int32_t Id = 0;
  std::shared_ptr<eng::render::Sprite> Sprite;
};

// The crown sprites by id. The remote pictures fill it as the crowns load.
class CrownTextures {
 public:
  std::vector<Crown> crowns;

  // The sprite of the first crown with `id`; null when none has it.
  std::shared_ptr<eng::render::Sprite> GetCrown(int32_t id) const;
  // Replaces the sprite of the crown with `id`, or adds the crown.
  void SetCrown(int32_t id, std::shared_ptr<eng::render::Sprite> sprite);
};

}  // namespace brimble
