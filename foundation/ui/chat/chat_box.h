#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/event.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "foundation/ui/buttons/custom_button.h"

namespace eng::ui {
class EventSystem;
}
namespace platform::device {
class Device;
}

namespace brimble {

// Logged, with the reason, when the device cannot say how tall its keyboard is.
inline constexpr std::string_view kKeyboardHeightFailed = "Failed to get keyboard height: ";

// The chat text entry of the match, the one-to-one chat and the group page. Shown, it focuses
// its field (which brings the on-screen keyboard up); the send button works only while there is
// text; a sent text goes to the owner. While the keyboard is up it keeps its input window above
// it and reports the keyboard's height in canvas units, 0 once it goes away.
//
// In its own-window mode (the default) the send button sends and the window floats above the
// keyboard; in keyboard-only mode the keyboard's submit key sends and the box closes when the
// field loses focus or the keyboard goes away.
class ChatBox : public eng::Component {
 public:
  // The window's bottom sits this share of the canvas height above the keyboard's top.
  static constexpr float kWindowGap = 0.15f;
  // Seconds after showing before a keyboard that went away closes a keyboard-only box.
  static constexpr float kActivationDelay = 0.2f;

  // Scene data: the send button, the field, the object hidden after a
  // message is sent, the floating window, the mode, and the device that measures the keyboard
  // (none: no keyboard).
  eng::Handle<CustomButton> SubmitButton;
  eng::Handle<eng::ui::InputField> InputField;
  eng::Handle<eng::GameObject> panel;
  eng::Handle<eng::ui::RectTransform> window;
  bool customWindowIsActive = true;
  platform::device::Device* device = nullptr;

  // The owner's action for each sent message (never empty; spaces alone do count).
  std::function<void(const std::string&)> OnSubmitMessage;
  // The keyboard's height in canvas units while it is up, 0 when it goes away.
  eng::ui::Event<float>& OnKeyboardSizeChanged() { return onKeyboardSizeChanged_; }

  // The share of the screen's height the keyboard covers, 0 without one; a device that cannot
  // tell is logged and taken as half the screen.
  static float GetKeyboardHeightRatio(const platform::device::Device* device);

  bool isActive() const { return isActive_; }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Submit(const std::string& text);
  bool KeyboardVisible();
  void Close();

  eng::Handle<eng::ui::RectTransform> canvas_;
  eng::Handle<eng::ui::EventSystem> events_;
  eng::ui::Event<float> onKeyboardSizeChanged_;
  bool isActive_ = false;
  bool closing_ = false;
};

}  // namespace brimble
