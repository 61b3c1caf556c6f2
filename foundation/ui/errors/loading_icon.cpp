/*
 * Restarts an endless turn whenever the spinner is enabled and kills it when disabled, so repeated
 * showing does not leave two turns running on one transform.
 */
#include "foundation/ui/errors/loading_icon.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace brimble {

void LoadingIcon::OnEnable() {
  eng::ui::RectTransform& rect = *eng::ui::RectTransform::Of(gameObject());
  rect.SetLocalEulerAngles({});
  eng::ui::DoLocalRotate(rect, {0, 0, -360}, turnAnimation.Duration, eng::RotateMode::FastBeyond360)
      .SetEase(turnAnimation.Ease)
      .SetLoops(-1);
}

void LoadingIcon::OnDisable() {
  eng::ui::KillTweens(*eng::ui::RectTransform::Of(gameObject()));
}

}  // namespace brimble
