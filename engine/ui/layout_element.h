/*
 * Stores sizes set from outside and offers them to the layout queries, along with a priority and a
 * flag that takes the node out of its parent group's arrangement. The setters just store, so a new
 * value shows at the next layout run.
 */
#pragma once
#include "engine/ui/layout.h"

namespace eng::ui {

// Sizes set by hand for a node under a layout group; -1 leaves a size to the other elements.
class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
 public:
  float minWidth() const override { return minWidth_; }
  float preferredWidth() const override { return preferredWidth_; }
  float flexibleWidth() const override { return flexibleWidth_; }
  float minHeight() const override { return minHeight_; }
  float preferredHeight() const override { return preferredHeight_; }
  float flexibleHeight() const override { return flexibleHeight_; }
  int layoutPriority() const override { return priority_; }
  bool ignoreLayout() const override { return ignore_; }

  void SetMinWidth(float v) { minWidth_ = v; }
  void SetPreferredWidth(float v) { preferredWidth_ = v; }
  void SetFlexibleWidth(float v) { flexibleWidth_ = v; }
  void SetMinHeight(float v) { minHeight_ = v; }
  void SetPreferredHeight(float v) { preferredHeight_ = v; }
  void SetFlexibleHeight(float v) { flexibleHeight_ = v; }
  void SetLayoutPriority(int p) { priority_ = p; }
  void SetIgnoreLayout(bool v) { ignore_ = v; }

 private:
  float minWidth_ = -1, preferredWidth_ = -1, flexibleWidth_ = -1;
  float minHeight_ = -1, preferredHeight_ = -1, flexibleHeight_ = -1;
  // One above the interface's default of 0, so a size set here replaces that of a layout group on
  // the same node, even when it is smaller.
  int priority_ = 1;
  bool ignore_ = false;
};

}  // namespace eng::ui
