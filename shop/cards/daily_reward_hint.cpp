/*
 * Shows and hides a hint bubble and runs its up-and-down movement. The movement is built at Start
 * and then played or paused with the bubble; the active flag carries a request made before the
 * movement exists.
 */
#include "shop/cards/daily_reward_hint.h"

#include "engine/core/engine.h"
#include "engine/ui/ui_tweens.h"

namespace brimble {

void DailyRewardHint::Activate(const std::string& text) {
  if (hintText) hintText->SetText(text);
  // Set before the object is switched on, so that MoveBackAndForth finds it true if Start has yet
  // to run and leaves the new movement unpaused.
  active_ = true;
  gameObject().SetActive(true);
  if (activeTween_) activeTween_.Play();
}

void DailyRewardHint::Deactivate() {
  gameObject().SetActive(false);
  active_ = false;
  if (activeTween_) activeTween_.Pause();
}

void DailyRewardHint::MoveBackAndForth() {
  eng::ui::RectTransform* rect = eng::ui::RectTransform::Of(gameObject());
  start_ = rect->position();
  end_ = {start_.x, start_.y + kRise, start_.z};
  const float half = movementAnimation.Duration / 2;
  eng::Sequence bob = engine().tweens().CreateSequence();
  // With a duration of 1.2 each leg takes 0.6: up by kRise, then back to the start, so a restart
  // causes no jump.
  bob.Append(eng::ui::DoMove(*rect, end_, half)).Append(eng::ui::DoMove(*rect, start_, half));
  bob.SetLoops(-1, eng::LoopType::Restart);
  bob.SetEase(movementAnimation.Ease);
  activeTween_ = bob;
  if (!active_) activeTween_.Pause();
}

void DailyRewardHint::OnDestroy() {
  if (activeTween_) activeTween_.Kill();
}

}  // namespace brimble
