#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/voice/voice_format.h"

struct OpusEncoder;
struct OpusDecoder;

namespace platform::voice {

// Opus for speech, one 20 ms frame per packet.
class OpusFrameEncoder {
 public:
  OpusFrameEncoder();
  // The packet of one frame; empty when the encoder failed.
  std::vector<uint8_t> Encode(ConstFrame frame);

 private:
  struct Free {
    void operator()(OpusEncoder* e) const;
  };
  std::unique_ptr<OpusEncoder, Free> encoder_;
};

class OpusFrameDecoder {
 public:
  OpusFrameDecoder();
  // False (and silence) for a packet that does not decode.
  bool Decode(std::span<const uint8_t> packet, Frame out);
  // A stand-in for a lost frame, carried on from what came before.
  void Conceal(Frame out);

 private:
  struct Free {
    void operator()(OpusDecoder* d) const;
  };
  std::unique_ptr<OpusDecoder, Free> decoder_;
};

}  // namespace platform::voice
