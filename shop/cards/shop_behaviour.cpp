/*
 * Shifts the top background by kLift when the whole-number screen ratio is 1 or less.
 */
#include "shop/cards/shop_behaviour.h"

#include "engine/ui/canvas.h"

namespace brimble {

float ShopBehaviour::ScreenRatio() const {
  eng::ui::Canvas* canvas = eng::ui::Canvas::Of(gameObject());
  const eng::ui::ScreenInfo screen = canvas ? canvas->screen() : eng::ui::ScreenInfo{};
  if (screen.width <= 0) return 0;
  return static_cast<float>(screen.height / screen.width);
}

void ShopBehaviour::AdjustShopBgPosition() {
  if (ScreenRatio() > 1 || !shopTopBg) return;
  eng::ui::Vec2 at = shopTopBg->anchoredPosition();
  // The shift is relative to the current position, so a second call would add another 180.
  shopTopBg->SetAnchoredPosition({at.x, at.y + kLift});
}

}  // namespace brimble
