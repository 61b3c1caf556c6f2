/*
 * Slides a panel up into place when enabled, hides the menu it covers once the slide ends, and
 * undoes this when disabled. Both steps are reported to the PanelController if there is one.
 */
#include "foundation/ui/popups/panel_behaviour.h"

#include "engine/core/bind_alive.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/ui/popups/panel_controller.h"

namespace brimble {

void PanelBehaviour::Close() {
  gameObject().SetActive(false);
}

void PanelBehaviour::OnEnable() {
  eng::ui::RectTransform& rect = *eng::ui::RectTransform::Of(gameObject());
  // Read before the anchors move, since they affect the size; with both anchors at one point, the
  // size delta is the size itself.
  eng::ui::Vec2 size = rect.size();
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetSizeDelta(size);
  // Starts one panel height below the centre: a height of 800 slides from -800 to 0.
  rect.SetAnchoredPosition({0, -size.y});
  tween_ = eng::ui::DoAnchorPosY(rect, 0, slideAnimation.Duration)
               .SetEase(slideAnimation.Ease)
               .OnComplete(eng::BindAlive(this, [](PanelBehaviour* panel) {
                 if (eng::GameObject* covered = panel->menu.get()) covered->SetActive(false);
                 panel->tween_ = eng::Tween();
               }));
  if (PanelController* controller = PanelController::InstanceOrNull()) controller->SetAsOpen(this);
}

void PanelBehaviour::OnDisable() {
  // Stops an unfinished slide, whose completion would otherwise hide the menu after the panel has
  // closed.
  if (tween_) tween_.Kill();
  tween_ = eng::Tween();
  if (eng::GameObject* covered = menu.get()) covered->SetActive(true);
  if (PanelController* controller = PanelController::InstanceOrNull())
    controller->SetAsClosed(this);
}

}  // namespace brimble
