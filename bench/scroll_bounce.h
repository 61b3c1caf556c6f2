#pragma once
#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace bench {

// Scrolls a list's content back and forth, one step a frame, turning at the top and at the
// bottom once the list has loaded its last row; a pass is one full run to an end.
struct ScrollBounce {
  float speed = 0;
  float direction = 1;
  int passes = 0;

  void Step(eng::ui::RectTransform& content, float viewHeight, bool atEnd) {
    const float maxY = std::max(0.0f, content.rect().height - viewHeight);
    float y = content.anchoredPosition().y + direction * speed;
    if (y >= maxY && atEnd) {
      y = maxY;
      direction = -1;
      ++passes;
    } else if (y <= 0) {
      y = 0;
      if (direction < 0) ++passes;
      direction = 1;
    }
    content.SetAnchoredPosition({0, std::min(y, maxY)});
  }
};

}  // namespace bench
