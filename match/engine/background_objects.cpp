/*
 * Reads the screen size from the object's canvas, or from the event system when there is no
 * canvas, and moves the listed decorations to the left and right edges if the screen is wide
 * enough for its height.
 */
#include "match/engine/background_objects.h"

#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace brimble {

void BackGroundObjects::Start() {
  eng::ui::ScreenInfo screen;
  if (eng::ui::Canvas* canvas = eng::ui::Canvas::Of(gameObject())) {
    screen = canvas->screen();
  } else if (eng::ui::EventSystem* events = eng::ui::EventSystem::Find(engine())) {
    screen = events->screen();
  }
  // The ratio below divides by the width, so it must be positive.
  if (screen.width <= 0) return;
  float ratio = static_cast<float>(screen.height) / static_cast<float>(screen.width);
  // A 1080 by 2400 screen has ratio 2.22 and is left alone; 768 by 1024 has 1.33 and is pinned.
  if (ratio >= 16.0f / 9.0f) return;
  auto pin = [](eng::ui::RectTransform* r, float x) {
    if (!r) return;
    // Both anchors get the same point, at half height on the chosen edge. The horizontal offset is
    // reset to 0 and the vertical one kept.
    r->SetAnchors({x, 0.5f}, {x, 0.5f});
    r->SetAnchoredPosition({0, r->anchoredPosition().y});
  };
  for (auto& r : leftSideObjects) pin(r.get(), 0);
  for (auto& r : rightSideObjects) pin(r.get(), 1);
}

}  // namespace brimble
