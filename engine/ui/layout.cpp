/*
 * Answers what sizes a node asks for, and runs the layout passes over a tree. Collect lists the
 * layout parts with parents ahead of children; Run walks that list backwards to compute sizes and
 * forwards to set rectangles, first for widths and then for heights. RebuildLayout makes a fresh
 * list for each call, while LayoutPlan::Rebuild keeps its list until the root or the engine's tree
 * version changes.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <vector>

#include "engine/core/engine.h"

namespace eng::ui::layout {
namespace {

// Negative values are dropped before priorities are compared, so a high-priority element without
// an opinion hides nobody. A minimum of 50 at priority 1 beats 120 at priority 0, but with -1 at
// priority 1 the 120 stands. The fallback is returned when no enabled element has an opinion.
template <class Getter>
float Property(const RectTransform& rect, Getter get, float fallback) {
  float best = fallback;
  int bestPriority = -1 << 30;
  bool found = false;
  for (auto& c : rect.gameObject().components()) {
    if (!c->enabled()) continue;
    auto* e = dynamic_cast<const ILayoutElement*>(c.get());
    if (!e) continue;
    float v = get(*e);
    if (v < 0) continue;
    int p = e->layoutPriority();
    if (!found || p > bestPriority) {
      best = v;
      bestPriority = p;
      found = true;
    } else if (p == bestPriority) {
      best = std::max(best, v);
    }
  }
  return best;
}

}  // namespace

float GetMinSize(const RectTransform& rect, int axis) {
  return axis == 0 ? Property(
                         rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0)
                   : Property(
                         rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

// Raised to the minimum where needed: minimum 80 and preferred 50 give 80.
float GetPreferredSize(const RectTransform& rect, int axis) {
  float pref = axis == 0
                   ? Property(
                         rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0)
                   : Property(
                         rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0);
  return std::max(GetMinSize(rect, axis), pref);
}

float GetFlexibleSize(const RectTransform& rect, int axis) {
  return axis == 0 ? Property(
                         rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0)
                   : Property(
                         rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

bool IgnoresLayout(const GameObject& object) {
  for (auto& c : object.components())
    if (c->enabled())
      if (auto* i = dynamic_cast<const ILayoutIgnorer*>(c.get()); i && i->ignoreLayout())
        return true;
  return false;
}

}  // namespace eng::ui::layout

namespace eng::ui {

// An inactive child is skipped with its whole subtree. A node without layout parts gets no entry,
// yet its children are still searched. One component may land in several lists.
void LayoutPlan::Collect(GameObject& object, std::vector<Node>& out) {
  Node node;
  for (auto& c : object.components()) {
    if (!c->enabled()) continue;
    Component* raw = c.get();
    if (auto* e = dynamic_cast<ILayoutElement*>(raw)) node.elements.push_back(e);
    if (auto* s = dynamic_cast<ILayoutSelfController*>(raw)) node.selfControllers.push_back(s);
    if (auto* g = dynamic_cast<ILayoutGroup*>(raw)) node.groups.push_back(g);
  }
  if (!node.elements.empty() || !node.selfControllers.empty() || !node.groups.empty())
    out.push_back(std::move(node));
  for (auto& child : object.children())
    if (child->activeSelf()) Collect(*child, out);
}

// Heights are computed after widths are set, since they can depend on them, as the rows of a
// flexible grid do. On one node the self controllers go before the groups, so a group arranges its
// children in the already fitted rectangle.
void LayoutPlan::Run(const std::vector<Node>& nodes) {
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
    for (ILayoutElement* e : it->elements) e->CalculateLayoutInputHorizontal();
  for (const Node& n : nodes) {
    for (ILayoutController* c : n.selfControllers) c->SetLayoutHorizontal();
    for (ILayoutController* c : n.groups) c->SetLayoutHorizontal();
  }
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
    for (ILayoutElement* e : it->elements) e->CalculateLayoutInputVertical();
  for (const Node& n : nodes) {
    for (ILayoutController* c : n.selfControllers) c->SetLayoutVertical();
    for (ILayoutController* c : n.groups) c->SetLayoutVertical();
  }
}

void RebuildLayout(RectTransform& root) {
  if (!root.gameObject().activeInHierarchy()) return;
  std::vector<LayoutPlan::Node> nodes;
  LayoutPlan::Collect(root.gameObject(), nodes);
  LayoutPlan::Run(nodes);
}

void LayoutPlan::Rebuild(RectTransform& root) {
  if (!root.gameObject().activeInHierarchy()) return;
  // Read before Run, so that a change made while the parts run shows up in the comparison at the
  // end and the next call collects again.
  const uint64_t version = root.engine().treeVersion();
  if (root_ != &root || treeVersion_ != version) {
    nodes_.clear();
    Collect(root.gameObject(), nodes_);
    root_ = &root;
    treeVersion_ = version;
  }
  Run(nodes_);
  // A layout part that reshapes the tree as it runs leaves a plan that no longer holds.
  if (root.engine().treeVersion() != version) root_ = nullptr;
}

}  // namespace eng::ui
