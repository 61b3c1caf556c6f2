/*
 * Runs a popup's opening, closing and background taps. ClosePopup only turns the object inactive;
 * the work sits in OnShown and OnHidden, which run from OnEnable and OnDisable, so a popup
 * switched by SetActive from elsewhere behaves the same. The pointer handlers compare where a
 * press and its release landed and end in ClosePopup or Wobble.
 */
#include "foundation/ui/popups/popup_behaviour.h"

#include "engine/core/bind_alive.h"
#include "engine/core/engine.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/ui/popups/popup_sound.h"

namespace brimble {

using eng::ui::RectTransform;

void PopupBehaviour::ClosePopup() {
  gameObject().SetActive(false);
}

// Falls back to the first child, which is the box in popups built with ModalRoot and Box. Null
// when there is no child either.
RectTransform* PopupBehaviour::OpeningTarget() const {
  if (RectTransform* target = scaleTarget_.get()) return target;
  eng::GameObject* first = gameObject().GetChild(0);
  return first ? RectTransform::Of(*first) : nullptr;
}

void PopupBehaviour::OnShown() {
  if (RectTransform* target = OpeningTarget()) {
    // With both durations at their default of 0.1, the box goes from 0.1 to 1.1 and back to 1, and
    // OnFullyEnabled follows after 0.2 in all.
    target->SetLocalScale(0.1f);
    eng::Sequence opening = engine().tweens().CreateSequence();
    opening
        .Append(
            eng::ui::DoScale(*target, 1.1f, popInAnimation.Duration).SetEase(popInAnimation.Ease))
        .Append(
            eng::ui::DoScale(*target, 1.0f, settleAnimation.Duration).SetEase(settleAnimation.Ease))
        .AppendCallback(
            eng::BindAlive(this, [](PopupBehaviour* popup) { popup->OnFullyEnabled.Invoke(); }));
    // Tagged like its steps, so that closing kills the whole opening.
    opening.SetTarget(static_cast<eng::Component*>(target)).SetLink(target->AliveToken());
  } else {
    // Nothing to animate, so the listeners are told at once instead of never.
    OnFullyEnabled.Invoke();
  }
  PlayPopupSound(engine(), PopupSound::Popup);
}

void PopupBehaviour::OnHidden() {
  // Left where it got to: the next opening starts from 0.1 again.
  if (RectTransform* target = OpeningTarget()) eng::ui::KillTweens(*target);
}

void PopupBehaviour::OnPointerDown(eng::ui::PointerEventData& e) {
  clickedObject_ = e.pointerCurrentRaycast.gameObject;
}

void PopupBehaviour::OnPointerUp(eng::ui::PointerEventData& e) {
  eng::GameObject* self = &gameObject();
  // A press that begins on the background and ends over the box, or the reverse, does nothing.
  if (clickedObject_.get() != self || e.pointerCurrentRaycast.gameObject.get() != self) return;
  if (!needsAction_) {
    ClosePopup();
    return;
  }
  Wobble();
}

void PopupBehaviour::Wobble() {
  RectTransform* target = scaleTarget_ ? scaleTarget_.get() : RectTransform::Of(gameObject());
  const Animation& half = needActionAnimation;
  eng::Sequence wobble = engine().tweens().CreateSequence();
  wobble.Append(eng::ui::DoScale(*target, 1.1f, half.Duration).SetEase(half.Ease))
      .Append(eng::ui::DoScale(*target, 1.0f, half.Duration).SetEase(half.Ease));
  wobble.SetTarget(static_cast<eng::Component*>(target)).SetLink(target->AliveToken());
  PlayPopupSound(engine(), PopupSound::Error);
}

}  // namespace brimble
