#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/event.h"
#include "engine/ui/event_data.h"
#include "engine/ui/rect_transform.h"
#include "foundation/model/animation.h"

namespace brimble {

// Base of every modal popup. A popup is open exactly while its object is active: each opening
// pops its box in from 0.1 and plays the popup sound. A tap on the popup's own background (the
// press and the release both on the popup's object, not on anything inside it) closes it, or,
// when it needs an answer, wobbles it with the error sound instead. Drags that begin on the
// popup stop here, so they never move a scroll view or pager behind it.
class PopupBehaviour : public eng::Component,
                       public eng::ui::IPointerDownHandler,
                       public eng::ui::IPointerUpHandler,
                       public eng::ui::IBeginDragHandler,
                       public eng::ui::IEndDragHandler,
                       public eng::ui::IDragHandler {
 public:
  // The opening: up to 1.1, then down to 1.
  Animation popInAnimation{0.1f, {}};
  Animation settleAnimation{0.1f, {}};
  // Each half of the refusal wobble: up to 1.1, then back to 1.
  Animation needActionAnimation{0.2f, {}};

  // Raised when the opening animation ends.
  eng::ui::Event<> OnFullyEnabled;

  bool NeedsAction() const { return needsAction_; }
  void SetNeedsAction(bool needsAction) { needsAction_ = needsAction; }
  // What the opening and the wobble scale; unset, the opening scales the first child and the
  // wobble the popup itself.
  eng::ui::RectTransform* ScaleTarget() const { return scaleTarget_.get(); }
  void SetScaleTarget(eng::ui::RectTransform* target) { scaleTarget_ = target; }

  void ClosePopup();

  void OnPointerDown(eng::ui::PointerEventData& e) override;
  void OnPointerUp(eng::ui::PointerEventData& e) override;
  void OnBeginDrag(eng::ui::PointerEventData&) override {}
  void OnEndDrag(eng::ui::PointerEventData&) override {}
  void OnDrag(eng::ui::PointerEventData&) override {}

  void OnEnable() final { OnShown(); }
  void OnDisable() final { OnHidden(); }

 protected:
  // Every time the popup becomes active or inactive. Overrides run the base too.
  virtual void OnShown();
  virtual void OnHidden();

 private:
  eng::ui::RectTransform* OpeningTarget() const;
  void Wobble();

  bool needsAction_ = false;
  eng::Handle<eng::ui::RectTransform> scaleTarget_;
  // What the pointer hit when the last press on the popup began.
  eng::Handle<eng::GameObject> clickedObject_;
};

}  // namespace brimble
