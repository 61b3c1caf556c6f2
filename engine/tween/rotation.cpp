#include <cmath>

#include "engine/tween/value_tweener.h"

namespace eng {

float ShortestAngleDelta(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

Vec3 ShortestAngleDelta(Vec3 from, Vec3 to) {
  return {ShortestAngleDelta(from.x, to.x), ShortestAngleDelta(from.y, to.y),
          ShortestAngleDelta(from.z, to.z)};
}

}  // namespace eng
