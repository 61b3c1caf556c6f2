#pragma once
#include "engine/core/component.h"

namespace brimble {

// The name-change popup. Until its screen is built it only opens and closes its object.
class ChangeName : public eng::Component {
 public:
  // With `firstTime` the popup cannot be dismissed without choosing a name.
  void OpenNameChangePanel(bool firstTime);
  bool firstTime() const { return firstTime_; }

 private:
  bool firstTime_ = false;
};

}  // namespace brimble
