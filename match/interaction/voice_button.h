#pragma once
#include <functional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/event.h"
#include "engine/ui/grey_effect.h"

namespace platform::device {
class Device;
}

namespace brimble {

class ErrorSink;

// The microphone toggle of the match screen: grey while off; a tap while the voice client is
// connected asks for the microphone and turns sending on, the next tap turns it off.
class VoiceButton : public eng::Component {
 public:
  // The game's own sound while the microphone is on, as a share of its volume.
  static constexpr float kSoundCapWhileOn = 0.2f;

  enum class State { Off, Asking, On };

  eng::Handle<eng::ui::GreyEffect> GreyingEffect;
  eng::Handle<eng::ui::Button> button;  // taken from the same object when unset
  // Where the microphone's permission is asked; none: granted.
  platform::device::Device* device = nullptr;
  // Whether the voice client is connected; set by the voice chat. Unset: not connected.
  std::function<bool()> voiceConnected;
  // The error popup; unset: the scene's current one.
  std::function<ErrorSink*()> errorSink;
  bool voiceEnabled = false;
  eng::ui::Event<bool> BroadCastStateChanged;

  void Start() override;
  void ToggleVoice();
  State state() const { return state_; }

 private:
  eng::Task AskForMicrophone();
  void SwitchOn();
  void SwitchOff();
  void ShowError(std::string_view text);

  State state_ = State::Off;
  eng::TaskHandle asking_;
};

}  // namespace brimble
