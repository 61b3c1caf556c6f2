#pragma once
#include "engine/core/component.h"

namespace eng::ui {

// Alpha, interactivity and hit blocking for everything under a node. Nested groups multiply
// (alpha) and combine (the flags), unless a group ignores its parents.
class CanvasGroup final : public Component {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = a < 0 ? 0 : (a > 1 ? 1 : a); }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

// Clips the graphics of its node and everything under it to its rectangle (on screen, the
// rectangle's bounding box), for drawing and for hits.
class RectMask : public Component {};

}  // namespace eng::ui
