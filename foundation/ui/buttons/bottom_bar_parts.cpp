/*
 * Records an icon's resting scale before the bar enlarges it, and finds a separator's image on
 * demand.
 */
#include "foundation/ui/buttons/bottom_bar_parts.h"

#include "engine/core/game_object.h"

namespace brimble {

void Icon::Awake() {
  unselectedIconScale = eng::ui::RectTransform::Of(gameObject())->localScale();
}

eng::ui::Image* Spaces::image() {
  if (!image_) image_ = gameObject().GetComponent<eng::ui::Image>();
  return image_.get();
}

}  // namespace brimble
