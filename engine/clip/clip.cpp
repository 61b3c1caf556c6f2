/*
 * Answers the lookups a clip player makes while it runs: property names to enum values, clip names
 * to clips, and a time on a curve to a value.
 */
#include "engine/clip/clip.h"

#include <array>
#include <utility>

namespace eng::clip {

bool PropertyFromName(std::string_view name, Property& out) {
  static constexpr std::array<std::pair<std::string_view, Property>, 12> kNames{{
      {"x", Property::X},
      {"y", Property::Y},
      {"scale", Property::Scale},
      {"scaleX", Property::ScaleX},
      {"scaleY", Property::ScaleY},
      {"rotation", Property::Rotation},
      {"r", Property::R},
      {"g", Property::G},
      {"b", Property::B},
      {"alpha", Property::Alpha},
      {"frame", Property::Frame},
      {"active", Property::Active},
  }};
  // An unknown name leaves `out` untouched.
  for (const auto& [n, p] : kNames)
    if (n == name) {
      out = p;
      return true;
    }
  return false;
}

// The result points into `clips`, so it holds only while that vector is unchanged. Of two clips
// with one name the first is found.
const Clip* Controller::Find(std::string_view clipName) const {
  for (const Clip& c : clips)
    if (c.name == clipName) return &c;
  return nullptr;
}

const Clip* Controller::Default() const {
  // A default that is named but not found gives null, not the first clip.
  if (!defaultClip.empty()) return Find(defaultClip);
  return clips.empty() ? nullptr : &clips.front();
}

float Sample(const Curve& curve, float t) {
  const std::vector<Key>& k = curve.keys;
  if (k.empty()) return 0;
  if (t <= k.front().t) return k.front().v;
  if (t >= k.back().t) return k.back().v;
  for (size_t i = 1; i < k.size(); ++i) {
    if (t >= k[i].t) continue;
    const Key& a = k[i - 1];
    const Key& b = k[i];
    if (curve.step || b.t <= a.t) return a.v;
    // Between keys (0 s, 0) and (2 s, 10), t = 0.5 gives 0 + 10 * 0.5 / 2 = 2.5.
    return a.v + (b.v - a.v) * (t - a.t) / (b.t - a.t);
  }
  return k.back().v;
}

}  // namespace eng::clip
