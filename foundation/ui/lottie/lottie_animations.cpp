/*
 * Searches the models in order; the returned pointer lasts only while the list is unchanged.
 */
#include "foundation/ui/lottie/lottie_animations.h"

namespace brimble {

const std::string* LottieAnimations::GetAnimationJson(int id) const {
  for (const LottieAnimationModel& m : models)
    if (m.Id == id) return &m.Json;
  return nullptr;
}

}  // namespace brimble
