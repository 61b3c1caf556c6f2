#pragma once
#include <cmath>

namespace brimble {

// An angle in degrees brought into -180..180.
inline float Wrap180(float degrees) {
  float z = std::fmod(degrees, 360.0f);
  if (z > 180) z -= 360;
  if (z < -180) z += 360;
  return z;
}

}  // namespace brimble
