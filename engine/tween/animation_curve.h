#pragma once
#include <vector>

namespace eng {

// One key of a curve. Tangents are slopes (value per unit of time); an infinite tangent holds
// the key's value until the next key.
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

// A keyframed curve evaluated as cubic Hermite segments between its keys, flat before the first
// key and after the last.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are sorted by time; keys at the same time keep their order.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  float Evaluate(float time) const;
  const std::vector<Keyframe>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }
  // Time of the last key (0 without keys).
  float EndTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace eng
