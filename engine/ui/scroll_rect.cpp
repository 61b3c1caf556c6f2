/*
 * Scrolls by changing the content's anchored position. UpdateBounds measures view and content in
 * the view's space, and CalculateOffset reads those bounds to tell how far the content must shift
 * to cover the view, so the bounds must be fresh before it runs. Drag and wheel handlers move the
 * content at once. LateUpdate then runs the spring and the glide, derives speed from a drag, and
 * raises onValueChanged when something differs from the recorded state.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>
#include <limits>

#include "engine/core/frame_clock.h"

namespace eng::ui {
namespace {

// How far an edge follows a pull beyond it: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  // The result nears viewSize but never reaches it: in a view of 100, a pull of 100 gives (1 -
  // 1/1.55) * 100, about 35.
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
         (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTo = target;
  target = current - change;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  // The step has passed the target, so it stops there with zero speed. The division needs dt above
  // zero, which LateUpdate checks before calling.
  if ((originalTo - current > 0) == (out > originalTo)) {
    out = originalTo;
    velocity = (out - originalTo) / dt;
  }
  return out;
}

}  // namespace

RectTransform& ScrollRect::viewRect() const {
  if (RectTransform* v = viewport_.get()) return *v;
  return *RectTransform::Of(gameObject());
}

void ScrollRect::UpdateBounds() {
  RectTransform& view = viewRect();
  Rect vr = view.rect();
  viewBounds_ = {vr.min(), vr.max()};
  RectTransform* c = content_.get();
  if (!c) {
    contentBounds_ = {};
    return;
  }
  // The content's corners in the view's space.
  Matrix toView;
  if (!view.worldToLocal(toView)) return;
  Matrix m = toView * c->localToWorld();
  Rect cr = c->rect();
  Vec2 pts[4] = {m.Point2(cr.min()), m.Point2({cr.xMin(), cr.yMax()}), m.Point2(cr.max()),
                 m.Point2({cr.xMax(), cr.yMin()})};
  Vec2 lo = pts[0], hi = pts[0];
  for (const Vec2& p : pts) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // Content smaller than the view behaves as if it filled it, anchored by its pivot.
  Vec2 size = hi - lo, centre = (lo + hi) * 0.5f;
  Vec2 excess = viewBounds_.size() - size;
  Vec2 pivot = c->pivot();
  for (int a = 0; a < 2; ++a) {
    if (excess[a] > 0) {
      // In a view from -50 to 50, content from -10 to 50 with pivot 1 has centre 20 and excess 40.
      // The centre moves to 0 and the size becomes 100, so the bounds match the view and no offset
      // arises.
      centre[a] -= excess[a] * (pivot[a] - 0.5f);
      size[a] = viewBounds_.size()[a];
    }
  }
  contentBounds_ = {centre - size * 0.5f, centre + size * 0.5f};
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset;
  if (movement_ == MovementType::Unrestricted) return offset;
  Vec2 lo = contentBounds_.min, hi = contentBounds_.max;
  const bool axes[2] = {horizontal_, vertical_};
  for (int a = 0; a < 2; ++a) {
    if (!axes[a]) continue;
    // `delta` tests a move before it is made. With a view of 0 to 100 and content at 20 to 320,
    // minOffset is -20: the content must go back by 20 to close the gap at its low edge.
    lo[a] += delta[a];
    hi[a] += delta[a];
    float minOffset = viewBounds_.min[a] - lo[a];
    float maxOffset = viewBounds_.max[a] - hi[a];
    if (minOffset < -0.001f)
      offset[a] = minOffset;
    else if (maxOffset > 0.001f)
      offset[a] = maxOffset;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 p) {
  RectTransform* c = content_.get();
  if (!c) return;
  Vec2 now = c->anchoredPosition();
  if (!horizontal_) p.x = now.x;
  if (!vertical_) p.y = now.y;
  if (p != now) {
    c->SetAnchoredPosition(p);
    // Later reads in the same call chain need bounds that include this move.
    UpdateBounds();
  }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
  velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!IsActive()) return;
  UpdateBounds();
  pointerStart_ = {};
  ScreenPointToLocalPointInRectangle(viewRect(), e.position, &pointerStart_);
  // OnDrag measures from this start rather than from the previous event, so the rubber effect does
  // not build up from event to event.
  contentStart_ = content_->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || !IsActive()) return;
  Vec2 local;
  if (!ScreenPointToLocalPointInRectangle(viewRect(), e.position, &local)) return;
  UpdateBounds();
  Vec2 position = contentStart_ + (local - pointerStart_);
  Vec2 offset = CalculateOffset(position - content_->anchoredPosition());
  // This puts the content exactly at the edge. Elastic movement then gives back part of the pull:
  // for an offset of -100 in a view of 100, the content rests about 35 past the edge.
  position += offset;
  if (movement_ == MovementType::Elastic) {
    for (int a = 0; a < 2; ++a)
      if (offset[a] != 0) position[a] -= RubberDelta(offset[a], viewBounds_.size()[a]);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!IsActive()) return;
  UpdateBounds();
  Vec2 delta = e.scrollDelta;
  delta.y = -delta.y;  // the wheel turned away from the user shows what is above
  if (vertical_ && !horizontal_) {
    // With a single axis enabled, the stronger wheel direction drives it, so a sideways wheel also
    // scrolls a vertical list.
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal_ && !vertical_) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  Vec2 position = content_->anchoredPosition() + delta * sensitivity_;
  if (movement_ == MovementType::Clamped)
    position += CalculateOffset(position - content_->anchoredPosition());
  SetContentAnchoredPosition(position);
  // Makes the spring in the next LateUpdate three times slower, so that it does not fight the
  // wheel.
  scrolling_ = true;
}

void ScrollRect::OnEnable() {
  // The first LateUpdate after enabling only records the state and raises no event.
  hasPrev_ = false;
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  scrolling_ = false;
  velocity_ = {};
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content_.get();
  if (!c) return;
  UpdateBounds();
  float dt = time().unscaledDeltaTime();
  Vec2 offset = CalculateOffset({});
  if (dt > 0) {
    if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
      Vec2 position = c->anchoredPosition();
      for (int a = 0; a < 2; ++a) {
        if (movement_ == MovementType::Elastic && offset[a] != 0) {
          float speed = velocity_[a];
          float smooth = scrolling_ ? elasticity_ * 3 : elasticity_;
          position[a] = SmoothDamp(position[a], position[a] + offset[a], speed, smooth, dt);
          // Speeds below one unit per second are dropped, or the motion would fade without ending.
          if (std::fabs(speed) < 1) speed = 0;
          velocity_[a] = speed;
        } else if (inertia_) {
          // The power makes the slowdown independent of frame rate: at a rate of 0.135, a speed of
          // 1000 is 135 after one second.
          velocity_[a] *= std::pow(deceleration_, dt);
          if (std::fabs(velocity_[a]) < 1) velocity_[a] = 0;
          position[a] += velocity_[a] * dt;
        } else {
          velocity_[a] = 0;
        }
      }
      if (movement_ == MovementType::Clamped) {
        offset = CalculateOffset(position - c->anchoredPosition());
        position += offset;
      }
      SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_) {
      Vec2 fresh = (c->anchoredPosition() - prevPosition_) / dt;
      // Blending evens out jerky frames: at dt 0.02 the new speed counts for a fifth.
      velocity_ = Lerp(velocity_, fresh, std::min(1.0f, dt * 10));
    }
  }
  if (!hasPrev_ || viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
      c->anchoredPosition() != prevPosition_) {
    bool first = !hasPrev_;
    // Recorded before the event, so a move made by a listener counts as a change in the next
    // LateUpdate.
    UpdatePrevData();
    if (!first) onValueChanged_.Invoke(normalizedPosition());
  }
  scrolling_ = false;
}

void ScrollRect::UpdatePrevData() {
  if (RectTransform* c = content_.get()) prevPosition_ = c->anchoredPosition();
  prevViewBounds_ = viewBounds_;
  prevContentBounds_ = contentBounds_;
  hasPrev_ = true;
}

float ScrollRect::horizontalNormalizedPosition() {
  UpdateBounds();
  Vec2 cs = contentBounds_.size(), vs = viewBounds_.size();
  // With nothing hidden there is no range to divide by, so the answer is one end or the other.
  if (cs.x <= vs.x || std::fabs(cs.x - vs.x) < 1e-4f)
    return viewBounds_.min.x > contentBounds_.min.x ? 1.0f : 0.0f;
  // A view of 0 to 100 over content from -50 to 250 gives 50 / 200 = 0.25.
  return (viewBounds_.min.x - contentBounds_.min.x) / (cs.x - vs.x);
}

float ScrollRect::verticalNormalizedPosition() {
  UpdateBounds();
  Vec2 cs = contentBounds_.size(), vs = viewBounds_.size();
  if (cs.y <= vs.y || std::fabs(cs.y - vs.y) < 1e-4f)
    return viewBounds_.min.y > contentBounds_.min.y ? 1.0f : 0.0f;
  return (viewBounds_.min.y - contentBounds_.min.y) / (cs.y - vs.y);
}

Vec2 ScrollRect::normalizedPosition() {
  return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
  SetNormalized(p.x, 0);
  SetNormalized(p.y, 1);
}

void ScrollRect::SetNormalized(float value, int axis) {
  RectTransform* c = content_.get();
  if (!c) return;
  UpdateBounds();
  float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
  // The inverse of the getters: 0.25 with 200 hidden puts the content's low edge 50 below the
  // view's.
  float wantedMin = viewBounds_.min[axis] - value * hidden;
  float shift = wantedMin - contentBounds_.min[axis];
  if (std::fabs(shift) > 0.01f) {
    Vec2 p = c->anchoredPosition();
    p[axis] += shift;
    c->SetAnchoredPosition(p);
    // Otherwise a running glide would carry the content away from the position just set.
    velocity_[axis] = 0;
    UpdateBounds();
  }
}

}  // namespace eng::ui
