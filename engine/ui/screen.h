#pragma once
#include "engine/ui/geometry.h"

namespace eng::ui {

// The drawable area in pixels, and the part of it that no notch or system bar covers
// (origin at the lower-left corner).
struct ScreenInfo {
  int width = 1080;
  int height = 2520;
  Rect safeArea{0, 0, 1080, 2520};
  static ScreenInfo Full(int width, int height) {
    return {width, height, Rect{0, 0, static_cast<float>(width), static_cast<float>(height)}};
  }
  bool operator==(const ScreenInfo&) const = default;
};

}  // namespace eng::ui
