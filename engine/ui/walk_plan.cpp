/*
 * Flattens the UI tree under a root into one list, parents before children, so a walk can skip a
 * subtree by jumping to its entry's end index. The list is rebuilt when the root or tree version
 * differs from the last call; forgetting the root forces that rebuild. Entries hold ranges into
 * the shared group list, so both lists are cleared and filled together.
 */
#include "engine/ui/walk_plan.h"

#include "engine/core/engine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace eng::ui {

const std::vector<WalkPlan::Entry>& WalkPlan::For(GameObject& root) {
  const uint64_t version = root.engine().treeVersion();
  if (root_ != &root || treeVersion_ != version) {
    entries_.clear();
    groups_.clear();
    Collect(root);
    root_ = &root;
    treeVersion_ = version;
  }
  return entries_;
}

void WalkPlan::DropIfChangedSince(uint64_t treeVersion) {
  if (root_ && root_->engine().treeVersion() != treeVersion) root_ = nullptr;
}

void WalkPlan::Collect(GameObject& object) {
  Entry entry;
  entry.object = &object;
  entry.firstGroup = static_cast<uint32_t>(groups_.size());
  for (auto& c : object.components()) {
    Component* raw = c.get();
    if (!entry.rect)
      if (auto* rt = dynamic_cast<RectTransform*>(raw)) {
        entry.rect = rt;
        continue;
      }
    // The rect above is taken even when disabled; the parts below count only when enabled.
    if (!raw->enabled()) continue;
    if (!entry.graphic)
      if (auto* g = dynamic_cast<Graphic*>(raw)) {
        entry.graphic = g;
        continue;
      }
    if (auto* group = dynamic_cast<CanvasGroup*>(raw)) {
      groups_.push_back(group);
      continue;
    }
    if (dynamic_cast<RectMask*>(raw)) entry.mask = true;
  }
  if (!entry.rect) {  // not part of the UI, nor is anything under it
    groups_.resize(entry.firstGroup);
    return;
  }
  entry.groupCount = static_cast<uint32_t>(groups_.size()) - entry.firstGroup;
  // Kept as an index, since the recursion grows entries_ and may move its elements. A node at 3
  // with two leaf children gets end 6.
  const size_t at = entries_.size();
  entries_.push_back(entry);
  for (auto& child : object.children())
    if (child->activeSelf()) Collect(*child);
  entries_[at].end = static_cast<uint32_t>(entries_.size());
}

}  // namespace eng::ui
