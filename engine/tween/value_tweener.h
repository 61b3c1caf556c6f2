#pragma once
#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/tween/tween_node.h"
#include "engine/tween/tween_values.h"

namespace eng {

// What a tween can move: a value with +, - and scaling by a float.
template <class T>
concept Tweenable = std::copyable<T> && requires(T a, T b, float s) {
  { a + b } -> std::convertible_to<T>;
  { a - b } -> std::convertible_to<T>;
  { a* s } -> std::convertible_to<T>;
};

// How a rotation tween reads its end angles: Fast turns the shortest way (never more than half
// a turn per axis), FastBeyond360 goes to the angles as given (720 is two turns), Add turns by
// the given angles from wherever the rotation is.
enum class RotateMode { Fast, FastBeyond360, Add };

// The signed difference to `to` from `from` in degrees, in (-180, 180].
float ShortestAngleDelta(float from, float to);
Vec3 ShortestAngleDelta(Vec3 from, Vec3 to);

namespace tween_detail {

template <class T>
using Getter = std::function<T()>;
template <class T>
using Setter = std::function<void(T)>;

enum class EndMode { Absolute, Relative, ShortestAngle };

// Moves one value through its getter and setter from where it is (read when the tween starts)
// to an end value.
template <Tweenable T>
class ValueTweener final : public TweenNode {
 public:
  ValueTweener(Getter<T> getter, Setter<T> setter, T end, double duration, EndMode mode)
      : getter_(std::move(getter)),
        setter_(std::move(setter)),
        end_(std::move(end)),
        duration_(duration),
        mode_(mode) {
    valueType = &kValueType;
  }

  static constexpr char kValueType = 0;

  double LoopDuration() const override { return duration_; }

  void SetRelative(bool relative) override {
    if (!resolved_) mode_ = relative ? EndMode::Relative : EndMode::Absolute;
  }

  // Runs again towards `end` (read as the tween was made: absolute, relative or the shortest
  // turn) over `duration`, from the value as it is when it starts again. Not for a From tween,
  // whose ends were swapped.
  bool Retarget(T end, double duration) {
    if (killed || from_) return false;
    Rewind();
    end_ = std::move(end);
    duration_ = duration;
    resolved_ = false;
    return true;
  }

  // Swaps the ends: the value jumps to the given end now and moves back to where it was.
  void MakeFrom() override {
    if (resolved_ || killed) return;
    from_ = true;
    Resolve();
    std::swap(start_, end_);
    change_ = end_ - start_;
    setter_(start_);
  }

  void Release() override {
    TweenNode::Release();
    getter_ = nullptr;
    setter_ = nullptr;
  }

 protected:
  void Startup() override { Resolve(); }

  void Render(int, double, int loopIndex, double time, bool) override {
    float e = EasedFraction(loopIndex, time);
    if (loopType == LoopType::Incremental) {
      setter_(start_ + change_ * (static_cast<float>(loopIndex) + e));
    } else if (e == 1.0f) {
      setter_(end_);
    } else if (e == 0.0f) {
      setter_(start_);
    } else {
      setter_(start_ + change_ * e);
    }
  }

 private:
  void Resolve() {
    if (resolved_) return;
    resolved_ = true;
    start_ = getter_();
    if (mode_ == EndMode::Relative) {
      end_ = start_ + end_;
    } else if (mode_ == EndMode::ShortestAngle) {
      if constexpr (std::is_same_v<T, float> || std::is_same_v<T, Vec3>)
        end_ = start_ + ShortestAngleDelta(start_, end_);
    }
    change_ = end_ - start_;
  }

  Getter<T> getter_;
  Setter<T> setter_;
  T start_{};
  T end_;
  T change_{};
  double duration_;
  EndMode mode_;
  bool resolved_ = false;
  bool from_ = false;
};

}  // namespace tween_detail
}  // namespace eng
