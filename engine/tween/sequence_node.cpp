#include "engine/tween/sequence_node.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/tween/tween_log_lines.h"

namespace eng::tween_detail {

namespace {
// A frame that spans more loops than this replays only the last ones' callbacks.
constexpr int kMaxLoopsPerStep = 16;
}  // namespace

bool SequenceNode::Editable(std::string_view what) const {
  // A held sequence is fixed too: its holder has already placed it by its length.
  if (!started && !killed && !parent) return true;
  Log::Warning(std::string("tween sequence: ") + std::string(what) + std::string(kSequenceFixed));
  return false;
}

bool SequenceNode::Insert(double at, const std::shared_ptr<TweenNode>& child) {
  if (!child || !Editable("insert")) return false;
  if (child->started || child->killed || child->parent) {
    Log::Warning(
        "tween sequence: a tween that has started, is dead or is held elsewhere was "
        "not added");
    return false;
  }
  for (const TweenNode* p = this; p; p = p->parent)
    if (p == child.get()) {
      Log::Warning("tween sequence: a sequence cannot hold itself");
      return false;
    }
  at = std::max(0.0, at) + std::max(0.0, child->delay);
  child->delay = 0;
  child->delayElapsed = 0;
  if (child->loops < 0) child->loops = 1;  // a loop forever has no place on a timeline
  child->parent = this;
  duration_ = std::max(duration_, at + child->FullDuration());
  lastInsert_ = at;
  entries_.push_back({at, child, nullptr});
  return true;
}

bool SequenceNode::InsertCallback(double at, std::function<void()> callback) {
  if (!callback || !Editable("callback")) return false;
  at = std::max(0.0, at);
  duration_ = std::max(duration_, at);
  lastInsert_ = at;
  entries_.push_back({at, nullptr, std::move(callback)});
  return true;
}

bool SequenceNode::AppendInterval(double seconds) {
  if (!Editable("interval")) return false;
  lastInsert_ = duration_;
  duration_ += std::max(0.0, seconds);
  return true;
}

bool SequenceNode::PrependInterval(double seconds) {
  if (!Editable("interval")) return false;
  seconds = std::max(0.0, seconds);
  for (Entry& e : entries_) e.start += seconds;
  duration_ += seconds;
  lastInsert_ += seconds;
  return true;
}

double SequenceNode::TimelineAt(int loopIndex, double time) const {
  if (duration_ <= 0) return 0;
  if (ease.type == EaseType::Linear && !ease.curve) {
    // Exact, so that entries placed at round times start on the frame that reaches them.
    return loopType == LoopType::Yoyo && (loopIndex & 1) ? duration_ - time : time;
  }
  return duration_ * EasedFraction(loopIndex, time);
}

void SequenceNode::Render(int prevLoop, double prevTime, int loopIndex, double time, bool fire) {
  const double d = duration_;
  const double from = prevTime < 0 ? -1.0 : TimelineAt(prevLoop, prevTime);
  if (loopIndex <= prevLoop) {
    // Within a loop, or backwards (a holding sequence rewinding this one): the state depends
    // only on where the timeline ends up.
    Move(from, TimelineAt(loopIndex, time), fire);
    return;
  }
  Move(from, TimelineAt(prevLoop, d), fire);
  if (killed) return;
  int first = prevLoop + 1;
  if (loopIndex - first > kMaxLoopsPerStep) first = loopIndex - kMaxLoopsPerStep;
  for (int l = first; l <= loopIndex; ++l) {
    const double endOfLast = TimelineAt(l - 1, d);
    double start = TimelineAt(l, 0);
    if (start != endOfLast) {
      // A restart: put everything back silently, then play from before the start again.
      Move(endOfLast, start, false);
      if (killed) return;
      start = -1.0;
    }
    Move(start, l == loopIndex ? TimelineAt(l, time) : TimelineAt(l, d), fire);
    if (killed) return;
  }
}

void SequenceNode::Move(double from, double to, bool fire) {
  if (to >= from) {
    // Nothing is added once the sequence runs, so the entries stay put while callbacks run.
    for (size_t i = 0; i < entries_.size(); ++i) {
      Entry& e = entries_[i];
      if (e.callback) {
        if (fire && from < e.start && e.start <= to) {
          e.callback();
          if (killed) return;
        }
        continue;
      }
      TweenNode& c = *e.child;
      if (c.killed || e.start > to) continue;
      double local = std::clamp(to - e.start, 0.0, c.FullDuration());
      if (!c.applied || local != c.position) {
        c.Goto(local, fire);
        if (killed) return;
      }
    }
  } else {
    for (size_t i = entries_.size(); i-- > 0;) {
      Entry& e = entries_[i];
      if (e.callback) {
        if (fire && to <= e.start && e.start < from) {
          e.callback();
          if (killed) return;
        }
        continue;
      }
      TweenNode& c = *e.child;
      if (c.killed || !c.applied) continue;
      double local = std::clamp(to - e.start, 0.0, c.FullDuration());
      if (local != c.position) {
        c.Goto(local, fire);
        if (killed) return;
      }
    }
  }
}

void SequenceNode::OnKilled(bool fire) {
  for (Entry& e : entries_)
    if (e.child) e.child->Kill(fire);
}

void SequenceNode::Release() {
  TweenNode::Release();
  for (Entry& e : entries_) {
    if (e.child) e.child->Release();
    e.callback = nullptr;
  }
}

void SequenceNode::ForEachHeld(const std::function<void(TweenNode&)>& visit) {
  for (Entry& e : entries_)
    if (e.child) {
      visit(*e.child);
      e.child->ForEachHeld(visit);
    }
}

}  // namespace eng::tween_detail
