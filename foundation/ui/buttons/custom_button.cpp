/*
 * Adds a press animation, a tap sound, repeat while held and back-key clicks to the engine's
 * button. A press goes to the base button, then to the pager above, and may then start the Hold
 * task, which releasing or disabling stops. Update polls the back key and invokes the click
 * listeners directly; `escapeClicked` links it to DoStateTransition, which skips one transition
 * while the flag is set. Awake and Start record the scale and padding from which the press effects
 * are computed.
 */
#include "foundation/ui/buttons/custom_button.h"

#include "engine/ui/event_system.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/services/audio/audio_clip_manager.h"
#include "foundation/ui/buttons/two_direction_scroll.h"

namespace brimble {

using eng::ui::Insets;
using eng::ui::PointerEventData;
using eng::ui::RectTransform;

void CustomButton::Awake() {
  originalScale = RectTransform::Of(gameObject())->localScale();
}

void CustomButton::Start() {
  scrollManager = gameObject().GetComponentInParent<TwoDirectionScroll>();
  if (eng::ui::Graphic* g = targetGraphic()) originalRaycastPadding = g->raycastPadding();
}

void CustomButton::PlayTap() {
  if (AudioClipManager* audio = AudioClipManager::Instance())
    audio->PlayAudio(AudioName::ButtonTap, false, false);
}

// An empty action is stored unwrapped, so the `if (onHold)` tests still see it as empty. PlaySound
// is read here, not at each repeat.
void CustomButton::SetOnHold(std::function<void()> action, HoldTriggerType type) {
  if (PlaySound && action) {
    onHold = [action = std::move(action)] {
      action();
      PlayTap();
    };
  } else {
    onHold = std::move(action);
  }
  holdTriggerType = type;
}

void CustomButton::SetOnHoldAndClick(std::function<void()> action, HoldTriggerType type) {
  SetOnHold(action, type);
  // The click gets the bare action, because OnPointerClick takes care of the click's own sound.
  onClick().AddListener(std::move(action));
}

void CustomButton::DoStateTransition(SelectionState state, bool instant) {
  if (escapeClicked) {
    escapeClicked = false;
    return;
  }
  Button::DoStateTransition(state, instant);
  if (transition() == Transition::None || state == previousState) return;
  RectTransform& rect = *RectTransform::Of(gameObject());
  eng::ui::Graphic* graphic = targetGraphic();
  if (previousState == SelectionState::Pressed) {
    activeTween.Kill();
    activeTween = eng::ui::DoScale(rect, originalScale, kScaleSeconds);
    if (graphic) {
      const Insets& o = originalRaycastPadding;
      // Padding shrinks the hit area: a left padding of 0 rests at 20 and returns to 0 while
      // pressed.
      float d = kRestingHitInset;
      graphic->SetRaycastPadding({o.left + d, o.bottom + d, o.right + d, o.top + d});
    }
  }
  if (state == SelectionState::Pressed) {
    activeTween.Kill();
    activeTween = eng::ui::DoScale(rect, originalScale * kPressedScale, kScaleSeconds);
    if (graphic) graphic->SetRaycastPadding(originalRaycastPadding);
  }
  previousState = state;
}

void CustomButton::OnPointerDown(PointerEventData& e) {
  Button::OnPointerDown(e);
  // The pager notes the touch's start here; without this call a drag would be ignored or measured
  // from an older touch.
  if (TwoDirectionScroll* pager = scrollManager.get()) pager->OnPointerDown(e);
  // A disabled stepper must not step while held.
  if (onHold && holdTriggerType == HoldTriggerType::SlowToFast && IsInteractable()) {
    // Ends an earlier repeat first, so that two never run at once.
    StopHolding();
    holding = StartTask(Hold());
  }
}

void CustomButton::OnPointerUp(PointerEventData& e) {
  Button::OnPointerUp(e);
  StopHolding();
}

void CustomButton::OnPointerClick(PointerEventData& e) {
  Button::OnPointerClick(e);
  if (transition() == Transition::ColorTint && PlaySound && IsInteractable()) PlayTap();
}

void CustomButton::OnDisable() {
  StopHolding();
  Button::OnDisable();
}

void CustomButton::StopHolding() {
  StopTask(holding);
  holding = {};
}

eng::Task CustomButton::Hold() {
  // With these constants the action runs about 0.8, 1.2, 1.3 and 1.4 seconds into the hold, and so
  // on.
  co_await eng::Seconds{kFirstRepeat};
  if (onHold) onHold();
  co_await eng::Seconds{kSecondRepeat};
  if (onHold) onHold();
  while (onHold) {
    co_await eng::Seconds{kRepeatStep};
    if (onHold) onHold();
  }
}

bool CustomButton::NothingCovers() {
  eng::ui::EventSystem* es = events.get();
  if (!es) return false;
  eng::GameObject* top = es->RaycastTop(RectTransform::Of(gameObject())->position().xy());
  // A child on top, such as a label, counts as the button itself.
  return top && (top == &gameObject() || top->IsChildOf(&gameObject()));
}

void CustomButton::Update() {
  Button::Update();
  if (!backButtonTriggersOnClick) return;
  if (!events) events = eng::ui::EventSystem::Find(engine());
  eng::ui::EventSystem* es = events.get();
  if (es && es->BackKeyDown() && NothingCovers()) {
    if (escapeClicked) return;
    escapeClicked = true;
    onClick().Invoke();
  } else {
    escapeClicked = false;
  }
}

}  // namespace brimble
