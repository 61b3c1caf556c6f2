#pragma once
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/random.h"
#include "engine/tween/value_tweener.h"

namespace eng {

// How a shake moves: `strength` is the largest offset per axis, `vibrato` the number of
// direction changes per second, `randomness` (0 to 180 degrees) how far each new direction may
// stray from the opposite of the last one, and `fadeOut` shrinks the offsets towards the end.
template <class T>
struct ShakeSettings {
  T strength{};
  int vibrato = 10;
  float randomness = 90;
  bool fadeOut = true;
};

namespace tween_detail {

// The offsets a shake passes through, one per direction change; the last is zero, so a shake
// always ends where it began.
std::vector<float> MakeShakePath(Random& random, float strength, int steps, float randomness,
                                 bool fadeOut);
std::vector<Vec3> MakeShakePath(Random& random, Vec3 strength, int steps, float randomness,
                                bool fadeOut);
std::vector<Vec2> MakeShakePath(Random& random, Vec2 strength, int steps, float randomness,
                                bool fadeOut);

// Shakes a value about where it stood when the shake started. The path is drawn at start, so
// seeding the random source before then makes a shake repeatable.
template <class T>
class ShakeTweener final : public TweenNode {
 public:
  ShakeTweener(Getter<T> getter, Setter<T> setter, double duration, ShakeSettings<T> settings,
               Random& random)
      : getter_(std::move(getter)),
        setter_(std::move(setter)),
        duration_(duration),
        settings_(settings),
        random_(&random) {}

  double LoopDuration() const override { return duration_; }

  void Release() override {
    TweenNode::Release();
    getter_ = nullptr;
    setter_ = nullptr;
  }

 protected:
  void Startup() override {
    start_ = getter_();
    int steps = std::max(2, static_cast<int>(settings_.vibrato * duration_));
    path_ =
        MakeShakePath(*random_, settings_.strength, steps, settings_.randomness, settings_.fadeOut);
  }

  void Render(int, double, int loopIndex, double time, bool) override {
    float e = std::clamp(EasedFraction(loopIndex, time), 0.0f, 1.0f);
    // Segments run from the start (offset zero) through each point of the path.
    const size_t segments = path_.size();
    float along = e * static_cast<float>(segments);
    size_t i = std::min(static_cast<size_t>(along), segments - 1);
    float f = along - static_cast<float>(i);
    T from = i == 0 ? T{} : path_[i - 1];
    T offset = from + (path_[i] - from) * f;
    setter_(e >= 1.0f ? start_ : start_ + offset);
  }

 private:
  Getter<T> getter_;
  Setter<T> setter_;
  double duration_;
  ShakeSettings<T> settings_;
  Random* random_;
  T start_{};
  std::vector<T> path_;
};

}  // namespace tween_detail
}  // namespace eng
