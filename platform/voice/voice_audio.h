#pragma once
#include <memory>

#include "platform/voice/voice_format.h"

namespace platform::voice {

// The voice chat's sound: a capture and a playback side, each one frame at a time. Called from
// the voice worker only; the worker's 20 ms tick paces both.
class VoiceAudio {
 public:
  virtual ~VoiceAudio() = default;
  // The next captured frame; false when none is ready (nothing is sent then).
  virtual bool CaptureFrame(Frame frame) = 0;
  virtual void PlayFrame(ConstFrame frame) = 0;
};

// Captures silence and plays into nothing: for headless runs and machines without a device.
class SilentVoiceAudio final : public VoiceAudio {
 public:
  bool CaptureFrame(Frame frame) override;
  void PlayFrame(ConstFrame) override {}
};

// SDL2's default capture and playback devices; the silent sides where a device cannot be
// opened (either side alone may be silent).
std::unique_ptr<VoiceAudio> OpenSdlVoiceAudio();

// Whether a capture device can be opened now: the desktop's answer to the microphone
// permission.
bool CanOpenCaptureDevice();

}  // namespace platform::voice
