#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/tween/tween_node.h"

namespace eng::tween_detail {

// Tweens and callbacks placed on one timeline. Held tweens start when the timeline first
// reaches them; loops of the sequence replay the whole timeline.
class SequenceNode final : public TweenNode {
 public:
  double LoopDuration() const override { return duration_; }

  // Places `child` at `at` seconds (plus its own delay). Fails, with a warning in the log, for
  // a tween that has started, is dead, is held elsewhere, would hold this sequence, or when
  // this sequence has started or is itself held.
  bool Insert(double at, const std::shared_ptr<TweenNode>& child);
  bool InsertCallback(double at, std::function<void()> callback);
  bool AppendInterval(double seconds);
  bool PrependInterval(double seconds);
  double duration() const { return duration_; }
  double lastInsert() const { return lastInsert_; }

  void Release() override;
  void ForEachHeld(const std::function<void(TweenNode&)>& visit) override;

 protected:
  void Render(int prevLoop, double prevTime, int loopIndex, double time, bool fire) override;
  void OnKilled(bool fire) override;

 private:
  struct Entry {
    double start = 0;
    std::shared_ptr<TweenNode> child;  // or a callback
    std::function<void()> callback;
  };

  bool Editable(std::string_view what) const;
  // Timeline position of `time` within loop `loopIndex`, after yoyo and the sequence's ease.
  double TimelineAt(int loopIndex, double time) const;
  // Moves every entry from timeline position `from` to `to`; `from` below zero stands for
  // "before the start", so that callbacks at zero fire.
  void Move(double from, double to, bool fire);

  std::vector<Entry> entries_;
  double duration_ = 0;
  double lastInsert_ = 0;
};

}  // namespace eng::tween_detail
