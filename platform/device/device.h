#pragma once
#include <optional>
#include <string>
#include <string_view>

// The few services of the device that the app asks for directly: the operating system's SDK
// level, the on-screen keyboard, vibration, opening links outside the app and the clipboard.
namespace platform::device {

// How much of the screen the on-screen keyboard covers: a ratio of the screen's height (0 when
// there is none), or no ratio and the reason when the platform could not tell.
struct KeyboardHeight {
  std::optional<float> ratio;
  std::string failure;
};

enum class OpenUrlResult {
  Opened,   // handed to the system's opener
  Refused,  // not a link this build opens (see IsOpenableUrl)
  Failed,   // allowed, but the opener could not be started
};

class Device {
 public:
  virtual ~Device() = default;

  // The Android SDK level; no value when not running on Android.
  virtual std::optional<int> SdkLevel() const = 0;
  virtual KeyboardHeight KeyboardHeightRatio() const = 0;
  virtual void Vibrate() = 0;
  // Opens https links and the store app's own links ("bazaar://") outside the app (and, in a
  // development build, links to this machine's local pages).
  virtual OpenUrlResult OpenUrl(std::string_view url) = 0;
  // Puts `text` on the system clipboard; false when there is none to reach.
  virtual bool SetClipboardText(std::string_view text) = 0;
};

}  // namespace platform::device
