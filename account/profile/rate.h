#pragma once
#include "engine/core/component.h"

namespace brimble {

// The rating prompt. Until its screen is built it only shows its object.
class Rate : public eng::Component {
 public:
  void OpenRatingPanel();
};

}  // namespace brimble
