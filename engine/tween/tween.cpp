/*
 * Turns calls on tween and sequence handles into reads and writes of the shared node that holds
 * the tween's state. The node pointer is tested before use, so a call on an empty handle does
 * nothing and a chain can go on. Many settings just store a field that the node reads when it next
 * runs, while completing, killing and placing on a timeline go through the node's own methods.
 */
#include "engine/tween/tween.h"

#include "engine/tween/sequence_node.h"

namespace eng {

bool Tween::Settable() const {
  return node_ && !node_->killed && !node_->parent;
}

Tween& Tween::SetDelay(float seconds) {
  // The comparison also turns a NaN into 0, and a delay is no longer taken once the tween has
  // started.
  if (Settable() && !node_->started) node_->delay = seconds > 0 ? seconds : 0;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (!Settable()) return *this;
  // A stored 0 would fail the `count > 0` test in TweenNode::Goto and loop without end.
  node_->loops = loops == 0 ? 1 : loops;
  node_->loopType = type;
  return *this;
}

Tween& Tween::SetEase(const Ease& ease) {
  if (node_ && !node_->killed) node_->ease = ease.IsSet() ? ease : node_->defaultEase;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (node_ && !node_->killed) node_->SetRelative(relative);
  return *this;
}

Tween& Tween::From() {
  if (node_ && !node_->killed && !node_->started) node_->MakeFrom();
  return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
  if (Settable()) node_->unscaled = unscaledTime;
  return *this;
}

Tween& Tween::SetTarget(const void* target) {
  if (node_) node_->SetTarget(target);
  return *this;
}

Tween& Tween::SetLink(std::weak_ptr<char> aliveToken) {
  if (node_ && !node_->killed) {
    node_->link = std::move(aliveToken);
    // A weak_ptr that was never set also reads as expired, so this flag tells an unlinked tween
    // from one whose object is gone.
    node_->linked = true;
  }
  return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
  if (node_ && !node_->killed) node_->onStart = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (node_ && !node_->killed) node_->onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (node_ && !node_->killed) node_->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
  if (node_ && !node_->killed) node_->onKill = std::move(callback);
  return *this;
}

void Tween::Complete() {
  if (!node_) return;
  auto keep = node_;  // callbacks may drop the last other handle
  keep->Complete();
}

void Tween::Kill(bool complete) {
  if (!node_) return;
  auto keep = node_;
  // The node's Complete returns at once when it has a parent, so a held tween is killed even if
  // completion was asked for.
  if (complete && !keep->parent)
    keep->Complete();
  else
    keep->Kill(true);
}

void Tween::Pause() {
  if (Settable()) node_->paused = true;
}

void Tween::Play() {
  if (Settable()) node_->paused = false;
}

bool Tween::IsActive() const {
  return node_ && !node_->killed;
}
bool Tween::IsPlaying() const {
  return IsActive() && !node_->paused;
}
bool Tween::IsComplete() const {
  return node_ && node_->complete;
}
bool Tween::IsDone() const {
  return !node_ || node_->killed || node_->complete;
}

float Tween::Duration(bool includeLoops) const {
  if (!node_) return 0;
  double d = includeLoops ? node_->FullDuration() : node_->LoopDuration();
  return static_cast<float>(d);
}

float Tween::Elapsed(bool includeLoops) const {
  if (!node_) return 0;
  return static_cast<float>(includeLoops ? node_->position : node_->loopTime);
}

int Tween::CompletedLoops() const {
  if (!node_ || !node_->applied) return 0;
  // `loop` is a zero-based index: during the third loop it is 2 and two are done, and at the end
  // of three it is still 2, hence the added one.
  return node_->complete ? node_->loop + 1 : node_->loop;
}

const void* Tween::target() const {
  return node_ ? node_->target : nullptr;
}

Sequence::Sequence(std::shared_ptr<tween_detail::SequenceNode> node) : Tween(std::move(node)) {}

tween_detail::SequenceNode* Sequence::sequence() const {
  // The cast relies on the constructor accepting only a SequenceNode; an empty handle gives null,
  // so callers test `node_` first.
  return static_cast<tween_detail::SequenceNode*>(node_.get());
}

Sequence& Sequence::Append(const Tween& tween) {
  if (node_ && tween.node_) sequence()->Insert(sequence()->duration(), tween.node_);
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  // With tweens of 1 s and 2 s appended, a joined one starts at 1 s beside the second, where
  // Append would put it at 3 s.
  if (node_ && tween.node_) sequence()->Insert(sequence()->lastInsert(), tween.node_);
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
  if (node_ && tween.node_) sequence()->Insert(atSeconds, tween.node_);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (node_) sequence()->AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (node_) sequence()->PrependInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (node_) sequence()->InsertCallback(sequence()->duration(), std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
  if (node_) sequence()->InsertCallback(atSeconds, std::move(callback));
  return *this;
}

}  // namespace eng
