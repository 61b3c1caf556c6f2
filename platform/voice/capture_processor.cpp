/*
 * Filters captured speech in place and reports whether it holds a voice. Capture and playback
 * frames are both cut into chunks and fed to the same WebRTC processor: playback gives the echo
 * canceller its reference for what to remove from capture.
 */
#include "platform/voice/capture_processor.h"

#include <webrtc/modules/audio_processing/include/audio_processing.h>
#include <webrtc/modules/interface/module_common_types.h>

#include <algorithm>

namespace platform::voice {

namespace {

// The processor works on 10 ms chunks.
constexpr size_t kChunk = kFrameSamples / 2;
// Capture to playback on a desktop device, roughly; the canceller adapts around it.
constexpr int kStreamDelayMs = 40;

void Load(webrtc::AudioFrame& chunk, const int16_t* samples) {
  chunk.sample_rate_hz_ = kSampleRate;
  chunk.num_channels_ = 1;
  chunk.samples_per_channel_ = kChunk;
  std::copy_n(samples, kChunk, chunk.data_);
}

}  // namespace

CaptureProcessor::CaptureProcessor() : apm_(webrtc::AudioProcessing::Create()) {
  if (!apm_) return;
  apm_->echo_cancellation()->Enable(true);
  apm_->noise_suppression()->set_level(webrtc::NoiseSuppression::kHigh);
  apm_->noise_suppression()->Enable(true);
  apm_->gain_control()->set_mode(webrtc::GainControl::kAdaptiveDigital);
  apm_->gain_control()->Enable(true);
  apm_->voice_detection()->Enable(true);
}

CaptureProcessor::~CaptureProcessor() = default;

bool CaptureProcessor::ProcessCapture(Frame frame) {
  // Without a processor the audio passes unchanged and its level alone decides.
  if (!apm_) return FrameLevel(frame) > 0.01f;
  bool voice = false;
  webrtc::AudioFrame chunk;
  for (size_t at = 0; at < frame.size(); at += kChunk) {
    Load(chunk, frame.data() + at);
    // With echo cancellation on, WebRTC wants the delay set anew before each ProcessStream call.
    apm_->set_stream_delay_ms(kStreamDelayMs);
    apm_->ProcessStream(&chunk);
    std::copy_n(chunk.data_, kChunk, frame.data() + at);
    // One chunk with voice marks the whole frame.
    voice = voice || apm_->voice_detection()->stream_has_voice();
  }
  return voice;
}

void CaptureProcessor::AnalyzePlayback(ConstFrame frame) {
  if (!apm_) return;
  webrtc::AudioFrame chunk;
  // Playback is only analysed: the frame is const and nothing is copied back.
  for (size_t at = 0; at < frame.size(); at += kChunk) {
    Load(chunk, frame.data() + at);
    apm_->AnalyzeReverseStream(&chunk);
  }
}

}  // namespace platform::voice
