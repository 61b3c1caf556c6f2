/*
 * Looks pictures up by id in a linear scan: the first entry with the id wins, and an unknown id
 * gives null.
 */
#include "shop/cards/sprite_holders.h"

namespace brimble {

std::shared_ptr<eng::render::Sprite> StarterpackSpriteHolder::GetPackSprite(int32_t id) const {
  for (const StarterPackSprite& s : StarterPackSprites)
    if (s.Id == id) return s.Sprite;
  return nullptr;
}

std::shared_ptr<eng::render::Sprite> SpriteHolder::GetSprite(int32_t iconId) const {
  for (const SpriteModel& s : icons)
    if (s.Id == iconId) return s.Sprite;
  return nullptr;
}

}  // namespace brimble
