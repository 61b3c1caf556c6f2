#pragma once
#include "engine/core/handle.h"
#include "engine/ui/event_data.h"
#include "engine/ui/graphic.h"

namespace eng::ui {

// Base of the interactive widgets: the interactable flag (together with the canvas groups
// above), the selection state from pointer and selection events, and the colour-tint
// transition of a target graphic.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class Transition { None, ColorTint };
  enum class SelectionState {
    Normal = 0,
    Highlighted = 1,
    Pressed = 2,
    Selected = 3,
    Disabled = 4
  };
  struct ColorBlock {
    Color normal{1, 1, 1, 1};
    Color highlighted{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1};
    Color pressed{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};
    Color selected{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1};
    Color disabled{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
  };

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  // The own flag and every canvas group above.
  bool IsInteractable() const;

  Transition transition() const { return transition_; }
  void SetTransition(Transition t) { transition_ = t; }
  const ColorBlock& colors() const { return colors_; }
  void SetColors(const ColorBlock& c) { colors_ = c; }
  // The graphic the transition tints; by default the graphic on the same node.
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* g) { target_ = g; }

  SelectionState currentSelectionState() const { return state_; }
  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }
  bool hasSelection() const { return hasSelection_; }
  void Select();

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnSelect(BaseEventData& e) override;
  void OnDeselect(BaseEventData& e) override;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 protected:
  // Called whenever the selection state changes (instant: no fade).
  virtual void DoStateTransition(SelectionState state, bool instant);
  void EvaluateAndTransition(bool instant);

 private:
  SelectionState Evaluate() const;

  bool interactable_ = true;
  Transition transition_ = Transition::ColorTint;
  ColorBlock colors_;
  mutable Handle<Graphic> target_;
  mutable bool targetResolved_ = false;
  SelectionState state_ = SelectionState::Normal;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  bool hasSelection_ = false;
  bool transitioned_ = false;
};

}  // namespace eng::ui
