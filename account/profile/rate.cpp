/*
 * Shows the rating prompt by activating the object it sits on.
 */
#include "account/profile/rate.h"

#include "engine/core/game_object.h"

namespace brimble {

void Rate::OpenRatingPanel() {
  gameObject().SetActive(true);
}

}  // namespace brimble
