#pragma once
#include <functional>
#include <string>

#include "engine/core/component.h"

namespace platform::device {
class Device;
}

namespace brimble {

class ErrorSink;

// Opens a configured link outside the app (the scene binds a button's click to OpenLink). A link
// the device's rule refuses, or one that does not open, is told to the player.
class LinkButton : public eng::Component {
 public:
  explicit LinkButton(platform::device::Device& device) : device_(device) {}

  std::string link;
  // The scene's error popup; unset: the error access point's (the log when there is none).
  std::function<ErrorSink*()> errorSink;

  void OpenLink();

 private:
  platform::device::Device& device_;
};

}  // namespace brimble
