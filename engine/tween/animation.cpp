#include "engine/tween/animation.h"

#include <cmath>

namespace eng {

namespace {

bool ValidDuration(float duration) {
  return std::isfinite(duration) && duration >= 0;
}

std::optional<Animation> Make(float duration, std::optional<Ease> ease) {
  if (!ValidDuration(duration) || !ease) return std::nullopt;
  return Animation{duration, std::move(*ease)};
}

}  // namespace

std::optional<Ease> ParseEase(std::string_view name) {
  if (name.empty()) return Ease();
  std::optional<EaseType> type = ParseEaseType(name);
  if (!type) return std::nullopt;
  return Ease(*type);
}

std::optional<Ease> ParseEase(const std::vector<std::vector<float>>& keys) {
  if (keys.empty()) return std::nullopt;
  std::vector<Keyframe> frames;
  frames.reserve(keys.size());
  for (const auto& k : keys) {
    if (k.size() != 2 && k.size() != 4) return std::nullopt;
    if (!std::isfinite(k[0]) || !std::isfinite(k[1])) return std::nullopt;
    Keyframe f{k[0], k[1], 0, 0};
    if (k.size() == 4) {
      if (std::isnan(k[2]) || std::isnan(k[3])) return std::nullopt;
      f.inTangent = k[2];
      f.outTangent = k[3];
    }
    frames.push_back(f);
  }
  return Ease(AnimationCurve(std::move(frames)));
}

std::optional<Animation> ParseAnimation(float duration, std::string_view easeName) {
  return Make(duration, ParseEase(easeName));
}

std::optional<Animation> ParseAnimation(float duration,
                                        const std::vector<std::vector<float>>& easeKeys) {
  return Make(duration, ParseEase(easeKeys));
}

}  // namespace eng
