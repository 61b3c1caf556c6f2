#pragma once
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/ui_fixture.h"
#include "foundation/ui/buttons/custom_button.h"

namespace brimble::testing {

// The UI fixture with helpers for custom buttons and a finger (touch 0).
class ButtonFixture : public eng::ui::testing::UiFixture {
 protected:
  CustomButton* MakeButton(eng::GameObject* parent, const std::string& name, eng::ui::Vec2 at,
                           eng::ui::Vec2 size = {300, 120}) {
    eng::GameObject* o = Node(parent, name, at, size);
    o->AddComponent<eng::ui::Image>();
    return o->AddComponent<CustomButton>();
  }
  // Canvas points; the canvas is the screen here.
  void Press(eng::ui::Vec2 at) { events->PointerDown(0, Screen(at)); }
  void MoveTo(eng::ui::Vec2 at) { events->PointerMove(0, Screen(at)); }
  void Release(eng::ui::Vec2 at) { events->PointerUp(0, Screen(at)); }
  void Frames(int n, double seconds = 1.0 / 60) {
    for (int i = 0; i < n; ++i) engine.Step(seconds);
  }
};

}  // namespace brimble::testing
