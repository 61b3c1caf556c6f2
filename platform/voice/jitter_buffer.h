#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct JitterBuffer_;

namespace platform::voice {

// Orders one remote peer's packets by their frame number and hands them out one per 20 ms
// tick, holding back a little to ride out uneven arrival. A late packet is dropped; a missing
// one is reported so the decoder can conceal it.
class VoiceJitterBuffer {
 public:
  enum class Result { Packet, Missing, Empty };

  VoiceJitterBuffer();
  ~VoiceJitterBuffer();
  VoiceJitterBuffer(const VoiceJitterBuffer&) = delete;
  VoiceJitterBuffer& operator=(const VoiceJitterBuffer&) = delete;

  void Put(uint32_t sequence, std::span<const uint8_t> packet);
  // The next frame's packet into `packet` when the result is Packet.
  Result Get(std::vector<uint8_t>& packet);
  // Packets held and not yet handed out.
  int Held() const;

 private:
  JitterBuffer_* buffer_;
  bool started_ = false;
};

}  // namespace platform::voice
