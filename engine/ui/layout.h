#pragma once
#include <cstdint>
#include <vector>

#include "engine/ui/rect_transform.h"

namespace eng::ui {

// Sizes a node offers to the layout: a negative value means "no opinion".
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  // Called children first, before the sizes along that axis are read.
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float minWidth() const { return -1; }
  virtual float preferredWidth() const { return -1; }
  virtual float flexibleWidth() const { return -1; }
  virtual float minHeight() const { return -1; }
  virtual float preferredHeight() const { return -1; }
  virtual float flexibleHeight() const { return -1; }
  virtual int layoutPriority() const { return 0; }
};

// Sets rectangles: its own (a self controller) or its children's (a layout group). Called
// parents first, the horizontal pass before the vertical one.
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};
class ILayoutSelfController : public ILayoutController {};
class ILayoutGroup : public ILayoutController {};

// A node that layout groups leave alone.
class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool ignoreLayout() const = 0;
};

// What the layout elements on a node say together (the highest priority wins, then the largest).
namespace layout {
float GetMinSize(const RectTransform& rect, int axis);
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);
bool IgnoresLayout(const GameObject& object);
}  // namespace layout

// Runs the layout of the tree under `root` now: sizes are gathered children first, then
// rectangles set parents first, horizontally and then vertically.
void RebuildLayout(RectTransform& root);

// Which layout parts a tree holds, in the order a layout calls them. Finding them is a walk of
// the whole tree with type tests on every component; a plan is found again only once the
// engine's trees have changed shape, so a layout run every frame costs what its parts do.
class LayoutPlan {
 public:
  // Runs the layout of the tree under `root`, as RebuildLayout does.
  void Rebuild(RectTransform& root);

 private:
  struct Node {
    std::vector<ILayoutElement*> elements;
    std::vector<ILayoutController*> selfControllers;
    std::vector<ILayoutController*> groups;
  };
  friend void RebuildLayout(RectTransform& root);
  static void Collect(GameObject& object, std::vector<Node>& out);
  static void Run(const std::vector<Node>& nodes);

  std::vector<Node> nodes_;  // parents before their children
  const RectTransform* root_ = nullptr;
  uint64_t treeVersion_ = 0;
};

}  // namespace eng::ui
