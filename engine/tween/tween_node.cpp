/*
 * Moves a tween through time and keeps the lists of live tweens by target. Advance uses up the
 * delay, Goto turns the position into a loop index and a time within that loop for the derived
 * Render, and Kill ends the tween for good. Callbacks run between these steps and may kill the
 * tween, so `killed` is tested again before going on.
 */
#include "engine/tween/tween_node.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng::tween_detail {

namespace {
// Float frame times add up a little short of round durations; this much counts as there.
constexpr double kEndEpsilon = 1e-5;
}  // namespace

// The node must not be in a list already, as its links are overwritten.
void TargetIndex::Add(const void* target, TweenNode* node) {
  List& list = lists_[target];
  node->previousOfTarget = list.last;
  node->nextOfTarget = nullptr;
  if (list.last) {
    list.last->nextOfTarget = node;
  } else {
    list.first = node;
  }
  list.last = node;
  ++list.count;
}

void TargetIndex::Remove(const void* target, TweenNode* node) {
  auto it = lists_.find(target);
  if (it == lists_.end()) return;
  List& list = it->second;
  if (node->previousOfTarget) {
    node->previousOfTarget->nextOfTarget = node->nextOfTarget;
  } else if (list.first == node) {
    list.first = node->nextOfTarget;
  } else {
    return;  // not in this list
  }
  if (node->nextOfTarget) {
    node->nextOfTarget->previousOfTarget = node->previousOfTarget;
  } else {
    list.last = node->previousOfTarget;
  }
  node->previousOfTarget = node->nextOfTarget = nullptr;
  // Has only looks for the key, so an emptied list must not stay in the map.
  if (--list.count == 0) lists_.erase(it);
}

std::vector<TweenNode*> TargetIndex::Find(const void* target) const {
  std::vector<TweenNode*> found;
  auto it = lists_.find(target);
  if (it == lists_.end()) return found;
  for (TweenNode* n = it->second.first; n; n = n->nextOfTarget) found.push_back(n);
  return found;
}

int TargetIndex::Count(const void* target) const {
  auto it = lists_.find(target);
  return it == lists_.end() ? 0 : it->second.count;
}

TweenNode::~TweenNode() {
  // A killed node left the index in Kill and must not touch it here, since a handle can outlive
  // the manager that owns the index.
  if (index && target && !killed) index->Remove(target, this);
}

void TweenNode::SetTarget(const void* newTarget) {
  if (newTarget == target) return;
  if (index && !killed) {
    if (target) index->Remove(target, this);
    if (newTarget) index->Add(newTarget, this);
  }
  target = newTarget;
}

double TweenNode::FullDuration() const {
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return LoopDuration() * loops;
}

void TweenNode::Advance(double dt) {
  if (killed || paused) return;
  if (LinkExpired()) {
    Kill(false);
    return;
  }
  if (delayElapsed < delay) {
    delayElapsed += dt;
    if (delayElapsed < delay) return;
    // Time beyond the delay is carried over: with a delay of 0.5, 0.4 elapsed and a step of 0.3,
    // the tween moves by 0.2.
    dt = delayElapsed - delay;
  }
  Goto(position + dt, true);
  if (!killed && complete) Kill(true);
}

void TweenNode::Goto(double pos, bool fire, int loopsOverride) {
  if (killed) return;
  if (LinkExpired()) {
    Kill(false);
    return;
  }
  if (!started) {
    // Set before any callback, so that completing the tween from onStart does not start it a
    // second time.
    started = true;
    Startup();
    if (killed) return;
    if (fire && onStart) {
      onStart();
      if (killed) return;
    }
  }
  const double d = LoopDuration();
  const int count = loopsOverride > 0 ? loopsOverride : loops;
  const bool finite = count > 0;
  if (pos < 0) pos = 0;
  bool reachedEnd = false;
  int newLoop = 0;
  double newTime = 0;
  if (d <= 0) {
    // A loop without length cannot be divided by, so it ends at once, even when set to run
    // forever.
    reachedEnd = true;
    newLoop = finite ? count - 1 : 0;
    pos = 0;
  } else if (finite && pos >= d * count - kEndEpsilon) {
    // Two loops of 0.5 s end from 0.99999 on, snapped to loop 1 at time 0.5 rather than to the
    // start of a loop 2.
    reachedEnd = true;
    pos = d * count;
    newLoop = count - 1;
    newTime = d;
  } else {
    double whole = std::floor(pos / d);
    // Converting a double beyond the int range is undefined, so the index is capped.
    newLoop = whole >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                       : static_cast<int>(whole);
    newTime = std::max(0.0, pos - whole * d);
  }
  const int prevLoop = applied ? loop : 0;
  const double prevTime = applied ? loopTime : -1;
  Render(prevLoop, prevTime, newLoop, newTime, fire);
  if (killed) return;
  applied = true;
  loop = newLoop;
  loopTime = newTime;
  // Stored before onUpdate, so the callback reads the new elapsed time.
  position = pos;
  if (fire && onUpdate) {
    onUpdate();
    if (killed) return;
  }
  if (!reachedEnd) {
    // Moving back from the end clears the flag, so onComplete can run on the next arrival but not
    // twice while staying there.
    complete = false;
  } else if (!complete) {
    complete = true;
    if (fire && onComplete) onComplete();
  }
}

void TweenNode::Complete() {
  if (killed || parent) return;
  int count = loops;
  // In loop index 2 of an endless tween the count becomes 3, the end of that loop.
  if (count < 0) count = applied ? loop + 1 : 1;
  Goto(LoopDuration() * count, true, count);
  if (!killed) Kill(true);
}

void TweenNode::Kill(bool fire) {
  if (killed) return;
  // Set first, so a nested Kill from a callback returns at once.
  killed = true;
  if (index && target) index->Remove(target, this);
  OnKilled(fire);
  if (fire && onKill) onKill();
}

void TweenNode::Release() {
  onStart = nullptr;
  onUpdate = nullptr;
  onComplete = nullptr;
  onKill = nullptr;
  link.reset();
}

void TweenNode::Rewind() {
  started = false;
  applied = false;
  complete = false;
  delayElapsed = 0;
  position = 0;
  loop = 0;
  loopTime = 0;
}

float TweenNode::EasedFraction(int loopIndex, double time) const {
  const double d = LoopDuration();
  double frac = d > 0 ? time / d : 1.0;
  // Flipped before easing, so the way back retraces the same curve: a quarter into an odd loop
  // evaluates the ease at 0.75.
  if (loopType == LoopType::Yoyo && (loopIndex & 1)) frac = 1.0 - frac;
  return (ease.IsSet() ? ease : defaultEase).Evaluate(static_cast<float>(frac));
}

}  // namespace eng::tween_detail
