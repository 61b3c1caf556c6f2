#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/geometry.h"

namespace eng::ui {

enum class Axis { Horizontal = 0, Vertical = 1 };
enum class Edge { Left, Right, Top, Bottom };

// The placement of a UI node inside its parent's rectangle: anchors (fractions of the parent),
// pivot (fraction of its own rectangle), the pivot's offset from the anchor point, and the size
// beyond the anchors' span. Units are canvas units; y grows upwards. World space is the screen
// in pixels (origin at the lower-left corner) for nodes under a canvas.
class RectTransform : public Component {
 public:
  // The rectangle of `object`, added when it has none.
  static RectTransform* Of(GameObject& object);
  static RectTransform* Of(GameObject* object) { return object ? Of(*object) : nullptr; }
  // The parent object's rectangle, or null.
  RectTransform* parent() const;

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition() const { return anchoredPosition_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  Vec3 localEulerAngles() const { return euler_; }
  Vec3 localScale() const { return scale_; }
  float localZ() const { return z_; }
  void SetAnchorMin(Vec2 v) { anchorMin_ = v; }
  void SetAnchorMax(Vec2 v) { anchorMax_ = v; }
  void SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
  }
  void SetPivot(Vec2 v) { pivot_ = v; }
  void SetAnchoredPosition(Vec2 v) { anchoredPosition_ = v; }
  void SetSizeDelta(Vec2 v) { sizeDelta_ = v; }
  void SetLocalEulerAngles(Vec3 v) { euler_ = v; }
  void SetLocalRotationZ(float degrees) { euler_ = {0, 0, degrees}; }
  void SetLocalScale(Vec3 v) { scale_ = v; }
  void SetLocalScale(float s) { scale_ = {s, s, s}; }
  void SetLocalZ(float z) { z_ = z; }
  // Anchors spanning the parent with the given insets from its edges.
  void Stretch(Insets insets = {});

  // Own rectangle in local space (the pivot is at the origin).
  Rect rect() const;
  Vec2 size() const { return rect().size(); }
  // Position of the pivot in the parent's space.
  Vec3 localPosition() const;
  void SetLocalPosition(Vec3 p);

  // The same as rect() and the local matrix, for a caller that already knows the parent's rect
  // (a top-down walk of the tree).
  Rect RectIn(const Rect& parentRect) const;
  Matrix LocalMatrixIn(const Rect& parentRect) const;

  Matrix localToWorld() const;
  // False when the node is scaled to nothing.
  bool worldToLocal(Matrix& out) const;
  Vec3 TransformPoint(Vec3 local) const { return localToWorld().Point(local); }
  Vec3 InverseTransformPoint(Vec3 world) const;

  // World position of the pivot.
  Vec3 position() const { return localToWorld().translation(); }
  void SetPosition(Vec3 world);
  // Product of the local scales up the tree.
  Vec3 lossyScale() const;
  // Sum of the euler angles up the tree (exact for rotations about z).
  Vec3 eulerAngles() const;
  void SetEulerAngles(Vec3 world);

  // Corners in the order lower-left, upper-left, upper-right, lower-right.
  void GetLocalCorners(Vec3 out[4]) const;
  void GetWorldCorners(Vec3 out[4]) const;
  // Screen-space bounding box of the rectangle.
  Rect WorldRect() const;

  // Moves the node under `parent` (null: a root) at `index` (-1: last); with
  // `worldPositionStays`, its world position, rotation and scale are kept.
  void SetParent(GameObject* parent, bool worldPositionStays = true, int index = -1);
  int siblingIndex() const { return gameObject().siblingIndex(); }
  void SetSiblingIndex(int index) { gameObject().SetSiblingIndex(index); }
  void SetAsFirstSibling() { gameObject().SetAsFirstSibling(); }
  void SetAsLastSibling() { gameObject().SetAsLastSibling(); }

  // Size along `axis` with the anchors as they are.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors to one edge of the parent; the near side sits `inset` from it.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

 private:
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_{};
  Vec2 sizeDelta_{100, 100};
  Vec3 euler_{};
  Vec3 scale_{1, 1, 1};
  float z_ = 0;

  mutable const GameObject* cachedParentObject_ = nullptr;
  mutable Handle<RectTransform> cachedParent_;
};

// Converts a screen point to the rectangle's local plane; false when the plane is seen edge-on.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint, Vec2* local);
bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint);

}  // namespace eng::ui
