/*
 * Keeps a value within a range and maps it to the anchors of a fill and a handle rectangle.
 * Pointer input runs the other way: UpdateDrag turns a screen position into a fraction,
 * SetNormalizedValue into a value, and Set clamps it, redraws and notifies. Direction matters only
 * through axis and reversed.
 */
#include "engine/ui/slider.h"

#include <cmath>

namespace eng::ui {

int Slider::axis() const {
  return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
  return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

float Slider::Clamp(float v) const {
  // The range may run backwards (min above max), while std::clamp needs its bounds in order.
  float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers_) v = std::round(v);
  return v;
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = max;
  Set(value_, true);
  // Set returns early when the value stays the same, yet the fraction may move: 5 in 0..10 is 0.5,
  // in 0..20 it is 0.25.
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
  wholeNumbers_ = on;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetDirection(Direction d) {
  direction_ = d;
  UpdateVisuals();
}

float Slider::value() const {
  return wholeNumbers_ ? std::round(value_) : value_;
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero; it counts as the start.
  if (std::fabs(max_ - min_) < 1e-12f) return 0;
  return Clamp01((value() - min_) / (max_ - min_));
}

void Slider::SetNormalizedValue(float v) {
  SetValue(Lerp(min_, max_, Clamp01(v)));
}

void Slider::Set(float v, bool notify) {
  float nv = Clamp(v);
  if (nv == value_) return;
  value_ = nv;
  // Anchors are updated before listeners run, so they see the slider in its new position.
  UpdateVisuals();
  if (notify) onValueChanged_.Invoke(nv);
}

void Slider::SetFillRect(RectTransform* r) {
  fill_ = r;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
  handle_ = r;
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  int a = axis();
  float n = normalizedValue();
  if (RectTransform* f = fill_.get()) {
    Vec2 lo{0, 0}, hi{1, 1};
    // At n = 0.3 a reversed fill spans 0.7 to 1, a forward one 0 to 0.3; the other axis stays
    // full.
    if (reversed())
      lo[a] = 1 - n;
    else
      hi[a] = n;
    f->SetAnchors(lo, hi);
  }
  if (RectTransform* h = handle_.get()) {
    Vec2 lo{0, 0}, hi{1, 1};
    lo[a] = hi[a] = reversed() ? 1 - n : n;
    h->SetAnchors(lo, hi);
  }
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Brings the stored value into range without notifying listeners.
  Set(value_, false);
  UpdateVisuals();
}

void Slider::OnPointerDown(PointerEventData& e) {
  if (!IsInteractable()) return;
  Selectable::OnPointerDown(e);
  // Cleared first, so a press beside the handle moves the value right to the pointer.
  offset_ = {};
  RectTransform* h = handle_.get();
  Vec2 local;
  if (h && RectangleContainsScreenPoint(*h, e.pressPosition) &&
      ScreenPointToLocalPointInRectangle(*h, e.pressPosition, &local)) {
    offset_ = local;  // grabbing the handle does not make it jump
  } else {
    UpdateDrag(e);
  }
}

void Slider::OnDrag(PointerEventData& e) {
  if (!IsInteractable()) return;
  UpdateDrag(e);
}

void Slider::UpdateDrag(const PointerEventData& e) {
  // The handle's parent is the track if there is a handle, then the fill's parent, then the
  // slider's own rectangle.
  RectTransform* container = handle_ ? handle_->parent() : (fill_ ? fill_->parent() : nullptr);
  if (!container) container = RectTransform::Of(gameObject());
  int a = axis();
  Rect r = container->rect();
  if (r.size()[a] <= 0) return;
  Vec2 local;
  if (!ScreenPointToLocalPointInRectangle(*container, e.position, &local)) return;
  // For a track 200 wide starting at -100, a pointer at 50 and an offset of 10 give 140, so v =
  // 0.7, or 0.3 when reversed.
  local = local - r.min() - offset_;
  float v = Clamp01(local[a] / r.size()[a]);
  SetNormalizedValue(reversed() ? 1 - v : v);
}

}  // namespace eng::ui
