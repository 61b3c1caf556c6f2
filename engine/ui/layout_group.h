/*
 * Declares the groups that arrange children in rows, columns or grids, and a fitter that sizes its
 * own node. A group is a layout element as well as a controller: its input passes sum up the
 * children and store totals, which its size getters report to a parent group or to a fitter on the
 * same node. Its set passes then place the children. Rows and columns share one implementation and
 * differ in the direction flag they pass.
 */
#pragma once
#include <vector>

#include "engine/ui/layout.h"

namespace eng::ui {

// Where children sit in the space left over: rows upper, middle, lower; columns left, centre,
// right.
enum class TextAnchor {
  // The order matters: alignment is computed from the value, the column by % 3 and the row by / 3.
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// Base of the layout groups: padding, alignment, the children it arranges and the sizes it
// reports for itself.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
 public:
  RectOffset padding() const { return padding_; }
  void SetPadding(RectOffset p) { padding_ = p; }
  TextAnchor childAlignment() const { return alignment_; }
  void SetChildAlignment(TextAnchor a) { alignment_ = a; }

  void CalculateLayoutInputHorizontal() override;
  // These getters return what the latest input passes stored, so they are stale until a layout
  // runs after a change.
  float minWidth() const override { return totalMin_[0]; }
  float preferredWidth() const override { return totalPreferred_[0]; }
  float flexibleWidth() const override { return totalFlexible_[0]; }
  float minHeight() const override { return totalMin_[1]; }
  float preferredHeight() const override { return totalPreferred_[1]; }
  float flexibleHeight() const override { return totalFlexible_[1]; }

  // Holds the children found by the latest horizontal input pass, in tree order.
  const std::vector<RectTransform*>& rectChildren() const { return children_; }

 protected:
  // The result is dereferenced unchecked, so a group belongs on an object that has a
  // RectTransform.
  RectTransform& rectTransform() { return *RectTransform::Of(gameObject()); }
  void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
  float GetAlignmentOnAxis(int axis) const;
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding);
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos);
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
  float totalMin(int axis) const { return totalMin_[axis]; }
  float totalPreferred(int axis) const { return totalPreferred_[axis]; }
  float totalFlexible(int axis) const { return totalFlexible_[axis]; }

 private:
  RectOffset padding_;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  // Borrowed pointers, gathered again for each layout run and not meant to be kept between runs.
  std::vector<RectTransform*> children_;
  // Index 0 holds the width and index 1 the height, in these three arrays.
  float totalMin_[2] = {0, 0};
  float totalPreferred_[2] = {0, 0};
  float totalFlexible_[2] = {0, 0};
};

// Children in one row or column, with spacing; optionally sized by the group.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  // Added between neighbouring children; a negative value makes them overlap.
  void SetSpacing(float s) { spacing_ = s; }
  bool childControlWidth() const { return controlWidth_; }
  bool childControlHeight() const { return controlHeight_; }
  // With control off on an axis the group just positions the child there and leaves its size
  // alone.
  void SetChildControlSize(bool width, bool height) {
    controlWidth_ = width;
    controlHeight_ = height;
  }
  bool childForceExpandWidth() const { return expandWidth_; }
  bool childForceExpandHeight() const { return expandHeight_; }
  void SetChildForceExpand(bool width, bool height) {
    expandWidth_ = width;
    expandHeight_ = height;
  }
  bool reverseArrangement() const { return reverse_; }
  void SetReverseArrangement(bool r) { reverse_ = r; }

 protected:
  // The axis is the one being measured or placed, while isVertical tells how the group stacks;
  // comparing the two decides between summing and taking the largest.
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  void GetChildSizes(RectTransform& child, int axis, bool control, bool expand, float& min,
                     float& preferred, float& flexible) const;

  float spacing_ = 0;
  // With control and expansion both on by default, children are stretched to share the group's
  // spare space.
  bool controlWidth_ = true, controlHeight_ = true;
  bool expandWidth_ = true, expandHeight_ = true;
  bool reverse_ = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  // The children must be gathered before their widths are added up; the vertical pass uses the
  // same list.
  void CalculateLayoutInputHorizontal() override {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
  }
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

// Stacks children downwards: widths take the largest child and heights add up, the reverse of the
// horizontal group.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
  }
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

// Children in a grid of equal cells.
class GridLayoutGroup : public LayoutGroup {
 public:
  // The order is used in arithmetic: value % 2 is 1 for the right-hand corners and value / 2 is 1
  // for the lower ones.
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  // Horizontal fills a row before starting the next; Vertical fills a column first.
  enum class StartAxis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vec2 cellSize() const { return cellSize_; }
  void SetCellSize(Vec2 s) { cellSize_ = s; }
  Vec2 spacing() const { return spacing_; }
  void SetSpacing(Vec2 s) { spacing_ = s; }
  Corner startCorner() const { return corner_; }
  void SetStartCorner(Corner c) { corner_ = c; }
  StartAxis startAxis() const { return startAxis_; }
  void SetStartAxis(StartAxis a) { startAxis_ = a; }
  Constraint constraint() const { return constraint_; }
  void SetConstraint(Constraint c) { constraint_ = c; }
  int constraintCount() const { return constraintCount_; }
  // Kept at 1 or more because the grid divides by it.
  void SetConstraintCount(int n) { constraintCount_ = n < 1 ? 1 : n; }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  // This pass gives the children their cell size and anchors; their positions wait for the
  // vertical pass, when the group's height is settled too.
  void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
  void SetLayoutVertical() override { SetCellsAlongAxis(1); }

 private:
  void SetCellsAlongAxis(int axis);

  Vec2 cellSize_{100, 100};
  Vec2 spacing_{};
  Corner corner_ = Corner::UpperLeft;
  StartAxis startAxis_ = StartAxis::Horizontal;
  Constraint constraint_ = Constraint::Flexible;
  // Read as columns or rows according to the constraint, and unused while that is Flexible.
  int constraintCount_ = 2;
};

// Sizes its own rectangle from the sizes its layout elements want.
class ContentSizeFitter : public Component, public ILayoutSelfController {
 public:
  // MinSize and PreferredSize follow the node's combined layout sizes, so a group on the same node
  // makes its rectangle wrap the children.
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit() const { return horizontal_; }
  FitMode verticalFit() const { return vertical_; }
  void SetHorizontalFit(FitMode m) { horizontal_ = m; }
  void SetVerticalFit(FitMode m) { vertical_ = m; }
  // Each axis is fitted in its own pass, so the new width is in place before heights are computed.
  void SetLayoutHorizontal() override { Fit(0, horizontal_); }
  void SetLayoutVertical() override { Fit(1, vertical_); }

 private:
  void Fit(int axis, FitMode mode);
  FitMode horizontal_ = FitMode::Unconstrained;
  FitMode vertical_ = FitMode::Unconstrained;
};

}  // namespace eng::ui
