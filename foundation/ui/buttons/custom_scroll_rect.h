#pragma once
#include "engine/core/handle.h"
#include "engine/ui/scroll_rect.h"

namespace brimble {

class TwoDirectionScroll;

// A vertical list inside the main menu's pages. It hands its presses and drags to the pager,
// which decides per drag whether the list scrolls (and then drags it through Drag) or the page
// turns. Outside a pager it scrolls as any list.
class CustomScrollRect : public eng::ui::ScrollRect, public eng::ui::IPointerDownHandler {
 public:
  eng::Handle<TwoDirectionScroll> scrollManager;  // the pager above, found at start

  // A drag step on the pager's behalf: the first one begins the list's own drag without moving
  // it, later ones move it.
  void Drag(eng::ui::PointerEventData& e);

  void OnPointerDown(eng::ui::PointerEventData& e) override;
  void OnBeginDrag(eng::ui::PointerEventData& e) override;
  void OnDrag(eng::ui::PointerEventData& e) override;
  void OnEndDrag(eng::ui::PointerEventData& e) override;
  void Start() override;

 private:
  bool dragging_ = false;  // the pager has begun this list's own drag
};

}  // namespace brimble
