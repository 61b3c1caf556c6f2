#include "engine/tween/tween_manager.h"

#include <algorithm>

#include "engine/tween/sequence_node.h"

namespace eng {

TweenManager::TweenManager() = default;

TweenManager::~TweenManager() {
  for (auto& t : tweens_) {
    t->Kill(false);
    t->Release();
  }
}

Tween TweenManager::Add(std::shared_ptr<tween_detail::TweenNode> node) {
  node->defaultEase = defaultEase_;
  node->index = &targets_;
  tweens_.push_back(node);
  return Tween(std::move(node));
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
  if (updating_) return;
  updating_ = true;
  // Tweens made during the loop are appended and wait for the next update.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count && i < tweens_.size(); ++i) {
    // Callbacks may append (moving the vector) but nothing leaves it before Compact.
    tween_detail::TweenNode* t = tweens_[i].get();
    if (t->killed || t->parent) continue;
    t->Advance(t->unscaled ? unscaledDeltaTime : deltaTime);
  }
  updating_ = false;
  Compact();
}

void TweenManager::Compact() {
  std::erase_if(tweens_, [](const std::shared_ptr<tween_detail::TweenNode>& t) {
    if (t->parent) return true;  // its sequence runs it now
    if (!t->killed) return false;
    t->Release();
    return true;
  });
}

// Dead tweens are released only after an update's loop or in the destructor: a kill may come
// from inside a callback of the very tween it kills.
void TweenManager::KillAll() {
  for (auto& t : tweens_) t->Kill(false);
}

Tween TweenManager::Rotate(Getter<float> getter, Setter<float> setter, float endAngle,
                           float duration, RotateMode mode) {
  using tween_detail::EndMode;
  EndMode m = mode == RotateMode::Fast  ? EndMode::ShortestAngle
              : mode == RotateMode::Add ? EndMode::Relative
                                        : EndMode::Absolute;
  return MakeValue<float>(std::move(getter), std::move(setter), endAngle, duration, m);
}

Tween TweenManager::Rotate(Getter<Vec3> getter, Setter<Vec3> setter, Vec3 endAngles, float duration,
                           RotateMode mode) {
  using tween_detail::EndMode;
  EndMode m = mode == RotateMode::Fast  ? EndMode::ShortestAngle
              : mode == RotateMode::Add ? EndMode::Relative
                                        : EndMode::Absolute;
  return MakeValue<Vec3>(std::move(getter), std::move(setter), endAngles, duration, m);
}

Tween TweenManager::Shake(Getter<float> getter, Setter<float> setter, float duration,
                          ShakeSettings<float> settings, Random* random) {
  return MakeShake<float>(std::move(getter), std::move(setter), duration, settings, random);
}

Tween TweenManager::Shake(Getter<Vec2> getter, Setter<Vec2> setter, float duration,
                          ShakeSettings<Vec2> settings, Random* random) {
  return MakeShake<Vec2>(std::move(getter), std::move(setter), duration, settings, random);
}

Tween TweenManager::Shake(Getter<Vec3> getter, Setter<Vec3> setter, float duration,
                          ShakeSettings<Vec3> settings, Random* random) {
  return MakeShake<Vec3>(std::move(getter), std::move(setter), duration, settings, random);
}

Sequence TweenManager::CreateSequence() {
  auto node = Make<tween_detail::SequenceNode>();
  node->defaultEase = defaultEase_;
  node->ease = EaseType::Linear;
  node->index = &targets_;
  tweens_.push_back(node);
  return Sequence(std::move(node));
}

int TweenManager::Kill(const void* target, bool complete) {
  if (!target) return 0;
  // A copy: killing takes tweens out of the index and callbacks may add some. Every live tween
  // is owned by tweens_ or by a live sequence in it, neither of which lets go before Compact.
  std::vector<tween_detail::TweenNode*> hits = targets_.Find(target);
  // Top-level ones first: a sequence killed takes what it holds along, as one.
  std::stable_partition(hits.begin(), hits.end(), [](auto* t) { return !t->parent; });
  int stopped = 0;
  for (tween_detail::TweenNode* t : hits) {
    if (t->killed || t->target != target) continue;
    if (complete && !t->parent)
      t->Complete();
    else
      t->Kill(true);
    ++stopped;
  }
  return stopped;
}

void TweenManager::SetDefaultEase(const Ease& ease) {
  defaultEase_ = ease.IsSet() ? ease : Ease(EaseType::OutQuad);
}

int TweenManager::ActiveCount() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                        [](const auto& t) { return !t->killed && !t->parent; }));
}

}  // namespace eng
