/*
 * Mirrors the arrows by the sign of their x scale, highlights the seat in turn, and runs the
 * banner as a task started on each enable.
 */
#include "match/engine/turn_indicators.h"

#include "engine/ui/ui_tweens.h"
#include "match/engine/player.h"

namespace brimble {

void TurnDirectionIndicator::UpdateTurnDirection(TurnDirection direction, bool noAnimation) {
  eng::ui::RectTransform* r = arrows.get();
  bool changed = direction != direction_;
  direction_ = direction;
  if (!r) return;
  float x = direction == TurnDirection::counterClockwise ? -1.0f : 1.0f;
  eng::ui::KillTweens(*r);
  if (noAnimation || !changed) {
    r->SetLocalScale(eng::ui::Vec3{x, 1, 1});
    return;
  }
  // A change starts from the full opposite scale, such as 1 before going to -1, wherever a killed
  // tween had left the arrows.
  r->SetLocalScale(eng::ui::Vec3{-x, 1, 1});
  eng::ui::DoScale(*r, eng::ui::Vec3{x, 1, 1}, 0.4f).SetEase(eng::EaseType::OutBack);
}

void TurnDirectionIndicator::TurnUpdated(int visualSeat) {
  for (const eng::Handle<Player>& handle : players)
    if (Player* seat = handle.get(); seat && seat->VisualSeat == visualSeat) seat->DoHighlight();
}

void YourTurnBanner::OnEnable() {
  StartTask(Run());
}

eng::Task YourTurnBanner::Run() {
  eng::ui::RectTransform& r = *eng::ui::RectTransform::Of(gameObject());
  r.SetLocalScale(0.6f);
  eng::Tween pop = eng::ui::DoScale(r, 1.0f, 0.3f).SetEase(eng::EaseType::OutBack);
  // The hold starts once the pop has ended, so by default the banner stays about 0.3 + 1.4 = 1.7
  // seconds.
  co_await pop;
  co_await eng::Seconds{holdSeconds};
  gameObject().SetActive(false);
}

}  // namespace brimble
