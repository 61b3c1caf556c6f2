#pragma once
#include "engine/ui/geometry.h"

namespace eng {
class Engine;
}

namespace brimble {

// Touch queries for code that polls instead of receiving pointer events.
class InputGetter {
 public:
  InputGetter() = delete;

  // At least one finger touches the screen (false without an event system).
  static bool IsScreenTouched(eng::Engine& engine);
  // The screen position of the first touch.
  static eng::ui::Vec2 GetTouchPosition(eng::Engine& engine);
};

}  // namespace brimble
