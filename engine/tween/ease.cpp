#include "engine/tween/ease.h"

#include <array>
#include <cctype>
#include <cmath>
#include <numbers>

namespace eng {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// In/Out/InOut from one "in" curve.
template <class F>
float Out(F in, float t) {
  return 1 - in(1 - t);
}
template <class F>
float InOut(F in, float t) {
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float InPower(float t, int power) {
  float r = t;
  for (int i = 1; i < power; ++i) r *= t;
  return r;
}

constexpr std::array<std::string_view, 32> kNames = {
    "Unset",        "Linear",    "InSine",     "OutSine",    "InOutSine", "InQuad",    "OutQuad",
    "InOutQuad",    "InCubic",   "OutCubic",   "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart",
    "InQuint",      "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",   "InOutExpo", "InCirc",
    "OutCirc",      "InOutCirc", "InBack",     "OutBack",    "InOutBack", "InElastic", "OutElastic",
    "InOutElastic", "InBounce",  "OutBounce",  "InOutBounce"};
static_assert(kNames.size() == static_cast<size_t>(EaseType::InOutBounce) + 1);

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

float EvaluateEase(EaseType type, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  auto sine = [](float x) { return 1 - std::cos(x * kPi / 2); };
  auto quad = [](float x) { return InPower(x, 2); };
  auto cubic = [](float x) { return InPower(x, 3); };
  auto quart = [](float x) { return InPower(x, 4); };
  auto quint = [](float x) { return InPower(x, 5); };
  auto expo = [](float x) { return x <= 0 ? 0.0f : std::pow(2.0f, 10 * x - 10); };
  auto circ = [](float x) { return 1 - std::sqrt(1 - x * x); };
  auto back = [](float x) { return (kBack + 1) * x * x * x - kBack * x * x; };
  auto bounce = [](float x) { return 1 - OutBounce(1 - x); };
  switch (type) {
    case EaseType::Linear:
      return t;
    case EaseType::InSine:
      return sine(t);
    case EaseType::OutSine:
      return Out(sine, t);
    case EaseType::InOutSine:
      return InOut(sine, t);
    case EaseType::InQuad:
      return quad(t);
    case EaseType::Unset:
    case EaseType::OutQuad:
      return Out(quad, t);
    case EaseType::InOutQuad:
      return InOut(quad, t);
    case EaseType::InCubic:
      return cubic(t);
    case EaseType::OutCubic:
      return Out(cubic, t);
    case EaseType::InOutCubic:
      return InOut(cubic, t);
    case EaseType::InQuart:
      return quart(t);
    case EaseType::OutQuart:
      return Out(quart, t);
    case EaseType::InOutQuart:
      return InOut(quart, t);
    case EaseType::InQuint:
      return quint(t);
    case EaseType::OutQuint:
      return Out(quint, t);
    case EaseType::InOutQuint:
      return InOut(quint, t);
    case EaseType::InExpo:
      return expo(t);
    case EaseType::OutExpo:
      return Out(expo, t);
    case EaseType::InOutExpo:
      return InOut(expo, t);
    case EaseType::InCirc:
      return circ(t);
    case EaseType::OutCirc:
      return Out(circ, t);
    case EaseType::InOutCirc:
      return InOut(circ, t);
    case EaseType::InBack:
      return back(t);
    case EaseType::OutBack:
      return Out(back, t);
    case EaseType::InOutBack: {
      // The in-out form overshoots more than the plain one.
      float x = 2 * t;
      if (t < 0.5f) return x * x * ((kBackInOut + 1) * x - kBackInOut) / 2;
      x -= 2;
      return (x * x * ((kBackInOut + 1) * x + kBackInOut) + 2) / 2;
    }
    case EaseType::InElastic:
      return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * kPi / 3));
    case EaseType::OutElastic:
      return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * (2 * kPi / 3)) + 1;
    case EaseType::InOutElastic: {
      constexpr float c = 2 * kPi / 4.5f;
      if (t < 0.5f) return -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2;
      return std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c) / 2 + 1;
    }
    case EaseType::InBounce:
      return bounce(t);
    case EaseType::OutBounce:
      return OutBounce(t);
    case EaseType::InOutBounce:
      return InOut(bounce, t);
  }
  return t;
}

std::optional<EaseType> ParseEaseType(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (SameName(name, kNames[i])) return static_cast<EaseType>(i);
  return std::nullopt;
}

std::string_view EaseTypeName(EaseType type) {
  auto i = static_cast<size_t>(type);
  return i < kNames.size() ? kNames[i] : std::string_view("Unset");
}

float Ease::Evaluate(float t) const {
  if (curve) return curve->Evaluate(t * curve->EndTime());
  return EvaluateEase(type, t);
}

}  // namespace eng
