/*
 * Adapts Speex's jitter buffer to whole voice frames: Put files a packet under a time derived from
 * its frame number, and Get takes one frame's worth and advances the clock. Get must therefore be
 * called once per frame of playback.
 */
#include "platform/voice/jitter_buffer.h"

#include <speex/speex_jitter.h>

#include "platform/voice/voice_format.h"

namespace platform::voice {

namespace {
constexpr size_t kMaxPacket = 1500;
}

VoiceJitterBuffer::VoiceJitterBuffer() : buffer_(jitter_buffer_init(kFrameSamples)) {}

VoiceJitterBuffer::~VoiceJitterBuffer() {
  jitter_buffer_destroy(buffer_);
}

void VoiceJitterBuffer::Put(uint32_t sequence, std::span<const uint8_t> packet) {
  // Put refuses anything larger than the buffer Get offers, so a stored packet always fits.
  if (packet.empty() || packet.size() > kMaxPacket) return;
  JitterBufferPacket p{};
  p.data = const_cast<char*>(reinterpret_cast<const char*>(packet.data()));
  p.len = static_cast<spx_uint32_t>(packet.size());
  // Speex orders by time in samples: frame 3 starts at 2880 and spans 960.
  p.timestamp = sequence * static_cast<spx_uint32_t>(kFrameSamples);
  p.span = static_cast<spx_uint32_t>(kFrameSamples);
  p.sequence = static_cast<spx_uint16_t>(sequence);
  jitter_buffer_put(buffer_, &p);
  started_ = true;
}

VoiceJitterBuffer::Result VoiceJitterBuffer::Get(std::vector<uint8_t>& packet) {
  // Before the first packet the clock stands still, so waiting for a peer to speak is not counted
  // as loss.
  if (!started_) return Result::Empty;
  packet.resize(kMaxPacket);
  JitterBufferPacket p{};
  p.data = reinterpret_cast<char*>(packet.data());
  p.len = static_cast<spx_uint32_t>(packet.size());
  spx_int32_t offset = 0;
  int got = jitter_buffer_get(buffer_, &p, static_cast<spx_int32_t>(kFrameSamples), &offset);
  jitter_buffer_tick(buffer_);
  if (got == JITTER_BUFFER_OK) {
    packet.resize(p.len);
    return Result::Packet;
  }
  packet.clear();
  return Result::Missing;
}

int VoiceJitterBuffer::Held() const {
  int count = 0;
  jitter_buffer_ctl(buffer_, JITTER_BUFFER_GET_AVAILABLE_COUNT, &count);
  return count;
}

}  // namespace platform::voice
