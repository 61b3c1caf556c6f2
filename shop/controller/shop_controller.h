#pragma once
#include <functional>

#include "engine/core/component.h"

namespace brimble {

// The shop page's controller in scene 0. Until the shop catalogue is built, its set-up has
// nothing to load and calls back at once.
class ShopController : public eng::Component {
 public:
  void Initialize(std::function<void()> callback);
};

}  // namespace brimble
