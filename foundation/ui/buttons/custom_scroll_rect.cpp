/*
 * Routes a list's presses and drags to the pager above it, which calls back into Drag when it
 * decides that the list should scroll. Without a pager the base class handles the drag directly.
 */
#include "foundation/ui/buttons/custom_scroll_rect.h"

#include "engine/core/game_object.h"
#include "foundation/ui/buttons/two_direction_scroll.h"

namespace brimble {

using eng::ui::PointerEventData;

void CustomScrollRect::Start() {
  eng::GameObject* parent = gameObject().parent();
  scrollManager = parent ? parent->GetComponentInParent<TwoDirectionScroll>() : nullptr;
}

void CustomScrollRect::OnPointerDown(PointerEventData& e) {
  if (TwoDirectionScroll* pager = scrollManager.get()) pager->OnPointerDown(e);
}

void CustomScrollRect::OnBeginDrag(PointerEventData& e) {
  TwoDirectionScroll* pager = scrollManager.get();
  if (!pager) {
    ScrollRect::OnBeginDrag(e);
    return;
  }
  // Must be set before the pager's OnBeginDrag, which picks vertical scrolling only when a list is
  // registered.
  pager->clickedScrollRect = this;
  pager->OnBeginDrag(e);
}

void CustomScrollRect::OnDrag(PointerEventData& e) {
  if (TwoDirectionScroll* pager = scrollManager.get())
    pager->OnDrag(e);
  else
    ScrollRect::OnDrag(e);
}

void CustomScrollRect::OnEndDrag(PointerEventData& e) {
  ScrollRect::OnEndDrag(e);
  dragging_ = false;
  TwoDirectionScroll* pager = scrollManager.get();
  if (!pager) return;
  pager->OnEndDrag(e);
  // Cleared only after the pager has finished, and only if no other list has registered itself
  // meanwhile.
  if (pager->clickedScrollRect.get() == this) pager->clickedScrollRect.reset();
}

void CustomScrollRect::Drag(PointerEventData& e) {
  if (!dragging_) {
    ScrollRect::OnBeginDrag(e);
    dragging_ = true;
    return;
  }
  ScrollRect::OnDrag(e);
}

}  // namespace brimble
