#pragma once
#include <functional>

#include "platform/device/device.h"
#include "platform/device/process_spawner.h"
#include "platform/device/url_policy.h"

namespace platform::device {

// The device of a Linux desktop: not Android, no on-screen keyboard, nothing to vibrate, and
// links opened with the desktop's opener ("xdg-open <url>", the link as its one argument)
// when `rule` allows them. An intent's data address goes the same way: the desktop has no
// packages, so whatever opens that kind of link serves it. The clipboard is the window
// system's (none in a headless run).
class DesktopDevice final : public Device {
 public:
  static constexpr const char* kOpener = "xdg-open";
  static constexpr std::string_view kRefusedLink =
      "Refused to open a link that this build does not open";
  static constexpr std::string_view kCouldNotStart = "Could not start ";

  explicit DesktopDevice(ProcessSpawner& spawner, LinkRule rule = LinkRule::Release)
      : spawner_(spawner), rule_(rule) {}

  std::optional<int> SdkLevel() const override { return std::nullopt; }
  KeyboardHeight KeyboardHeightRatio() const override { return {0.0f, {}}; }
  void Vibrate() override {}
  OpenUrlResult OpenUrl(std::string_view url) override;
  StartActivityResult StartActivity(const Intent& intent) override;
  bool SetClipboardText(std::string_view text) override;
  // The microphone's permission is whether `canCapture` says a capture device can be opened;
  // unset, it counts as granted like every other permission here.
  bool HasPermission(std::string_view permission) const override;
  void SetMicrophoneCheck(std::function<bool()> canCapture) { canCapture_ = std::move(canCapture); }

 private:
  ProcessSpawner& spawner_;
  LinkRule rule_;
  std::function<bool()> canCapture_;
};

}  // namespace platform::device
