/*
 * Takes the microphone through Off, Asking and On from a single button. A tap flips voiceEnabled,
 * then either starts the permission task or switches off; the task ends in SwitchOn or in an
 * error. SwitchOn and SwitchOff tell the listeners of BroadCastStateChanged and set the greying
 * and the game's sound cap to match.
 */
#include "match/interaction/voice_button.h"

#include "foundation/services/audio/audio_clip_manager.h"
#include "foundation/ui/error_sink.h"
#include "foundation/ui/errors/error_displayer.h"
#include "foundation/ui/names.h"
#include "platform/device/device.h"

namespace brimble {

using platform::device::kRecordAudioPermission;

void VoiceButton::Start() {
  if (!button) button = gameObject().GetComponent<eng::ui::Button>();
  if (eng::ui::GreyEffect* grey = GreyingEffect.get()) grey->SetEnabled(true);
  if (eng::ui::Button* b = button.get()) b->onClick().AddListener([this] { ToggleVoice(); });
}

void VoiceButton::ToggleVoice() {
  // If the connection drops while the microphone is on, the next tap comes in here: it shows the
  // error and switches off instead of flipping the flag.
  if (!voiceConnected || !voiceConnected()) {
    ShowError(Names::VoiceServerUnavailable());
    voiceEnabled = false;
    SwitchOff();
    return;
  }
  voiceEnabled = !voiceEnabled;
  if (voiceEnabled) {
    state_ = State::Asking;
    asking_ = StartTask(AskForMicrophone());
  } else {
    SwitchOff();
  }
}

eng::Task VoiceButton::AskForMicrophone() {
  bool granted = !device || device->HasPermission(kRecordAudioPermission);
  if (!granted) {
    platform::device::Device* d = device;
    d->RequestPermission(kRecordAudioPermission);
    // The wait can end without a grant, so the permission is read once more below and only that
    // reading decides.
    co_await eng::WaitUntil{[d] {
      return d->HasPermission(kRecordAudioPermission) ||
             !d->ShouldShowRequestPermissionRationale(kRecordAudioPermission);
    }};
    co_await eng::NextFrame{};
    co_await eng::NextFrame{};
    granted = d->HasPermission(kRecordAudioPermission);
  }
  if (granted) {
    SwitchOn();
  } else {
    ShowError(Names::MicrophonePermissionDenied());
    voiceEnabled = false;
    state_ = State::Off;
  }
}

void VoiceButton::SwitchOn() {
  state_ = State::On;
  BroadCastStateChanged.Invoke(true);
  if (eng::ui::GreyEffect* grey = GreyingEffect.get()) grey->SetEnabled(false);
  if (AudioClipManager* audio = AudioClipManager::Instance()) audio->SetSoundCap(kSoundCapWhileOn);
}

void VoiceButton::SwitchOff() {
  // A tap while Asking also ends up here; stopping the task keeps a late grant from turning the
  // microphone on.
  StopTask(asking_);
  state_ = State::Off;
  BroadCastStateChanged.Invoke(false);
  if (eng::ui::GreyEffect* grey = GreyingEffect.get()) grey->SetEnabled(true);
  if (AudioClipManager* audio = AudioClipManager::Instance()) audio->SetSoundCap(1);
}

void VoiceButton::ShowError(std::string_view text) {
  ErrorSink* sink = errorSink ? errorSink() : ErrorDisplayer::CurrentErrorSink();
  RaiseError(sink, text, ErrorType::Close);
}

}  // namespace brimble
