/*
 * Looks up medal pictures by id and fills a medal slot, passing over widgets that are not set.
 */
#include "account/profile/medal.h"

#include <string>

namespace brimble {

std::shared_ptr<eng::render::Sprite> MedalSprites::GetMedalSprite(int32_t id) const {
  for (const Entry& e : Medals)
    if (e.Id == id) return e.Sprite;
  return nullptr;
}

void Medal::SetSprite(std::shared_ptr<eng::render::Sprite> picture) {
  if (eng::ui::Image* i = icon.get()) i->SetSprite(std::move(picture));
}

void Medal::SetCount(int32_t value) {
  if (eng::GameObject* holder = countHolder.get()) holder->SetActive(value != 1);
  if (eng::ui::Text* t = count.get()) t->SetText("x" + std::to_string(value));
}

void Medal::SetNativeSize() {
  eng::ui::Image* i = icon.get();
  // Sizing follows the sprite, so SetSprite has to come first; without a picture the size stays as
  // it is.
  if (i && i->sprite()) i->SetNativeSize();
}

}  // namespace brimble
