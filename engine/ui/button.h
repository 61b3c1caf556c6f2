#pragma once
#include "engine/ui/event.h"
#include "engine/ui/selectable.h"

namespace eng::ui {

// Raises onClick when a press is released over it while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<>& onClick() { return onClick_; }
  void OnPointerClick(PointerEventData& e) override;

 private:
  Event<> onClick_;
};

}  // namespace eng::ui
