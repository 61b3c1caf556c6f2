#pragma once
#include <functional>

#include "engine/core/component.h"

namespace brimble {

// The group pages of the menu. Until the group hub is built, set-up completes at once.
class GroupManager : public eng::Component {
 public:
  void Initialize(bool hasGroup, std::function<void()> onComplete);
  bool initialized() const { return initialized_; }

 private:
  bool initialized_ = false;
};

}  // namespace brimble
