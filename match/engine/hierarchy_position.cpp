/*
 * Keeps a node's old place in a private component on that node. Storing sets `held` and restoring
 * the index clears it, while the component itself stays for the next use.
 */
#include "match/engine/hierarchy_position.h"

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "foundation/ui/extensions/transform_extension.h"

namespace brimble {
namespace {

class HierarchyRecord : public eng::Component {
 public:
  bool held = false;
  // A handle, because the parent may be destroyed while the node is away; RestoreParent then
  // leaves the node where it is.
  eng::Handle<eng::GameObject> parent;
  int siblingIndex = 0;
};

HierarchyRecord* RecordOf(const eng::GameObject& node) {
  auto* r = node.GetComponent<HierarchyRecord>();
  return r && r->held ? r : nullptr;
}

}  // namespace

void StoreHierarchyPosition(eng::GameObject& node) {
  // A second store during a move would record the temporary place and lose the real one.
  if (RecordOf(node)) return;
  auto* r = node.GetComponent<HierarchyRecord>();
  if (!r) r = node.AddComponent<HierarchyRecord>();
  r->held = true;
  r->parent = node.parent();
  r->siblingIndex = node.siblingIndex();
}

void RestoreParent(eng::GameObject& node) {
  HierarchyRecord* r = RecordOf(node);
  if (!r) return;
  eng::GameObject* parent = r->parent.get();
  if (!parent || node.parent() == parent) return;
  eng::ui::RectTransform::Of(node)->SetParent(parent, true);
}

void RestoreSiblingIndex(eng::GameObject& node) {
  HierarchyRecord* r = RecordOf(node);
  if (!r) return;
  if (node.parent() != r->parent.get()) {
    eng::Log::Error(kReassignToOriginalParent);
    return;
  }
  node.SetSiblingIndex(r->siblingIndex);
  r->held = false;
  r->parent.reset();
}

bool HasHierarchyPosition(const eng::GameObject& node) {
  return RecordOf(node) != nullptr;
}

}  // namespace brimble
