/*
 * Computes the sizes that rows, columns, grids and fitted nodes ask for, then places children by
 * them. The horizontal input pass gathers the child list that the later passes reuse, and the
 * input passes store totals that the row and column placement reads back. Both passes therefore
 * have to run in the order LayoutPlan gives: input before placement, widths before heights. Axis 0
 * is horizontal and axis 1 vertical throughout.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace eng::ui {

// Inactive children, those without a RectTransform and those that ignore layout are left out. The
// list is refreshed here and not in the vertical pass, so overrides must call this before using
// rectChildren.
void LayoutGroup::CalculateLayoutInputHorizontal() {
  children_.clear();
  for (auto& child : gameObject().children()) {
    if (!child->activeSelf()) continue;
    auto* rt = child->GetComponent<RectTransform>();
    if (!rt || layout::IgnoresLayout(*child)) continue;
    children_.push_back(rt);
  }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  totalMin_[axis] = min;
  totalPreferred_[axis] = preferred;
  totalFlexible_[axis] = flexible;
}

// Reads column and row from the enum's order, as 0, 0.5 or 1: MiddleRight is 5, so 5 % 3 = 2 gives
// 1 across and 5 / 3 = 1 gives 0.5 down.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  int a = static_cast<int>(alignment_);
  return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

// Where content of the given size starts, measured from the left or top edge. With 200 available,
// padding 10 on both sides and content of 100, the surplus is 80, and centring starts at 10 + 40 =
// 50. When content is too large the surplus is negative, and centred content spills over both
// ends.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) {
  float required =
      requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
  float available = rectTransform().rect().size()[axis];
  float surplus = available - required;
  return (axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
  SetChildAlongAxis(child, axis, pos, child.sizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  child.SetInsetAndSizeFromParentEdge(axis == 0 ? Edge::Left : Edge::Top, pos, size);
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform& child, int axis, bool control,
                                                    bool expand, float& min, float& preferred,
                                                    float& flexible) const {
  // A child the group does not size counts with its present size as both minimum and preferred.
  if (!control) {
    min = child.sizeDelta()[axis];
    preferred = min;
    flexible = 0;
  } else {
    min = layout::GetMinSize(child, axis);
    preferred = layout::GetPreferredSize(child, axis);
    flexible = layout::GetFlexibleSize(child, axis);
  }
  // Gives the child a share of spare space even if it is not resized; its cell grows and it is
  // aligned inside.
  if (expand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  float padding =
      static_cast<float>(axis == 0 ? this->padding().horizontal() : this->padding().vertical());
  bool control = axis == 0 ? controlWidth_ : controlHeight_;
  bool expand = axis == 0 ? expandWidth_ : expandHeight_;
  float total = padding, totalPref = padding, totalFlex = 0;
  // True when this axis runs across the line of children: height for a row, width for a column.
  // Sizes then take the largest child instead of the sum.
  bool alongOtherAxis = isVertical ^ (axis == 1);
  const auto& kids = rectChildren();
  for (RectTransform* child : kids) {
    float min, pref, flex;
    GetChildSizes(*child, axis, control, expand, min, pref, flex);
    if (alongOtherAxis) {
      total = std::max(min + padding, total);
      totalPref = std::max(pref + padding, totalPref);
      totalFlex = std::max(flex, totalFlex);
    } else {
      total += min + spacing_;
      totalPref += pref + spacing_;
      totalFlex += flex;
    }
  }
  // The loop adds a gap after each child, so the last one comes off: minimums 30 and 50, spacing 5
  // and padding 20 give 110 - 5 = 105. An empty group reports its padding alone.
  if (!alongOtherAxis && !kids.empty()) {
    total -= spacing_;
    totalPref -= spacing_;
  }
  totalPref = std::max(total, totalPref);
  SetLayoutInputForAxis(total, totalPref, totalFlex, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  float size = rectTransform().rect().size()[axis];
  bool control = axis == 0 ? controlWidth_ : controlHeight_;
  bool expand = axis == 0 ? expandWidth_ : expandHeight_;
  float alignment = GetAlignmentOnAxis(axis);
  bool alongOtherAxis = isVertical ^ (axis == 1);
  float padding =
      static_cast<float>(axis == 0 ? this->padding().horizontal() : this->padding().vertical());
  const auto& kids = rectChildren();
  int n = static_cast<int>(kids.size());
  // Reversal changes the order of placement and leaves the stored list as it is.
  auto childAt = [&](int i) -> RectTransform& { return *kids[reverse_ ? n - 1 - i : i]; };
  if (alongOtherAxis) {
    float inner = size - padding;
    for (int i = 0; i < n; ++i) {
      RectTransform& child = childAt(i);
      float min, pref, flex;
      GetChildSizes(child, axis, control, expand, min, pref, flex);
      // Not std::clamp: the bounds may cross.
      float hi = flex > 0 ? size : pref;
      // Fills the inner space up to the preferred size, or beyond it if flexible, and the minimum
      // wins over both. With inner space 180, minimum 40 and preferred 100, the result is 100, or
      // 180 when flexible.
      float required = inner < min ? min : (inner > hi ? hi : inner);
      float start = GetStartOffset(axis, required);
      if (control) {
        SetChildAlongAxis(child, axis, start, required);
      } else {
        float offsetInCell = (required - child.sizeDelta()[axis]) * alignment;
        SetChildAlongAxis(child, axis, start + offsetInCell);
      }
    }
    return;
  }
  float pos = static_cast<float>(axis == 0 ? this->padding().left : this->padding().top);
  float flexMultiplier = 0;
  // Space beyond the preferred total goes to flexible children in proportion: 100 spare over
  // flexible values 1 and 3 is 25 per unit, so 25 and 75. With no flexible child the whole line is
  // shifted by the alignment instead.
  float surplus = size - totalPreferred(axis);
  if (surplus > 0) {
    if (totalFlexible(axis) == 0)
      pos = GetStartOffset(axis, totalPreferred(axis) - padding);
    else if (totalFlexible(axis) > 0)
      flexMultiplier = surplus / totalFlexible(axis);
  }
  // Between the minimum and preferred totals children grow together: totals 100 and 200 in a size
  // of 150 give 0.5, so a child with 20 and 60 gets 40. Equal totals are skipped, as they would
  // divide by zero.
  float minMaxLerp = 0;
  if (totalMin(axis) != totalPreferred(axis))
    minMaxLerp = Clamp01((size - totalMin(axis)) / (totalPreferred(axis) - totalMin(axis)));
  for (int i = 0; i < n; ++i) {
    RectTransform& child = childAt(i);
    float min, pref, flex;
    GetChildSizes(child, axis, control, expand, min, pref, flex);
    float childSize = Lerp(min, pref, minMaxLerp) + flex * flexMultiplier;
    if (control) {
      SetChildAlongAxis(child, axis, pos, childSize);
    } else {
      // The child keeps its size and is aligned in its cell; pos still advances by the cell.
      float offsetInCell = (childSize - child.sizeDelta()[axis]) * alignment;
      SetChildAlongAxis(child, axis, pos + offsetInCell);
    }
    pos += childSize + spacing_;
  }
}

// Without a constraint it prefers a near-square grid: 7 children give ceil(2.65) = 3 columns. The
// 0.001 taken from the fixed-row quotient keeps rounding error from adding a column to an exact
// division.
void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  int count = static_cast<int>(rectChildren().size());
  int minColumns, preferredColumns;
  if (constraint_ == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = constraintCount_;
  } else if (constraint_ == Constraint::FixedRowCount) {
    minColumns = preferredColumns =
        static_cast<int>(std::ceil(count / static_cast<float>(constraintCount_) - 0.001f));
  } else {
    minColumns = 1;
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  }
  float pad = static_cast<float>(padding().horizontal());
  SetLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
                        pad + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  int count = static_cast<int>(rectChildren().size());
  int minRows;
  if (constraint_ == Constraint::FixedColumnCount) {
    minRows = static_cast<int>(std::ceil(count / static_cast<float>(constraintCount_) - 0.001f));
  } else if (constraint_ == Constraint::FixedRowCount) {
    minRows = constraintCount_;
  } else {
    // This width was set in the horizontal pass. At width 350 with no padding, cells of 100 and
    // gaps of 10, 360 / 110 fits 3 columns, so 7 children need 3 rows.
    float width = rectTransform().rect().width;
    int cellCountX = std::max(
        1, static_cast<int>(std::floor((width - padding().horizontal() + spacing_.x + 0.001f) /
                                       (cellSize_.x + spacing_.x))));
    minRows = static_cast<int>(std::ceil(count / static_cast<float>(cellCountX)));
  }
  float minSpace = padding().vertical() + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
  SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  const auto& kids = rectChildren();
  int count = static_cast<int>(kids.size());
  if (axis == 0) {
    // Sizes only; positions need both axes and are set in the vertical pass.
    for (RectTransform* child : kids) {
      child->SetAnchors({0, 1}, {0, 1});
      child->SetSizeDelta(cellSize_);
    }
    return;
  }
  // With no children the clamps below would get an upper bound of 0 under a lower bound of 1,
  // which std::clamp does not allow.
  if (count == 0) return;
  Vec2 size = rectTransform().rect().size();
  int cellCountX = 1, cellCountY = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    cellCountX = constraintCount_;
    if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
  } else if (constraint_ == Constraint::FixedRowCount) {
    cellCountY = constraintCount_;
    if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
  } else {
    // One gap is added to the space because n cells have n - 1 gaps. A step that is not positive
    // would give no usable quotient, so it counts as unlimited and the clamps below bring the used
    // count down to the number of children.
    auto fit = [](float space, float cell, float gap) {
      if (cell + gap <= 0) return INT_MAX;
      return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
    };
    cellCountX = fit(size.x - padding().horizontal(), cellSize_.x, spacing_.x);
    cellCountY = fit(size.y - padding().vertical(), cellSize_.y, spacing_.y);
  }
  int cornerX = static_cast<int>(corner_) % 2;
  int cornerY = static_cast<int>(corner_) / 2;
  int perMainAxis, actualX, actualY;
  auto ceilDiv = [](int a, int b) {
    return static_cast<int>(std::ceil(a / static_cast<float>(b)));
  };
  // Alignment works on the cells in use, not on those that would fit: 2 children where 3 columns
  // fit make a block 2 wide.
  if (startAxis_ == StartAxis::Horizontal) {
    perMainAxis = cellCountX;
    actualX = std::clamp(cellCountX, 1, count);
    actualY = std::clamp(cellCountY, 1, ceilDiv(count, perMainAxis));
  } else {
    perMainAxis = cellCountY;
    actualY = std::clamp(cellCountY, 1, count);
    actualX = std::clamp(cellCountX, 1, ceilDiv(count, perMainAxis));
  }
  Vec2 required{actualX * cellSize_.x + (actualX - 1) * spacing_.x,
                actualY * cellSize_.y + (actualY - 1) * spacing_.y};
  Vec2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
  for (int i = 0; i < count; ++i) {
    int px, py;
    if (startAxis_ == StartAxis::Horizontal) {
      px = i % perMainAxis;
      py = i / perMainAxis;
    } else {
      px = i / perMainAxis;
      py = i % perMainAxis;
    }
    // Mirrors the column for a right-hand corner: with 3 columns, child 3 falls in column 0 and
    // moves to column 2.
    if (cornerX == 1) px = actualX - 1 - px;
    if (cornerY == 1) py = actualY - 1 - py;
    SetChildAlongAxis(*kids[i], 0, start.x + (cellSize_.x + spacing_.x) * px, cellSize_.x);
    SetChildAlongAxis(*kids[i], 1, start.y + (cellSize_.y + spacing_.y) * py, cellSize_.y);
  }
}

// Reads the node's combined sizes, so that axis's input pass must have run first. Unconstrained
// leaves the rectangle alone.
void ContentSizeFitter::Fit(int axis, FitMode mode) {
  if (mode == FitMode::Unconstrained) return;
  RectTransform* rt = RectTransform::Of(gameObject());
  float size = mode == FitMode::MinSize ? layout::GetMinSize(*rt, axis)
                                        : layout::GetPreferredSize(*rt, axis);
  rt->SetSizeWithCurrentAnchors(static_cast<Axis>(axis), size);
}

}  // namespace eng::ui
