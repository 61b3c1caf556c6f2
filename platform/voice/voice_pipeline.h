#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/voice/capture_processor.h"
#include "platform/voice/jitter_buffer.h"
#include "platform/voice/opus_codec.h"
#include "platform/voice/voice_format.h"

namespace platform::voice {

// How loud one side sounds now.
struct VoiceLevel {
  bool speaking = false;
  float amplitude = 0;
};

// One packet of the local microphone, numbered in sending order.
struct OutgoingFrame {
  uint32_t sequence = 0;
  std::vector<uint8_t> packet;
};

// The sound work of one voice client, on one thread and without any I/O: the microphone's frames
// are processed and encoded; each remote peer's packets go through its jitter buffer and
// decoder (lost frames concealed), and the unmuted peers are mixed into the frame to play.
class VoicePipeline {
 public:
  // A level above this counts as speech; the level decays so short pauses keep it.
  static constexpr float kSpeakingLevel = 0.01f;
  static constexpr float kLevelDecay = 0.85f;
  // After this many missing frames in a row a peer counts as silent, not lost.
  static constexpr int kSilentAfterMissing = 5;

  explicit VoicePipeline(bool processCapture = true);

  // Processes and encodes one microphone frame (changed in place by the processing).
  std::optional<OutgoingFrame> Capture(Frame frame);
  // The microphone stopped sending: the local level falls to silence.
  void CaptureIdle();
  const VoiceLevel& LocalLevel() const { return local_; }

  void AddPeer(uint16_t id);
  void RemovePeer(uint16_t id);
  bool HasPeer(uint16_t id) const { return peers_.count(id) > 0; }
  void SetPeerMuted(uint16_t id, bool muted);
  void Receive(uint16_t id, uint32_t sequence, std::span<const uint8_t> packet);
  // The next 20 ms of every peer, mixed; muted peers are decoded but not heard.
  void Mix(Frame out);
  std::optional<VoiceLevel> PeerLevel(uint16_t id) const;

  // Counts for tests and benchmarks.
  struct PeerCounts {
    int decoded = 0;
    int concealed = 0;
  };
  PeerCounts Counts(uint16_t id) const;

 private:
  struct Peer {
    VoiceJitterBuffer jitter;
    OpusFrameDecoder decoder;
    VoiceLevel level;
    PeerCounts counts;
    bool muted = false;
    int missingInRow = 0;
  };
  static void UpdateLevel(VoiceLevel& level, float frameLevel);

  std::unique_ptr<CaptureProcessor> processor_;
  OpusFrameEncoder encoder_;
  uint32_t nextSequence_ = 0;
  VoiceLevel local_;
  std::map<uint16_t, std::unique_ptr<Peer>> peers_;
  std::vector<uint8_t> packet_;
  std::array<int16_t, kFrameSamples> decoded_{};
  std::array<int32_t, kFrameSamples> sum_{};
};

}  // namespace platform::voice
