/*
 * Turns pointer, selection and interactable changes into one of five states and tints a target
 * graphic to match. The event handlers only set a flag and call EvaluateAndTransition, which asks
 * Evaluate for the state and calls DoStateTransition when that state is new. Update runs the same
 * check again, and OnEnable and OnDisable reset what it remembers.
 */
#include "engine/ui/selectable.h"

#include <typeinfo>

#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"

namespace eng::ui {

void Selectable::SetInteractable(bool on) {
  if (interactable_ == on) return;
  interactable_ = on;
  // Gives up the selection only if the event system still points at this object; another object's
  // selection is left alone.
  if (!on && hasSelection_)
    if (EventSystem* es = EventSystem::Find(engine()); es && es->currentSelected() == &gameObject())
      es->SetSelectedGameObject(nullptr);
  // While disabled nothing is tinted; OnEnable evaluates afresh and picks up the new flag.
  if (isActiveAndEnabled()) EvaluateAndTransition(false);
}

bool Selectable::IsInteractable() const {
  if (!interactable_) return false;
  // Every selectable asks this every frame, up its whole branch: an exact type test (the group
  // is final) costs a fraction of a cast through the widgets' several bases.
  for (const GameObject* o = &gameObject(); o; o = o->parent()) {
    for (auto& c : o->components()) {
      if (typeid(*c) != typeid(CanvasGroup)) continue;
      auto* g = static_cast<const CanvasGroup*>(c.get());
      if (!g->enabled()) continue;
      if (!g->interactable()) return false;
      // Ends the walk, so groups further up no longer count: under a non-interactable panel, an
      // interactable group with this flag still gives true.
      if (g->ignoreParentGroups()) return true;
    }
  }
  return true;
}

Graphic* Selectable::targetGraphic() const {
  // The search runs at most once, even when it finds nothing; a graphic added to the node later
  // has to be passed to SetTargetGraphic.
  if (!target_ && !targetResolved_) {
    target_ = gameObject().GetComponent<Graphic>();
    targetResolved_ = true;
  }
  return target_.get();
}

void Selectable::Select() {
  if (EventSystem* es = EventSystem::Find(engine())) es->SetSelectedGameObject(&gameObject());
}

Selectable::SelectionState Selectable::Evaluate() const {
  // The order of the tests is the priority: a selected widget that is held down shows Pressed, and
  // one that is not interactable shows Disabled whatever its flags say.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::EvaluateAndTransition(bool instant) {
  SelectionState s = Evaluate();
  // transitioned_ is false after OnEnable, which forces one transition even when the state equals
  // the stored one.
  if (s == state_ && transitioned_) return;
  state_ = s;
  transitioned_ = true;
  DoStateTransition(s, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  if (transition_ != Transition::ColorTint) return;
  Graphic* g = targetGraphic();
  if (!g) return;
  Color c;
  switch (state) {
    case SelectionState::Normal:
      c = colors_.normal;
      break;
    case SelectionState::Highlighted:
      c = colors_.highlighted;
      break;
    case SelectionState::Pressed:
      c = colors_.pressed;
      break;
    case SelectionState::Selected:
      c = colors_.selected;
      break;
    case SelectionState::Disabled:
      c = colors_.disabled;
      break;
  }
  g->CrossFadeColor(c * colors_.colorMultiplier, instant ? 0 : colors_.fadeDuration, true, true);
}

void Selectable::OnPointerDown(PointerEventData& e) {
  if (IsInteractable() && e.eventSystem) e.eventSystem->SetSelectedGameObject(&gameObject());
  // Set even when not interactable: Disabled hides it, but if the widget becomes interactable
  // during the press, the next Update shows Pressed.
  pointerDown_ = true;
  EvaluateAndTransition(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
  pointerDown_ = false;
  EvaluateAndTransition(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  EvaluateAndTransition(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  EvaluateAndTransition(false);
}

void Selectable::OnSelect(BaseEventData&) {
  hasSelection_ = true;
  EvaluateAndTransition(false);
}

void Selectable::OnDeselect(BaseEventData&) {
  hasSelection_ = false;
  EvaluateAndTransition(false);
}

void Selectable::OnEnable() {
  transitioned_ = false;
  EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
  // Drops the flags so that a press or hover from before does not show at the next enable.
  pointerInside_ = pointerDown_ = hasSelection_ = false;
  state_ = SelectionState::Normal;
  transitioned_ = true;
  // Goes to Normal directly, since Evaluate could still answer Disabled.
  DoStateTransition(SelectionState::Normal, true);
}

void Selectable::Update() {
  // Catches changes that reach no handler here, such as a canvas group above being switched.
  EvaluateAndTransition(false);
}

}  // namespace eng::ui
