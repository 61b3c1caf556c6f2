#pragma once
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/tween/ease.h"
#include "engine/tween/node_pool.h"
#include "engine/tween/shake_tweener.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_log_lines.h"
#include "engine/tween/tween_values.h"
#include "engine/tween/value_tweener.h"

namespace eng {

// Makes tweens and runs every live one once per frame (after the frame's tasks). Tweens start
// on the manager's next update: a tween made before the tween phase of a frame moves in that
// frame; one made by a tween callback moves from the next frame. Callbacks may make and kill
// tweens freely, this one included.
//
// Getters and setters are plain functions; a tween reads its start value when it starts (after
// its delay), so settings made right after creation apply. A getter or setter that is empty
// gives an empty handle and an error in the log.
class TweenManager {
 public:
  template <class T>
  using Getter = std::type_identity_t<std::function<T()>>;
  template <class T>
  using Setter = std::type_identity_t<std::function<void(T)>>;

  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  void Update(float deltaTime, float unscaledDeltaTime);
  // Drops every tween at once without running any callback (the engine's shut-down).
  void KillAll();

  // From the current value to `endValue`.
  template <Tweenable T>
  Tween To(Getter<T> getter, Setter<T> setter, T endValue, float duration);
  // Sets `fromValue` now and moves back to the current value.
  template <Tweenable T>
  Tween From(Getter<T> getter, Setter<T> setter, T fromValue, float duration);
  // From the current value by `change`.
  template <Tweenable T>
  Tween By(Getter<T> getter, Setter<T> setter, T change, float duration);

  // Angles in degrees.
  Tween Rotate(Getter<float> getter, Setter<float> setter, float endAngle, float duration,
               RotateMode mode = RotateMode::Fast);
  Tween Rotate(Getter<Vec3> getter, Setter<Vec3> setter, Vec3 endAngles, float duration,
               RotateMode mode = RotateMode::Fast);

  // Shakes about the current value and ends on it. Positions and scales shake as Vec2 or Vec3,
  // rotations as an angle or Vec3 angles. Draws from random() unless given a source.
  Tween Shake(Getter<float> getter, Setter<float> setter, float duration,
              ShakeSettings<float> settings, Random* random = nullptr);
  Tween Shake(Getter<Vec2> getter, Setter<Vec2> setter, float duration,
              ShakeSettings<Vec2> settings, Random* random = nullptr);
  Tween Shake(Getter<Vec3> getter, Setter<Vec3> setter, float duration,
              ShakeSettings<Vec3> settings, Random* random = nullptr);

  Sequence CreateSequence();

  // Kills every tween tagged with `target`, held ones included; with `complete`, top-level
  // ones complete first. Returns how many were stopped.
  int Kill(const void* target, bool complete = false);
  // Whether any live tween is tagged with `target`, and how many.
  bool Has(const void* target) const { return targets_.Has(target); }
  int Count(const void* target) const { return targets_.Count(target); }

  // Runs a live value tween of T again, towards `end` over `duration`, from the value as it is
  // at the next update: what killing it and making a new one with the same settings would do,
  // without the churn (the hands of a match lay their cards out again with every snapshot).
  // It keeps its place in the update order, so a caller restarts only tweens whose values no
  // other tween moves. False, with nothing changed, for an empty or dead handle, another kind
  // of tween, a From tween, one held by a sequence, and during the update.
  template <Tweenable T>
  bool Restart(const Tween& tween, std::type_identity_t<T> end, float duration);

  // The ease of tweens that set none: OutQuad unless changed. Sequences default to Linear.
  void SetDefaultEase(const Ease& ease);
  const Ease& defaultEase() const { return defaultEase_; }

  // The source shakes draw from; seed it for repeatable shakes. UseRandom shares another one
  // (the engine's), which must outlive this manager.
  Random& random() { return *random_; }
  void UseRandom(Random& random) { random_ = &random; }

  // Top-level tweens that are alive.
  int ActiveCount() const;

 private:
  template <class T>
  Tween MakeValue(Getter<T> getter, Setter<T> setter, T end, float duration,
                  tween_detail::EndMode mode);
  template <class T>
  Tween MakeShake(Getter<T> getter, Setter<T> setter, float duration, ShakeSettings<T> settings,
                  Random* random);
  template <class Node, class... A>
  std::shared_ptr<Node> Make(A&&... args) {
    return std::allocate_shared<Node>(tween_detail::PoolAllocator<Node>(pool_),
                                      std::forward<A>(args)...);
  }
  Tween Add(std::shared_ptr<tween_detail::TweenNode> node);
  void Compact();

  std::shared_ptr<tween_detail::NodePool> pool_ = std::make_shared<tween_detail::NodePool>();
  tween_detail::TargetIndex targets_;  // first in, last out: tweens leave it as they die
  std::vector<std::shared_ptr<tween_detail::TweenNode>> tweens_;
  Ease defaultEase_ = EaseType::OutQuad;
  Random ownRandom_;
  Random* random_ = &ownRandom_;
  bool updating_ = false;
};

template <Tweenable T>
Tween TweenManager::To(Getter<T> getter, Setter<T> setter, T endValue, float duration) {
  return MakeValue<T>(std::move(getter), std::move(setter), std::move(endValue), duration,
                      tween_detail::EndMode::Absolute);
}

template <Tweenable T>
Tween TweenManager::From(Getter<T> getter, Setter<T> setter, T fromValue, float duration) {
  return MakeValue<T>(std::move(getter), std::move(setter), std::move(fromValue), duration,
                      tween_detail::EndMode::Absolute)
      .From();
}

template <Tweenable T>
Tween TweenManager::By(Getter<T> getter, Setter<T> setter, T change, float duration) {
  return MakeValue<T>(std::move(getter), std::move(setter), std::move(change), duration,
                      tween_detail::EndMode::Relative);
}

template <Tweenable T>
bool TweenManager::Restart(const Tween& tween, std::type_identity_t<T> end, float duration) {
  tween_detail::TweenNode* node = tween.node_.get();
  if (!node || node->killed || node->parent || updating_) return false;
  if (node->valueType != &tween_detail::ValueTweener<T>::kValueType) return false;
  return static_cast<tween_detail::ValueTweener<T>*>(node)->Retarget(std::move(end),
                                                                     duration > 0 ? duration : 0);
}

template <class T>
Tween TweenManager::MakeValue(Getter<T> getter, Setter<T> setter, T end, float duration,
                              tween_detail::EndMode mode) {
  if (!getter || !setter) {
    Log::Error(kTweenNeedsGetterAndSetter);
    return Tween();
  }
  return Add(Make<tween_detail::ValueTweener<T>>(
      std::move(getter), std::move(setter), std::move(end), duration > 0 ? duration : 0, mode));
}

template <class T>
Tween TweenManager::MakeShake(Getter<T> getter, Setter<T> setter, float duration,
                              ShakeSettings<T> settings, Random* random) {
  if (!getter || !setter) {
    Log::Error(kTweenNeedsGetterAndSetter);
    return Tween();
  }
  return Add(Make<tween_detail::ShakeTweener<T>>(std::move(getter), std::move(setter),
                                                 duration > 0 ? duration : 0, settings,
                                                 random ? *random : *random_));
}

}  // namespace eng
