/*
 * Carries sound both ways between raw frames and packets. Capture cleans, measures and encodes a
 * microphone frame, while Receive files packets per peer and Mix turns one frame from each peer
 * into the sound to play. The finished mix goes back to the capture processor as its echo
 * reference.
 */
#include "platform/voice/voice_pipeline.h"

#include <algorithm>
#include <limits>

namespace platform::voice {

VoicePipeline::VoicePipeline(bool processCapture) {
  if (processCapture) processor_ = std::make_unique<CaptureProcessor>();
}

void VoicePipeline::UpdateLevel(VoiceLevel& level, float frameLevel) {
  // Rises at once with a loud frame and fades by the decay factor, so short pauses between words
  // do not flicker.
  level.amplitude = std::max(frameLevel, level.amplitude * kLevelDecay);
  level.speaking = level.amplitude > kSpeakingLevel;
}

std::optional<OutgoingFrame> VoicePipeline::Capture(Frame frame) {
  bool voice = processor_ ? processor_->ProcessCapture(frame) : true;
  float level = FrameLevel(frame);
  UpdateLevel(local_, level);
  local_.speaking = local_.speaking && voice;
  std::vector<uint8_t> packet = encoder_.Encode(frame);
  // A failed encode uses no sequence number, so receivers see no gap from it.
  if (packet.empty()) return std::nullopt;
  return OutgoingFrame{nextSequence_++, std::move(packet)};
}

void VoicePipeline::CaptureIdle() {
  UpdateLevel(local_, 0);
}

void VoicePipeline::AddPeer(uint16_t id) {
  // An existing peer is left alone and keeps its decoder and buffer.
  if (!peers_.count(id)) peers_[id] = std::make_unique<Peer>();
}

void VoicePipeline::RemovePeer(uint16_t id) {
  peers_.erase(id);
}

void VoicePipeline::SetPeerMuted(uint16_t id, bool muted) {
  if (auto it = peers_.find(id); it != peers_.end()) it->second->muted = muted;
}

void VoicePipeline::Receive(uint16_t id, uint32_t sequence, std::span<const uint8_t> packet) {
  if (auto it = peers_.find(id); it != peers_.end()) it->second->jitter.Put(sequence, packet);
}

void VoicePipeline::Mix(Frame out) {
  std::fill(sum_.begin(), sum_.end(), 0);
  for (auto& [id, peer] : peers_) {
    Frame decoded(decoded_);
    // Muted peers are drained and decoded too, so their timing and level stay current and unmuting
    // resumes in step.
    switch (peer->jitter.Get(packet_)) {
      case VoiceJitterBuffer::Result::Packet:
        peer->missingInRow = 0;
        peer->decoder.Decode(packet_, decoded);
        ++peer->counts.decoded;
        break;
      case VoiceJitterBuffer::Result::Missing:
        // Only a short gap is concealed; a longer one turns to silence.
        if (++peer->missingInRow <= kSilentAfterMissing) {
          peer->decoder.Conceal(decoded);
          ++peer->counts.concealed;
        } else {
          std::fill(decoded.begin(), decoded.end(), int16_t{0});
        }
        break;
      case VoiceJitterBuffer::Result::Empty:
        std::fill(decoded.begin(), decoded.end(), int16_t{0});
        break;
    }
    UpdateLevel(peer->level, FrameLevel(decoded));
    if (peer->muted) continue;
    for (size_t i = 0; i < kFrameSamples; ++i) sum_[i] += decoded[i];
  }
  constexpr int32_t lo = std::numeric_limits<int16_t>::min();
  constexpr int32_t hi = std::numeric_limits<int16_t>::max();
  for (size_t i = 0; i < kFrameSamples; ++i)
    out[i] = static_cast<int16_t>(std::clamp(sum_[i], lo, hi));
  if (processor_) processor_->AnalyzePlayback(out);
}

std::optional<VoiceLevel> VoicePipeline::PeerLevel(uint16_t id) const {
  auto it = peers_.find(id);
  if (it == peers_.end()) return std::nullopt;
  return it->second->level;
}

VoicePipeline::PeerCounts VoicePipeline::Counts(uint16_t id) const {
  auto it = peers_.find(id);
  return it == peers_.end() ? PeerCounts{} : it->second->counts;
}

}  // namespace platform::voice
