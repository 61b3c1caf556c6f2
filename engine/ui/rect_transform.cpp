/*
 * Works out where a UI node lies from its anchors, pivot and offsets and the rectangle of its
 * parent. Results are not stored: rect() and localToWorld() climb to the root on each call, so a
 * change to an ancestor shows at once and the cost grows with depth. The setters for position,
 * angles and size run the same formulas backwards into the stored fields. A node without a parent
 * rectangle is laid out against an empty one.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>

namespace eng::ui {

RectTransform* RectTransform::Of(GameObject& object) {
  if (auto* rt = object.GetComponent<RectTransform>()) return rt;
  return object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::parent() const {
  const GameObject* p = gameObject().parent();
  if (!p) return nullptr;
  // The cache holds only while the parent object is the same and the handle still resolves. A null
  // result is looked up again on each call, so a RectTransform added to the parent later is found.
  if (p == cachedParentObject_)
    if (RectTransform* rt = cachedParent_.get()) return rt;
  RectTransform* rt = p->GetComponent<RectTransform>();
  cachedParentObject_ = p;
  cachedParent_ = rt;
  return rt;
}

void RectTransform::Stretch(Insets insets) {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  // In a parent 200 wide, insets of 10 left and 30 right give a size delta of -40 and a width of
  // 160. With pivot 0.5 the offset is 10 - 20 = -10, which puts the left edge 10 from the
  // parent's.
  sizeDelta_ = {-(insets.left + insets.right), -(insets.bottom + insets.top)};
  anchoredPosition_ = {insets.left - pivot_.x * (insets.left + insets.right),
                       insets.bottom - pivot_.y * (insets.bottom + insets.top)};
}

Rect RectTransform::RectIn(const Rect& parentRect) const {
  Vec2 size = Scale(parentRect.size(), anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

static Vec3 LocalPositionIn(const Rect& parentRect, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                            Vec2 anchored, float z) {
  // The pivot also picks the point between the anchors: anchors 0 and 1 with pivot 0.25 in a
  // parent 200 wide give a point 50 from its left edge.
  Vec2 anchorPoint = parentRect.min() + Scale(parentRect.size(), Lerp(anchorMin, anchorMax, pivot));
  Vec2 p = anchorPoint + anchored;
  return {p.x, p.y, z};
}

Matrix RectTransform::LocalMatrixIn(const Rect& parentRect) const {
  return Matrix::TRS(
      LocalPositionIn(parentRect, anchorMin_, anchorMax_, pivot_, anchoredPosition_, z_), euler_,
      scale_);
}

Rect RectTransform::rect() const {
  RectTransform* p = parent();
  return RectIn(p ? p->rect() : Rect{});
}

Vec3 RectTransform::localPosition() const {
  RectTransform* p = parent();
  return LocalPositionIn(p ? p->rect() : Rect{}, anchorMin_, anchorMax_, pivot_, anchoredPosition_,
                         z_);
}

void RectTransform::SetLocalPosition(Vec3 target) {
  Vec3 now = localPosition();
  // The anchor point does not depend on anchoredPosition_, so shifting that by the remaining
  // distance lands exactly on the target.
  anchoredPosition_ += Vec2{target.x - now.x, target.y - now.y};
  z_ = target.z;
}

Matrix RectTransform::localToWorld() const {
  RectTransform* p = parent();
  if (!p) return LocalMatrixIn(Rect{});
  return p->localToWorld() * LocalMatrixIn(p->rect());
}

bool RectTransform::worldToLocal(Matrix& out) const {
  return localToWorld().Inverse(out);
}

Vec3 RectTransform::InverseTransformPoint(Vec3 world) const {
  Matrix inv;
  if (!worldToLocal(inv)) return {};
  return inv.Point(world);
}

void RectTransform::SetPosition(Vec3 world) {
  RectTransform* p = parent();
  if (!p) {
    SetLocalPosition(world);
    return;
  }
  Matrix inv;
  // A parent scaled to nothing has no inverse, and the node then stays where it is.
  if (!p->worldToLocal(inv)) return;
  SetLocalPosition(inv.Point(world));
}

Vec3 RectTransform::lossyScale() const {
  Vec3 s = scale_;
  for (RectTransform* p = parent(); p; p = p->parent()) {
    Vec3 ps = p->scale_;
    s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
  }
  return s;
}

Vec3 RectTransform::eulerAngles() const {
  Vec3 e = euler_;
  for (RectTransform* p = parent(); p; p = p->parent()) e = e + p->euler_;
  return e;
}

void RectTransform::SetEulerAngles(Vec3 world) {
  RectTransform* p = parent();
  euler_ = p ? world - p->eulerAngles() : world;
}

void RectTransform::GetLocalCorners(Vec3 out[4]) const {
  Rect r = rect();
  out[0] = {r.xMin(), r.yMin()};
  out[1] = {r.xMin(), r.yMax()};
  out[2] = {r.xMax(), r.yMax()};
  out[3] = {r.xMax(), r.yMin()};
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
  GetLocalCorners(out);
  Matrix m = localToWorld();
  for (int i = 0; i < 4; ++i) out[i] = m.Point(out[i]);
}

Rect RectTransform::WorldRect() const {
  Vec3 c[4];
  GetWorldCorners(c);
  // Rotation or negative scale can make any corner the lowest, so all four are compared.
  Vec2 lo = c[0].xy(), hi = c[0].xy();
  for (int i = 1; i < 4; ++i) {
    lo = {std::min(lo.x, c[i].x), std::min(lo.y, c[i].y)};
    hi = {std::max(hi.x, c[i].x), std::max(hi.y, c[i].y)};
  }
  return Rect::MinMax(lo, hi);
}

void RectTransform::SetParent(GameObject* newParent, bool worldPositionStays, int index) {
  if (!worldPositionStays) {
    gameObject().SetParent(newParent, index);
    return;
  }
  // These values come from the old ancestors, so they must be read before the node moves. The size
  // is not kept: with anchors apart it follows the new parent's rectangle.
  Vec3 pos = position();
  Vec3 euler = eulerAngles();
  Vec3 lossy = lossyScale();
  gameObject().SetParent(newParent, index);
  if (gameObject().parent() != newParent) return;  // refused (a cycle)
  Vec3 parentLossy{1, 1, 1};
  if (RectTransform* p = parent()) parentLossy = p->lossyScale();
  // World scale 2 under a parent of scale 4 becomes local scale 0.5. A parent scale near zero
  // cannot be divided by, so the world scale is then taken as the local one.
  auto div = [](float a, float b) { return std::fabs(b) < 1e-12f ? a : a / b; };
  scale_ = {div(lossy.x, parentLossy.x), div(lossy.y, parentLossy.y), div(lossy.z, parentLossy.z)};
  SetEulerAngles(euler);
  SetPosition(pos);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int a = static_cast<int>(axis);
  RectTransform* p = parent();
  Vec2 parentSize = p ? p->rect().size() : Vec2{};
  // With anchors at 0.2 and 0.7 in a parent 200 wide the span is 100, so a requested 150 stores
  // 50.
  sizeDelta_[a] = size - parentSize[a] * (anchorMax_[a] - anchorMin_[a]);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool end = edge == Edge::Top || edge == Edge::Right;
  float anchor = end ? 1.0f : 0.0f;
  anchorMin_[axis] = anchor;
  anchorMax_[axis] = anchor;
  sizeDelta_[axis] = size;
  // For the right edge with inset 10, size 50 and pivot 0.5 this is -10 - 25 = -35, so the node's
  // right edge ends up 10 inside the parent's.
  anchoredPosition_[axis] = end ? -inset - size * (1 - pivot_[axis]) : inset + size * pivot_[axis];
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen, Vec2* local) {
  // Where the view ray through the screen point (along z) meets the rectangle's plane:
  // m * (u, v, 0) + t * (0, 0, 1) = (sx, sy, *), solved on the x and y rows.
  Matrix m = rect.localToWorld();
  float a = m.m[0][0], b = m.m[0][1], c = m.m[1][0], d = m.m[1][1];
  float det = a * d - b * c;
  // A near-zero determinant also arises when the node is scaled to nothing in x or y. `local` is
  // then left untouched.
  if (std::fabs(det) < 1e-9f) return false;
  float px = screen.x - m.m[0][3], py = screen.y - m.m[1][3];
  if (local) *local = {(d * px - b * py) / det, (a * py - c * px) / det};
  return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen) {
  Vec2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screen, &local)) return false;
  return rect.rect().Contains(local);
}

}  // namespace eng::ui
