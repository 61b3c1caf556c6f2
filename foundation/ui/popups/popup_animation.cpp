/*
 * Swaps the animation an image shows, stopping and disposing of the old one before the new JSON
 * goes in.
 */
#include "foundation/ui/popups/popup_animation.h"

namespace brimble {

void PlayNewAnimation(PopupAnimation& animation, std::string json) {
  animation.SetColor(eng::ui::Color::White());
  animation.Stop();
  animation.Dispose();
  animation.SetJson(std::move(json));
  animation.Play();
}

}  // namespace brimble
