#pragma once
#include <string_view>
#include "engine/core/component.h"
#include "engine/ui/geometry.h"

namespace eng {
class GameObject;
}

namespace brimble {

// Logged when an object is moved out again before it went back to its first parent.
inline constexpr std::string_view kReassignToOriginalParent =
    "You must first reassign the object to original parent";

// Lifting a view node out of its place (above everything else, for an animation) and putting
// it back: StoreHierarchyPosition, move it, later RestoreParent and then RestoreSiblingIndex.
// The record lives on the node itself, so it goes when the node goes.
class TransformExtension {
 public:
  TransformExtension() = delete;

  // Records the parent and sibling index; a node that has a record keeps the first one.
  static void StoreHierarchyPosition(eng::GameObject& node);
  // Back under the recorded parent, keeping the world position; the record stays.
  static void RestoreParent(eng::GameObject& node);
  // Back to the recorded sibling index, which ends the record; under another parent it logs an
  // error and keeps the record.
  static void RestoreSiblingIndex(eng::GameObject& node);
  static bool HasHierarchyPosition(const eng::GameObject& node);

  static void MoveUpInHierarchy(eng::GameObject& node);
  static void MoveDownInHierarchy(eng::GameObject& node);

  // The local scale that gives the node the wanted world scale.
  static eng::ui::Vec3 GetLocalScaleMultiplierForDesiredLossyScale(eng::GameObject& node,
                                                                   eng::ui::Vec3 wanted);
  // The local scale that gives the node the world scale of `other`.
  static eng::ui::Vec3 CopyScaleFromObject(eng::GameObject& node, eng::GameObject& other);
};

class GraphicExtension {
 public:
  GraphicExtension() = delete;

  // Whether the top-most UI hit at a screen point is the component's object or lies under it.
  static bool RaycastHitThis(eng::Component& component, eng::ui::Vec2 screenPosition);
};

}  // namespace brimble
