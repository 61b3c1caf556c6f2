#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/event_data.h"
#include "engine/ui/event_system.h"

namespace brimble {

// A lighter popup that closes when a touch ends anywhere outside it. A touch that began on the
// popup, or on a part of it without a press handler of its own, keeps it open.
class PopupWithInteractableBackground : public eng::Component, public eng::ui::IPointerDownHandler {
 public:
  void OnPointerDown(eng::ui::PointerEventData& e) override;

  // For scene bindings: a touch is in progress, and it is over.
  void StartTouching() { isTouching_ = true; }
  void TouchEnded() { isTouching_ = false; }

  bool isTouching() const { return isTouching_; }
  bool thisObjectIsTouched() const { return thisObjectIsTouched_; }

  void OnEnable() final { OnShown(); }
  void OnDisable() final { OnHidden(); }
  void Update() override { CheckOutsideTouch(); }

 protected:
  virtual void OnShown();
  virtual void OnHidden();

 private:
  void CheckOutsideTouch();

  bool isTouching_ = false;
  bool thisObjectIsTouched_ = false;
  int64_t shownFrame_ = -1;
  eng::Handle<eng::ui::EventSystem> events_;
};

}  // namespace brimble
