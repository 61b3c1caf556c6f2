#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/walk_plan.h"

namespace eng::text {
class TextEngine;
}

namespace eng::ui {

class EventSystem;

// The root of a UI tree drawn over the screen. Its rectangle is the screen measured in canvas
// units: the reference resolution scaled to the screen, blending between matching its width (0)
// and its height (1) on a logarithmic scale. World space under it is screen pixels.
class Canvas : public Component {
 public:
  static constexpr Vec2 kReferenceResolution{1080, 2520};

  Vec2 referenceResolution() const { return reference_; }
  void SetReferenceResolution(Vec2 r) { reference_ = r; }
  float matchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float m) { match_ = Clamp01(m); }
  // Canvases draw in increasing order; hits go to the highest first.
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // The event system's screen, or the one set here when there is no event system.
  ScreenInfo screen() const;
  void SetScreen(const ScreenInfo& screen) { screen_ = screen; }
  float scaleFactor() const;
  // Size of the canvas in canvas units.
  Vec2 size() const;
  RectTransform& rectTransform() const { return *RectTransform::Of(gameObject()); }

  // Fits the root rectangle to the screen.
  void Refresh();
  // Fits the root and runs the layout of the whole tree (what the tree holds for the layout is
  // found again only after the tree changes shape).
  void ForceUpdateLayout();

  // What a walk of the tree meets (see WalkCanvas).
  WalkPlan& walkPlan() { return walk_; }

  EventSystem* eventSystem() const;
  text::TextEngine* textEngine() const;

  // The canvas whose tree holds `object`.
  static Canvas* Of(const GameObject& object);

  void Awake() override { Refresh(); }
  // Enabled canvases are listed with the engine: a frame draws and hit-tests them without
  // looking for them.
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec2 reference_ = kReferenceResolution;
  float match_ = 1;
  int sortingOrder_ = 0;
  ScreenInfo screen_;
  mutable Handle<EventSystem> eventSystem_;
  LayoutPlan layout_;
  WalkPlan walk_;
};

}  // namespace eng::ui
