/*
 * Passes a pointer click on to the listeners while enabled and interactable.
 */
#include "engine/ui/button.h"

namespace eng::ui {

void Button::OnPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick_.Invoke();
}

}  // namespace eng::ui
