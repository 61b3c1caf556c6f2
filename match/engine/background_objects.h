#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"

namespace brimble {

// Pins side decorations to the screen's edges on screens less tall than 16:9, where the table
// would otherwise leave them floating inwards. Acts once when it starts.
class BackGroundObjects : public eng::Component {
 public:
  std::vector<eng::Handle<eng::ui::RectTransform>> leftSideObjects;
  std::vector<eng::Handle<eng::ui::RectTransform>> rightSideObjects;

  void Start() override;
};

}  // namespace brimble
