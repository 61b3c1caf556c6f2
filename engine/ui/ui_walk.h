#pragma once
#include <algorithm>
#include <vector>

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

namespace detail {
template <class F>
void WalkChildren(GameObject& object, const WalkNode& parent, F& visit);

template <class F>
void WalkNodeAt(GameObject& object, const WalkNode& parent, const Rect& parentRect, bool root,
                F& visit) {
  WalkNode node;
  node.object = &object;
  node.alpha = parent.alpha;
  node.blocksRaycasts = parent.blocksRaycasts;
  node.interactable = parent.interactable;
  node.clipped = parent.clipped;
  node.clip = parent.clip;
  bool mask = false;
  for (auto& c : object.components()) {
    Component* raw = c.get();
    if (!node.rect)
      if (auto* rt = dynamic_cast<RectTransform*>(raw)) {
        node.rect = rt;
        continue;
      }
    if (!raw->enabled()) continue;
    if (!node.graphic)
      if (auto* g = dynamic_cast<Graphic*>(raw)) {
        node.graphic = g;
        continue;
      }
    if (auto* group = dynamic_cast<CanvasGroup*>(raw)) {
      if (group->ignoreParentGroups()) {
        node.alpha = group->alpha();
        node.blocksRaycasts = group->blocksRaycasts();
        node.interactable = group->interactable();
      } else {
        node.alpha *= group->alpha();
        node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts();
        node.interactable = node.interactable && group->interactable();
      }
      continue;
    }
    if (dynamic_cast<RectMask*>(raw)) mask = true;
  }
  if (!node.rect) return;  // not part of the UI
  node.localRect = node.rect->RectIn(parentRect);
  node.world = root ? node.rect->LocalMatrixIn(parentRect)
                    : parent.world * node.rect->LocalMatrixIn(parentRect);
  if (mask) {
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
  if (!visit(static_cast<const WalkNode&>(node))) return;
  WalkChildren(object, node, visit);
}

template <class F>
void WalkChildren(GameObject& object, const WalkNode& parent, F& visit) {
  // Index-based: a visitor must not change the tree, but stay safe if it does.
  for (size_t i = 0; i < object.children().size(); ++i) {
    GameObject* child = object.children()[i].get();
    if (child->activeSelf()) WalkNodeAt(*child, parent, parent.localRect, false, visit);
  }
}
}  // namespace detail

// Visits the active nodes of `canvas`'s tree in drawing order (parents before children, earlier
// siblings first); `visit(const WalkNode&)` returns false to skip a node's children.
template <class F>
void WalkCanvas(Canvas& canvas, F&& visit) {
  GameObject& root = canvas.gameObject();
  if (!root.activeInHierarchy()) return;
  WalkNode top;
  detail::WalkNodeAt(root, top, Rect{}, true, visit);
}

}  // namespace eng::ui
