#include "foundation/ui/popups/popup_with_interactable_background.h"

#include "engine/core/engine.h"

namespace brimble {

void PopupWithInteractableBackground::OnPointerDown(eng::ui::PointerEventData&) {
  thisObjectIsTouched_ = true;
}

void PopupWithInteractableBackground::OnShown() {
  shownFrame_ = time().frameCount();
}

void PopupWithInteractableBackground::OnHidden() {
  isTouching_ = false;
  thisObjectIsTouched_ = false;
}

void PopupWithInteractableBackground::CheckOutsideTouch() {
  if (!events_) events_ = eng::ui::EventSystem::Find(engine());
  eng::ui::EventSystem* events = events_.get();
  if (!events) return;
  if (events->IsScreenTouched()) {
    // A tap that ended before the first frame the popup saw is the one that opened it.
    if (events->touchCount() == 0 && time().frameCount() <= shownFrame_ + 1) return;
    isTouching_ = true;
    return;
  }
  if (!isTouching_) return;
  isTouching_ = false;
  if (!thisObjectIsTouched_) {
    gameObject().SetActive(false);
    return;
  }
  thisObjectIsTouched_ = false;
}

}  // namespace brimble
