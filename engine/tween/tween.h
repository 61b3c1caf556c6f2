#pragma once
#include <functional>
#include <memory>

#include "engine/tween/ease.h"
#include "engine/tween/tween_node.h"

namespace eng {

namespace tween_detail {
class SequenceNode;
}

// A shared handle to one tween (a value tween, a shake or a sequence); copies are cheap and all
// refer to the same tween. An empty handle does nothing and reads as done, so a task may
// `co_await` any handle. Settings return the handle so they chain:
//   engine.tweens().To(get, set, 1.0f, 0.3f).SetEase(EaseType::OutBack).OnComplete(done);
// Timing settings (delay, loops, unscaled time) are fixed once the tween is in a sequence, and
// a tween held by a sequence is played, paused and completed through the sequence; it can
// still be killed alone (its sequence then runs on without it).
class Tween {
 public:
  Tween() = default;

  Tween& SetDelay(float seconds);
  // `loops` < 0 runs forever; 0 counts as 1.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // An unset ease stands for the manager's default ease at the time the tween was made.
  Tween& SetEase(const Ease& ease);
  // The end value counts from the start value (value tweens, before they start).
  Tween& SetRelative(bool relative = true);
  // Runs backwards: the value jumps to the end value at once and moves back to where it is now
  // (value tweens, before they start).
  Tween& From();
  // Runs on unscaled time, unaffected by the time scale.
  Tween& SetUpdate(bool unscaledTime);
  // Tags the tween for TweenManager::Kill(target).
  Tween& SetTarget(const void* target);
  // Ties the tween to an object's liveness token (Trackable::AliveToken): once the token has
  // expired the tween kills itself without running any callback or touching its setter.
  Tween& SetLink(std::weak_ptr<char> aliveToken);
  Tween& OnStart(std::function<void()> callback);     // first run after the delay
  Tween& OnUpdate(std::function<void()> callback);    // every time it is shown
  Tween& OnComplete(std::function<void()> callback);  // on reaching the end
  Tween& OnKill(std::function<void()> callback);      // once it stops, completed or killed

  // Jumps to the end, runs OnComplete, then OnKill. A tween that loops forever ends its
  // current loop.
  void Complete();
  // Stops where it is: OnComplete does not run (unless `complete`, which completes first),
  // OnKill does.
  void Kill(bool complete = false);
  void Pause();
  void Play();

  bool IsActive() const;    // not yet complete or killed
  bool IsPlaying() const;   // active and not paused
  bool IsComplete() const;  // reached its end
  bool IsDone() const;      // complete or killed: what `co_await tween` waits for

  // Seconds without the delay; infinity when it loops forever.
  float Duration(bool includeLoops = true) const;
  float Elapsed(bool includeLoops = true) const;
  int CompletedLoops() const;
  const void* target() const;

  explicit operator bool() const { return node_ != nullptr; }
  friend bool operator==(const Tween& a, const Tween& b) { return a.node_ == b.node_; }

 protected:
  friend class Sequence;
  friend class TweenManager;
  explicit Tween(std::shared_ptr<tween_detail::TweenNode> node) : node_(std::move(node)) {}

  bool Settable() const;  // refers to a tween whose timing may still change
  std::shared_ptr<tween_detail::TweenNode> node_;
};

// A timeline of tweens, intervals and callbacks. Build it before it first runs; once it has
// started (or has been placed in another sequence) additions are ignored with a warning.
class Sequence : public Tween {
 public:
  Sequence() = default;

  // At the end of the timeline.
  Sequence& Append(const Tween& tween);
  // At the start of the tween, interval or callback placed last.
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float atSeconds, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  // Moves everything placed so far later by `seconds`.
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

 private:
  friend class TweenManager;
  explicit Sequence(std::shared_ptr<tween_detail::SequenceNode> node);
  tween_detail::SequenceNode* sequence() const;
};

}  // namespace eng
