#pragma once
#include <memory>
#include <optional>
#include <string_view>

#include "engine/tween/animation_curve.h"

namespace eng {

// The named easing functions. Unset means "the tween manager's default ease".
enum class EaseType {
  Unset,
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// Maps a fraction of time t in [0, 1] to a fraction of the change (0 at 0, 1 at 1; back and
// elastic leave [0, 1] in between). Unset evaluates as OutQuad.
float EvaluateEase(EaseType type, float t);

// "OutBack" and the like, without regard to case; nullopt for an unknown name.
std::optional<EaseType> ParseEaseType(std::string_view name);
std::string_view EaseTypeName(EaseType type);

// An easing: a named function, or a keyframed curve whose time runs from 0 to its last key.
struct Ease {
  EaseType type = EaseType::Unset;
  std::shared_ptr<const AnimationCurve> curve;  // when set, used instead of type

  Ease() = default;
  Ease(EaseType t) : type(t) {}  // NOLINT: implicit, so SetEase(EaseType::OutBack) reads well
  Ease(AnimationCurve c)         // NOLINT
      : curve(std::make_shared<const AnimationCurve>(std::move(c))) {}

  bool IsSet() const { return curve != nullptr || type != EaseType::Unset; }
  float Evaluate(float t) const;
};

}  // namespace eng
