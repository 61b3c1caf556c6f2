#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace eng {
class Engine;
}

namespace eng::ui {

// A node as a top-down walk of a canvas sees it.
struct WalkNode {
  GameObject* object = nullptr;
  RectTransform* rect = nullptr;
  Graphic* graphic = nullptr;  // enabled graphic of the node, if any
  Matrix world;                // local to screen
  Rect localRect;
  float alpha = 1;  // product of the canvas groups above
  bool blocksRaycasts = true;
  bool interactable = true;
  bool clipped = false;
  Rect clip;  // screen rectangle the masks above (and on) the node leave
};

// The root canvases of the loaded scenes in drawing order (sorting order, then scene order).
std::vector<Canvas*> SortedCanvases(Engine& engine);

// Visits the active nodes of `canvas`'s tree in drawing order (parents before children, earlier
// siblings first); `visit(const WalkNode&)` returns false to skip a node's children. A visitor
// should not change the tree; one that does is safe, and the next walk finds the tree again.
template <class F>
void WalkCanvas(Canvas& canvas, F&& visit) {
  GameObject& root = canvas.gameObject();
  if (!root.activeInHierarchy()) return;
  WalkPlan& plan = canvas.walkPlan();
  const uint64_t version = root.engine().treeVersion();
  const std::vector<WalkPlan::Entry>& entries = plan.For(root);
  const std::vector<CanvasGroup*>& groups = plan.groups();
  struct Open {
    WalkNode node;
    uint32_t end;
  };
  std::vector<Open> open;  // the nodes whose subtrees the walk is in, innermost last
  open.reserve(16);
  const WalkNode top;
  for (uint32_t i = 0; i < entries.size();) {
    const WalkPlan::Entry& e = entries[i];
    while (!open.empty() && open.back().end <= i) open.pop_back();
    const bool isRoot = open.empty();
    const WalkNode& parent = isRoot ? top : open.back().node;
    WalkNode node;
    node.object = e.object;
    node.rect = e.rect;
    node.graphic = e.graphic;
    node.alpha = parent.alpha;
    node.blocksRaycasts = parent.blocksRaycasts;
    node.interactable = parent.interactable;
    node.clipped = parent.clipped;
    node.clip = parent.clip;
    for (uint32_t g = e.firstGroup; g < e.firstGroup + e.groupCount; ++g) {
      const CanvasGroup* group = groups[g];
      if (group->ignoreParentGroups()) {
        node.alpha = group->alpha();
        node.blocksRaycasts = group->blocksRaycasts();
        node.interactable = group->interactable();
      } else {
        node.alpha *= group->alpha();
        node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts();
        node.interactable = node.interactable && group->interactable();
      }
    }
    const Rect parentRect = isRoot ? Rect{} : parent.localRect;
    node.localRect = node.rect->RectIn(parentRect);
    node.world = isRoot ? node.rect->LocalMatrixIn(parentRect)
                        : parent.world * node.rect->LocalMatrixIn(parentRect);
    if (e.mask) {
      Vec2 corners[4] = {node.world.Point2(node.localRect.min()),
                         node.world.Point2({node.localRect.xMin(), node.localRect.yMax()}),
                         node.world.Point2(node.localRect.max()),
                         node.world.Point2({node.localRect.xMax(), node.localRect.yMin()})};
      Vec2 lo = corners[0], hi = corners[0];
      for (const Vec2& p : corners) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
      }
      Rect r = Rect::MinMax(lo, hi);
      node.clip = node.clipped ? node.clip.Intersect(r) : r;
      node.clipped = true;
    }
    if (!visit(static_cast<const WalkNode&>(node))) {
      i = e.end;
      continue;
    }
    open.push_back({node, e.end});
    ++i;
  }
  plan.DropIfChangedSince(version);
}

}  // namespace eng::ui
