/*
 * Turns the ring of arrows when play changes direction and pulses the arrow and player whose turn
 * it is. UpdateTurnDirection either snaps the arrows or starts the Reverse task, which runs its
 * stages one after another by awaiting tweens. Each arrow's own direction decides which player it
 * faces, so TurnUpdated finds its target through the direction last set. A separate endless task
 * moves a light along groups of small objects.
 */
#include "match/fx/reverse_animation.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_tweens.h"
#include "match/engine/hierarchy_position.h"
#include "match/engine/player.h"
#include "match/fx/fx_kit.h"

namespace brimble {

using eng::ui::RectTransform;

Player* ReverseArrow::player() const {
  return direction == TurnDirection::counterClockwise ? counterClockwisePlayer.get()
                                                      : clockwisePlayer.get();
}

int ReverseArrow::VisualSeat() const {
  // An arrow facing nobody gives -1.
  Player* p = player();
  return p ? p->VisualSeat : -1;
}

eng::Tween ReverseArrow::Reverse(TurnDirection to, const Animation& record, bool noAnimation) {
  if (direction == to) return {};
  // Set before the tween starts, so player() answers for the new direction at once and a repeated
  // call does not restart the turn.
  direction = to;
  eng::ui::Vec3 angles =
      to == TurnDirection::counterClockwise ? counterClockwiseRotation : clockwiseRotation;
  eng::ui::KillTweens(Rect());
  if (noAnimation) {
    // Snapping sets all three angles, while the tween below moves z alone.
    Rect().SetEulerAngles(angles);
    return {};
  }
  eng::Tween turn = eng::ui::DoRotateZ(Rect(), angles.z, record.Duration);
  return fx::WithEase(turn, record);
}

void ReverseAnimation::Awake() {
  backgroundImage_ = eng::Handle<eng::ui::Image>(gameObject().GetComponent<eng::ui::Image>());
}

std::vector<ReverseArrow*> ReverseAnimation::Arrows() const {
  std::vector<ReverseArrow*> out;
  for (const auto& a : arrows)
    if (ReverseArrow* arrow = a.get()) out.push_back(arrow);
  return out;
}

void ReverseAnimation::UpdateTurnDirection(TurnDirection turnDirection, bool noAnimation) {
  // An inactive component cannot play the staged reversal, so the arrows are snapped directly and
  // the sibling order is left alone.
  if (!isActiveAndEnabled()) {
    for (ReverseArrow* a : Arrows()) a->Reverse(turnDirection, reverseAnimation, true);
    return;
  }
  StartTask(Reverse(turnDirection, noAnimation));
}

// The record is taken by value so that the task keeps its own copy while suspended.
eng::Task ReverseAnimation::ScaleArrows(float to, Animation record) {
  eng::Tween last;
  for (ReverseArrow* a : Arrows()) {
    last = eng::ui::DoScale(a->Rect(), to, record.Duration);
    fx::WithEase(last, record);
  }
  if (last) {
    // The tweens start together with the same duration, so waiting for the last one covers them
    // all.
    co_await last;
  } else {
    co_await eng::NextFrame{};
  }
}

eng::Task ReverseAnimation::Reverse(TurnDirection to, bool noAnimation) {
  eng::GameObject& self = gameObject();
  // A position already stored is kept; otherwise an overlapping run would record the temporary
  // last place as the original one.
  if (!HasHierarchyPosition(self)) StoreHierarchyPosition(self);
  self.SetAsLastSibling();
  if (noAnimation) {
    for (ReverseArrow* a : Arrows()) a->Reverse(to, reverseAnimation, true);
    RestoreSiblingIndex(self);
    co_return;
  }
  if (eng::ui::Image* bg = backgroundImage_.get()) {
    bg->SetAlpha(0);
    eng::Tween in = eng::ui::DoFade(*bg, 0.4f, backgroundAppearAnimation.Duration);
    fx::WithEase(in, backgroundAppearAnimation);
  }
  co_await ScaleArrows(2, scaleUpAnimation);
  eng::Tween last;
  for (ReverseArrow* a : Arrows())
    if (eng::Tween t = a->Reverse(to, reverseAnimation, false)) last = t;
  if (last) {
    co_await last;
  } else {
    co_await eng::NextFrame{};
  }
  // Two bounces between scale 3 and 2 take 4 x 0.15 = 0.6 seconds with the default records.
  for (int i = 0; i < 2; ++i) {
    co_await ScaleArrows(3, bounceUpAnimation);
    co_await ScaleArrows(2, bounceDownAnimation);
  }
  co_await ScaleArrows(1, scaleDownAnimation);
  if (eng::ui::Image* bg = backgroundImage_.get()) {
    bg->SetAlpha(0.4f);
    eng::Tween out = eng::ui::DoFade(*bg, 0, backgroundAppearAnimation.Duration);
    fx::WithEase(out, backgroundAppearAnimation);
  }
  // Waits out the fade plus 0.1 seconds, so the ring drops back in the sibling order after the
  // background is gone.
  co_await eng::Seconds{backgroundAppearAnimation.Duration + 0.1};
  if (HasHierarchyPosition(self)) RestoreSiblingIndex(self);
}

void ReverseAnimation::TurnUpdated(int visualSeat) {
  if (eng::ui::Image* bg = backgroundImage_.get()) eng::ui::KillTweens(*bg);
  // Players are sent back to their original scale first, so that the enlargement below, started
  // later, is the one that lasts for the current seat.
  for (ReverseArrow* a : Arrows())
    if (Player* p = a->player()) eng::ui::DoScale(p->Rect(), p->OriginalScale, 0.4f);
  for (ReverseArrow* a : Arrows()) {
    Player* p = a->player();
    if (!p || p->VisualSeat != visualSeat) continue;
    eng::Handle<ReverseArrow> arrow(a);
    // The arrow grows to 2.5 and shrinks back to 1, 1.6 seconds in all, while the player stays at
    // 1.1 times its scale until a later turn update.
    eng::ui::DoScale(a->Rect(), 2.5f, 0.8f).SetEase(eng::EaseType::OutCubic).OnComplete([arrow] {
      if (ReverseArrow* r = arrow.get())
        eng::ui::DoScale(r->Rect(), 1.0f, 0.8f).SetEase(eng::EaseType::InCubic);
    });
    eng::ui::DoScale(p->Rect(), p->OriginalScale * 1.1f, 0.8f);
    p->DoHighlight();
  }
}

void TurnDirectionAnimation::Start() {
  StartTask(Chase());
}

eng::Task TurnDirectionAnimation::Chase() {
  // The index runs 0, 1, 2, 0, so with the default delay of 0.25 a full round takes 0.75 seconds.
  for (int index = 0;; index = (index + 1) % 3) {
    for (const auto& group : groups)
      for (size_t k = 0; k < group.size(); ++k)
        if (eng::GameObject* o = group[k].get()) o->SetActive(static_cast<int>(k) == index);
    co_await eng::Seconds{delay};
  }
}

}  // namespace brimble
