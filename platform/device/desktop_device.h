#pragma once
#include "platform/device/device.h"
#include "platform/device/process_spawner.h"

namespace platform::device {

// The device of a Linux desktop: not Android, no on-screen keyboard, nothing to vibrate, and
// links opened with the desktop's opener ("xdg-open <url>", the link as its one argument).
class DesktopDevice final : public Device {
 public:
  static constexpr const char* kOpener = "xdg-open";

  explicit DesktopDevice(ProcessSpawner& spawner) : spawner_(spawner) {}

  std::optional<int> SdkLevel() const override { return std::nullopt; }
  KeyboardHeight KeyboardHeightRatio() const override { return {0.0f, {}}; }
  void Vibrate() override {}
  OpenUrlResult OpenUrl(std::string_view url) override;

 private:
  ProcessSpawner& spawner_;
};

}  // namespace platform::device
