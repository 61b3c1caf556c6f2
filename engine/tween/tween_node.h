#pragma once
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/tween/ease.h"

namespace eng {

// How a tween with several loops runs each one after the first: from the start again, back and
// forth, or on from where the last loop ended.
enum class LoopType { Restart, Yoyo, Incremental };

namespace tween_detail {

class TweenNode;

// The live tweens of each target, so that killing a target's tweens costs what that target has:
// a list through the nodes themselves, so tagging a tween allocates nothing once its target is
// known. Tweens leave it when they die; the manager kills every tween before it goes.
class TargetIndex {
 public:
  void Add(const void* target, TweenNode* node);
  void Remove(const void* target, TweenNode* node);
  // The live tweens tagged with `target`, oldest first; empty when there are none.
  std::vector<TweenNode*> Find(const void* target) const;
  bool Has(const void* target) const { return lists_.count(target) != 0; }
  int Count(const void* target) const;

 private:
  struct List {
    TweenNode* first = nullptr;
    TweenNode* last = nullptr;
    int count = 0;
  };
  std::unordered_map<const void*, List> lists_;
};

// What a tween handle points at: a value tween, a shake or a sequence. The manager advances the
// top-level ones; a sequence moves the ones it holds. Nothing here runs on another thread.
class TweenNode {
 public:
  TweenNode() = default;
  TweenNode(const TweenNode&) = delete;
  TweenNode& operator=(const TweenNode&) = delete;
  virtual ~TweenNode();

  // Settings.
  double delay = 0;
  int loops = 1;  // negative: forever
  LoopType loopType = LoopType::Restart;
  Ease ease;
  Ease defaultEase;  // what an unset ease stands for
  bool unscaled = false;
  const void* target = nullptr;  // set through SetTarget
  TargetIndex* index = nullptr;  // the manager's, which outlives every live tween
  std::weak_ptr<char> link;
  bool linked = false;
  std::function<void()> onStart, onUpdate, onComplete, onKill;

  // What a value tween moves (one tag per value type), so that it can be restarted with an end
  // of that type; null for other tweens.
  const void* valueType = nullptr;

  // State.
  TweenNode* previousOfTarget = nullptr;  // the target's list, while indexed
  TweenNode* nextOfTarget = nullptr;
  TweenNode* parent = nullptr;  // the sequence that holds this one
  bool started = false;
  bool applied = false;  // shown at some time at least once
  bool complete = false;
  bool killed = false;
  bool paused = false;
  double delayElapsed = 0;
  double position = 0;  // time after the delay, across loops
  int loop = 0;         // loop and time within it last shown
  double loopTime = 0;

  virtual double LoopDuration() const = 0;
  double FullDuration() const;
  bool LinkExpired() const { return linked && link.expired(); }
  // Tags the tween for killing by target; a dead tween keeps the tag but is not indexed.
  void SetTarget(const void* newTarget);

  // A top-level tween: advances by `dt`, the delay first; kills itself once complete.
  void Advance(double dt);
  // Shows the tween at `pos` (after the delay, across loops), with callbacks when `fire`.
  // `loopsOverride` > 0 stands in for the loop count (completing a tween that loops forever).
  void Goto(double pos, bool fire, int loopsOverride = 0);
  // Jumps to the end (of the current loop when it loops forever), fires OnComplete, then kills.
  void Complete();
  // Stops for good; OnKill runs when `fire`. Held tweens are killed with their sequence.
  void Kill(bool fire);
  // Drops callbacks and accessors of a dead tween so that what they hold is freed.
  virtual void Release();
  // Back to before its first run: it starts again, after its delay, at the next update.
  void Rewind();

  // Value tweens only.
  virtual void SetRelative(bool) {}
  virtual void MakeFrom() {}
  // Visits every tween held below this one.
  virtual void ForEachHeld(const std::function<void(TweenNode&)>&) {}

 protected:
  virtual void Startup() {}
  // Shows `time` within loop `loopIndex`, coming from (`prevLoop`, `prevTime`); prevTime is
  // negative before the first showing.
  virtual void Render(int prevLoop, double prevTime, int loopIndex, double time, bool fire) = 0;
  virtual void OnKilled(bool /*fire*/) {}

  // The eased fraction of loop `loopIndex` at `time`, yoyo loops running backwards.
  float EasedFraction(int loopIndex, double time) const;
};

}  // namespace tween_detail
}  // namespace eng
