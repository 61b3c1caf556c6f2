#pragma once
#include <vector>

#include "app_run.h"
#include "engine/core/game_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace brimble::testing {

// A player's finger on the app's screen: taps land where a player would see the object.
struct Finger {
  AppRun& run;
  eng::ui::EventSystem*& events;

  static eng::ui::Vec2 Centre(const eng::GameObject& object) {
    eng::ui::Vec3 c[4];
    eng::ui::RectTransform::Of(const_cast<eng::GameObject&>(object))->GetWorldCorners(c);
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  }
  // A tap at a screen point, whatever is there.
  void TapAt(eng::ui::Vec2 at) {
    events->PointerDown(1, at);
    events->PointerUp(1, at);
    run.RunFor(0.1);
  }
  // Taps the centre of `object`, when nothing covers it there.
  bool Tap(eng::GameObject& object) {
    const eng::ui::Vec2 at = Centre(object);
    std::vector<eng::ui::RaycastResult> hits = events->RaycastAll(at);
    if (hits.empty() || !hits.front().gameObject) return false;
    eng::GameObject* top = hits.front().gameObject.get();
    if (top != &object && !top->IsChildOf(&object)) return false;
    TapAt(at);
    return true;
  }
};

}  // namespace brimble::testing
