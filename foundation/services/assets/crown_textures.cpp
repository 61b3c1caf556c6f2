/*
 * Keeps the crown sprites in a plain list searched from the front. SetCrown updates the first
 * match, so it never adds a second entry for an id.
 */
#include "foundation/services/assets/crown_textures.h"

namespace brimble {

std::shared_ptr<eng::render::Sprite> CrownTextures::GetCrown(int32_t id) const {
  for (const Crown& c : crowns)
    if (c.Id == id) return c.Sprite;
  return nullptr;
}

void CrownTextures::SetCrown(int32_t id, std::shared_ptr<eng::render::Sprite> sprite) {
  for (Crown& c : crowns)
    if (c.Id == id) {
      c.Sprite = std::move(sprite);
      return;
    }
  crowns.push_back({id, std::move(sprite)});
}

}  // namespace brimble
