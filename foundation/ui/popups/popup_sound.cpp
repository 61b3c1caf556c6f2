/*
 * Looks up a PopupSoundPlayer on each call, so no pointer to one is kept between scenes.
 */
#include "foundation/ui/popups/popup_sound.h"

#include "engine/core/engine.h"

namespace brimble {

void PlayPopupSound(eng::Engine& engine, PopupSound sound) {
  if (PopupSoundPlayer* player = engine.FindObjectOfType<PopupSoundPlayer>(true))
    player->PlayPopupSound(sound);
}

}  // namespace brimble
