#pragma once
#include <optional>
#include <string>
#include <string_view>

// The few services of the device that the app asks for directly: the operating system's SDK
// level, the on-screen keyboard, vibration, opening links outside the app, runtime permissions,
// starting another app's screen and the clipboard.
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

// What the app asks another app to do on Android: an action on a data address, for the app of
// `package` only (any app that takes it when empty).
struct Intent {
  std::string action;
  std::string data;
  std::string package;
};

// Whether an intent was handed on; the reason when it was not.
struct StartActivityResult {
  bool started = false;
  std::string failure;
};

// The Android name of the microphone's permission.
constexpr std::string_view kRecordAudioPermission = "android.permission.RECORD_AUDIO";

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

  // Runtime permissions by their Android names. Off Android nothing is asked at run time, so
  // every permission counts as granted and a request does nothing.
  virtual bool HasPermission(std::string_view /*permission*/) const { return true; }
  virtual void RequestPermission(std::string_view /*permission*/) {}
  // Whether the system would explain a refused permission before asking again; false once the
  // player has answered (or off Android, where nothing is asked).
  virtual bool ShouldShowRequestPermissionRationale(std::string_view /*permission*/) const {
    return false;
  }
  // Starts the screen an intent names from the app's current activity; off Android there is
  // none to start it from.
  virtual StartActivityResult StartActivity(const Intent& /*intent*/) {
    return {false, "no Android activity to start an intent from"};
  }
  // Puts `text` on the system clipboard; false when there is none to reach.
  virtual bool SetClipboardText(std::string_view text) = 0;
};

}  // namespace platform::device
