#pragma once
#include <optional>
#include <string_view>

#include "engine/tween/animation.h"
#include "engine/tween/ease.h"

namespace brimble {

// The timing of one animation step, set per component in configuration and read by popups and
// animations.
struct Animation {
  float Duration = 0;  // seconds
  eng::Ease Ease;      // unset: the tween facility's default

  static std::optional<Animation> Parse(float duration, std::string_view easeName) {
    auto parsed = eng::ParseAnimation(duration, easeName);
    if (!parsed) return std::nullopt;
    return Animation{parsed->duration, parsed->ease};
  }
};

}  // namespace brimble
