#pragma once
#include <string>

#include "engine/core/component.h"

namespace platform::device {
class Device;
}

namespace brimble {

// Opens a configured link outside the app (the scene binds a button's click to OpenLink).
class LinkButton : public eng::Component {
 public:
  explicit LinkButton(platform::device::Device& device) : device_(device) {}

  std::string link;

  void OpenLink();

 private:
  platform::device::Device& device_;
};

}  // namespace brimble
