/*
 * Plain arithmetic for a fanned hand: the step between cards, the angle of each, and the strip a
 * step leaves visible.
 */
#include "match/engine/fan_layout.h"

#include <cmath>

namespace brimble {

float FanStep(float areaWidth, float cardWidth, float handScaleX, int count, float minimum,
              float maximum) {
  // With area 900, card 230 and scale 1, 6 cards give 3600 / 1380 = 2.6 degrees.
  float across = cardWidth * handScaleX * static_cast<float>(count);
  float d = (std::fabs(across) > 1e-6f && std::isfinite(across)) ? 4 * areaWidth / across : maximum;
  if (!std::isfinite(d) || d > maximum) d = maximum;
  if (d < minimum) d = minimum;
  return d;
}

std::vector<float> FanAngles(float step, int count) {
  std::vector<float> angles;
  if (count <= 0) return angles;
  // Five cards at step 2 get 4, 2, 0, -2, -4.
  float a = step * static_cast<float>(count - 1) / 2;
  for (int i = 0; i < count; ++i) angles.push_back(a - step * static_cast<float>(i));
  return angles;
}

}  // namespace brimble

namespace brimble {

float FanStripWidth(const FanGeometry& fan, float step) {
  constexpr float kDegrees = 3.14159265f / 180;
  // For kLocalFan at 1.2 degrees: 2161 x sin(1.2) is about 45 units.
  return (fan.radius + fan.card.y / 2) * std::sin(step * kDegrees);
}

}  // namespace brimble
