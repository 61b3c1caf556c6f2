/*
 * Remembers a node's place in the hierarchy in a component attached to that node, and uses it to
 * put the node back. Restoring takes two steps in a fixed order: the parent first, then the
 * sibling index, which checks the parent and clears the record. The other helpers step a node
 * among its siblings, compute local scales from world scales and test what a screen point hits.
 */
#include "foundation/ui/extensions/transform_extension.h"

#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace brimble {
namespace {

// Where a lifted node came from.
class HierarchyPosition : public eng::Component {
 public:
  struct Record {
    eng::Handle<eng::GameObject> parent;
    bool hadParent = false;  // a root's parent is none, not a destroyed one
    int siblingIndex = 0;
  };
  std::optional<Record> record;
};

// Null both when the node was never stored and when its record has been used up, since the
// component outlives the record.
HierarchyPosition::Record* RecordOf(const eng::GameObject& node) {
  auto* holder = node.GetComponent<HierarchyPosition>();
  return holder && holder->record ? &*holder->record : nullptr;
}

// A root's siblings are the scene's other roots. A node without parent or scene counts as alone,
// so MoveDownInHierarchy leaves it in place.
int SiblingCount(const eng::GameObject& node) {
  if (eng::GameObject* parent = node.parent()) return parent->childCount();
  return node.scene() ? static_cast<int>(node.scene()->roots().size()) : 1;
}

}  // namespace

void TransformExtension::StoreHierarchyPosition(eng::GameObject& node) {
  if (RecordOf(node)) return;
  auto* holder = node.GetComponent<HierarchyPosition>();
  if (!holder) holder = node.AddComponent<HierarchyPosition>();
  holder->record =
      HierarchyPosition::Record{node.parent(), node.parent() != nullptr, node.siblingIndex()};
}

void TransformExtension::RestoreParent(eng::GameObject& node) {
  HierarchyPosition::Record* r = RecordOf(node);
  if (!r) return;
  eng::GameObject* parent = r->parent.get();
  if (r->hadParent && !parent) return;  // the former parent is gone
  // For a node that was a root, the null parent is the recorded place and is passed on as such.
  eng::ui::RectTransform::Of(node)->SetParent(parent, true);
}

void TransformExtension::RestoreSiblingIndex(eng::GameObject& node) {
  auto* holder = node.GetComponent<HierarchyPosition>();
  if (!holder || !holder->record) return;
  HierarchyPosition::Record& r = *holder->record;
  // A destroyed parent reads as null, which would match a node that is a root by now; the second
  // test tells that case from a true former root.
  if (node.parent() != r.parent.get() || (r.hadParent && !r.parent)) {
    eng::Log::Error(kReassignToOriginalParent);
    return;
  }
  node.SetSiblingIndex(r.siblingIndex);
  // Clears the record but keeps the component, so the next StoreHierarchyPosition can record a new
  // place in it.
  holder->record.reset();
}

bool TransformExtension::HasHierarchyPosition(const eng::GameObject& node) {
  return RecordOf(node) != nullptr;
}

void TransformExtension::MoveUpInHierarchy(eng::GameObject& node) {
  int index = node.siblingIndex();
  if (index > 0) node.SetSiblingIndex(index - 1);
}

void TransformExtension::MoveDownInHierarchy(eng::GameObject& node) {
  int index = node.siblingIndex();
  if (index < SiblingCount(node) - 1) node.SetSiblingIndex(index + 1);
}

eng::ui::Vec3 TransformExtension::GetLocalScaleMultiplierForDesiredLossyScale(
    eng::GameObject& node, eng::ui::Vec3 wanted) {
  eng::ui::RectTransform* rect = eng::ui::RectTransform::Of(node);
  eng::ui::Vec3 world = rect->lossyScale(), local = rect->localScale();
  // Each axis is scaled by wanted over current: with a world scale of 2, a local scale of 0.5 and
  // 4 wanted, the result is 4 / 2 * 0.5 = 1.
  return {wanted.x / world.x * local.x, wanted.y / world.y * local.y, wanted.z / world.z * local.z};
}

eng::ui::Vec3 TransformExtension::CopyScaleFromObject(eng::GameObject& node,
                                                      eng::GameObject& other) {
  return GetLocalScaleMultiplierForDesiredLossyScale(
      node, eng::ui::RectTransform::Of(other)->lossyScale());
}

bool GraphicExtension::RaycastHitThis(eng::Component& component, eng::ui::Vec2 screenPosition) {
  eng::ui::EventSystem* events = eng::ui::EventSystem::Find(component.engine());
  if (!events) return false;
  eng::GameObject* top = events->RaycastTop(screenPosition);
  eng::GameObject& own = component.gameObject();
  return top && (top == &own || top->IsChildOf(&own));
}

}  // namespace brimble
