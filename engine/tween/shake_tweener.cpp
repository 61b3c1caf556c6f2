#include "engine/tween/shake_tweener.h"

#include <numbers>

namespace eng::tween_detail {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

float Decay(int i, int steps, bool fadeOut) {
  return fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(steps - 1) : 1.0f;
}

}  // namespace

std::vector<Vec3> MakeShakePath(Random& random, Vec3 strength, int steps, float randomness,
                                bool fadeOut) {
  randomness = std::clamp(randomness, 0.0f, 180.0f);
  std::vector<Vec3> path;
  path.reserve(static_cast<size_t>(steps));
  float angle = random.Range(0.0f, 360.0f);
  for (int i = 0; i < steps - 1; ++i) {
    // Each new direction roughly reverses the last, so the value swings back and forth.
    if (i > 0) angle += 180.0f + random.Range(-randomness, randomness);
    float elevation = strength.z != 0 ? random.Range(-90.0f, 90.0f) * kDegToRad : 0.0f;
    float decay = Decay(i, steps, fadeOut);
    float flat = std::cos(elevation);
    path.push_back({std::cos(angle * kDegToRad) * flat * strength.x * decay,
                    std::sin(angle * kDegToRad) * flat * strength.y * decay,
                    std::sin(elevation) * strength.z * decay});
  }
  path.push_back({});
  return path;
}

std::vector<Vec2> MakeShakePath(Random& random, Vec2 strength, int steps, float randomness,
                                bool fadeOut) {
  std::vector<Vec3> full =
      MakeShakePath(random, Vec3{strength.x, strength.y, 0}, steps, randomness, fadeOut);
  std::vector<Vec2> path;
  path.reserve(full.size());
  for (const Vec3& p : full) path.push_back({p.x, p.y});
  return path;
}

std::vector<float> MakeShakePath(Random& random, float strength, int steps, float randomness,
                                 bool fadeOut) {
  randomness = std::clamp(randomness, 0.0f, 180.0f);
  std::vector<float> path;
  path.reserve(static_cast<size_t>(steps));
  float sign = random.Value() < 0.5f ? -1.0f : 1.0f;
  for (int i = 0; i < steps - 1; ++i) {
    // A single axis has no direction to stray in; randomness shortens swings instead.
    float size = 1.0f - random.Range(0.0f, randomness / 180.0f);
    path.push_back(sign * strength * size * Decay(i, steps, fadeOut));
    sign = -sign;
  }
  path.push_back(0.0f);
  return path;
}

}  // namespace eng::tween_detail
