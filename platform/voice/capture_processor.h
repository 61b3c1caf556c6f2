#pragma once
#include <memory>

#include "platform/voice/voice_format.h"

namespace webrtc {
class AudioProcessing;
}

namespace platform::voice {

// Cleans the microphone's frames before they are sent: echo cancellation against what was
// played, noise suppression, automatic gain and voice activity.
class CaptureProcessor {
 public:
  CaptureProcessor();
  ~CaptureProcessor();
  CaptureProcessor(const CaptureProcessor&) = delete;
  CaptureProcessor& operator=(const CaptureProcessor&) = delete;

  // Processes the frame in place; true when it holds a voice.
  bool ProcessCapture(Frame frame);
  // The frame about to be played, which the echo canceller takes out of the capture.
  void AnalyzePlayback(ConstFrame frame);

 private:
  std::unique_ptr<webrtc::AudioProcessing> apm_;
};

}  // namespace platform::voice
