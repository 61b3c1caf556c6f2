/*
 * Switches a loss marker between marked and unmarked, with the icon's active flag as the only
 * stored state. The three setters go through Settle first, so a drop still running cannot disturb
 * the new look. IsLost reads the flag back, so it is already true when the drop begins.
 */
#include "shop/events/loss_object.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace brimble {
namespace {

// The mark at rest: its size and full colour, with nothing moving it.
void Settle(eng::ui::Image& icon) {
  // The fade runs on the image and the scaling on its rect, so both need stopping; a live tween
  // would overwrite the values set here.
  eng::ui::KillTweens(icon);
  if (auto* rect = eng::ui::RectTransform::Of(icon.gameObject())) {
    eng::ui::KillTweens(*rect);
    rect->SetLocalScale(1);
  }
  icon.SetColor(eng::ui::Color::White());
}

}  // namespace

void LossObject::OnEnable() {
  if (box) box->SetActive(true);
}

void LossObject::SetToLost() {
  eng::ui::Image* icon = isLostIcon.get();
  if (!icon) return;
  Settle(*icon);
  icon->gameObject().SetActive(true);
}

void LossObject::SetToNotLost() {
  eng::ui::Image* icon = isLostIcon.get();
  if (!icon) return;
  Settle(*icon);
  icon->gameObject().SetActive(false);
}

void LossObject::SetToLostAnimation() {
  eng::ui::Image* icon = isLostIcon.get();
  if (!icon) return;
  Settle(*icon);
  icon->gameObject().SetActive(true);
  auto* rect = eng::ui::RectTransform::Of(icon->gameObject());
  rect->SetLocalScale(kStartScale);
  icon->SetColor({1, 1, 1, 0});
  eng::ui::DoFade(*icon, 1, kFadeInSeconds);
  // At 0.6 s the fade is done while OutQuart has covered 0.9375 of the way: the scale is then 5 -
  // 4 * 0.9375 = 1.25.
  eng::ui::DoScale(*rect, 1, kShrinkSeconds).SetEase(eng::EaseType::OutQuart);
}

bool LossObject::IsLost() const {
  return isLostIcon && isLostIcon->gameObject().activeSelf();
}

}  // namespace brimble
