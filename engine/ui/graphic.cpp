/*
 * Runs the tint fade of a graphic and its padded hit test. CrossFadeColor records a fade and
 * switches updates on; Update advances it and switches them off at the end.
 */
#include "engine/ui/graphic.h"

#include "engine/core/frame_clock.h"

namespace eng::ui {

RectTransform& Graphic::rectTransform() const {
  // The handle guards the cached pointer: the lookup runs again whenever the handle is empty.
  if (!rectHandle_) {
    rect_ = RectTransform::Of(gameObject());
    rectHandle_ = rect_;
  }
  return *rect_;
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
  if (!useAlpha) target.a = tint_.a;
  // Finishing at once also keeps Update from dividing by a zero duration.
  if (duration <= 0) {
    tint_ = target;
    fading_ = false;
    return;
  }
  // Starting from the current tint lets a new fade take over a running one without a jump.
  fadeFrom_ = tint_;
  fadeTo_ = target;
  fadeDuration_ = duration;
  fadeElapsed_ = 0;
  fadeUnscaled_ = ignoreTimeScale;
  fading_ = true;
  SetNeedsUpdate(true);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  CrossFadeColor(tint_.WithAlpha(alpha), duration, ignoreTimeScale, true);
}

void Graphic::Update() {
  if (fading_) {
    fadeElapsed_ += fadeUnscaled_ ? time().unscaledDeltaTime() : time().deltaTime();
    float t = Clamp01(fadeElapsed_ / fadeDuration_);
    tint_ = Lerp(fadeFrom_, fadeTo_, t);
    if (t >= 1) fading_ = false;
  }
  // A graphic at rest has no per-frame work: it leaves the frame until its next fade.
  if (!fading_) SetNeedsUpdate(false);
}

bool Graphic::HitTest(Vec2 local, const Rect& rect) const {
  Rect r{rect.x + raycastPadding_.left, rect.y + raycastPadding_.bottom,
         rect.width - raycastPadding_.left - raycastPadding_.right,
         rect.height - raycastPadding_.bottom - raycastPadding_.top};
  return r.Contains(local);
}

}  // namespace eng::ui
