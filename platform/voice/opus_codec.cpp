/*
 * Wraps one Opus encoder and one decoder for mono 20 ms frames. Both carry state from frame to
 * frame, so each stream needs its own object and its frames in order. If creation fails the
 * pointer stays null, and the calls yield an empty packet or silence.
 */
#include "platform/voice/opus_codec.h"

#include <opus.h>

#include <algorithm>

namespace platform::voice {

namespace {
// Enough for a 20 ms speech frame at any bit rate the encoder picks.
constexpr int kMaxPacket = 1275;
// Bits per second: about 60 bytes for each 20 ms frame.
constexpr int kBitRate = 24000;
}  // namespace

void OpusFrameEncoder::Free::operator()(OpusEncoder* e) const {
  opus_encoder_destroy(e);
}
void OpusFrameDecoder::Free::operator()(OpusDecoder* d) const {
  opus_decoder_destroy(d);
}

OpusFrameEncoder::OpusFrameEncoder() {
  int error = 0;
  encoder_.reset(opus_encoder_create(kSampleRate, 1, OPUS_APPLICATION_VOIP, &error));
  if (encoder_) {
    opus_encoder_ctl(encoder_.get(), OPUS_SET_BITRATE(kBitRate));
    // The channel is unreliable: the encoder plans for lost packets.
    opus_encoder_ctl(encoder_.get(), OPUS_SET_PACKET_LOSS_PERC(10));
    opus_encoder_ctl(encoder_.get(), OPUS_SET_INBAND_FEC(1));
  }
}

std::vector<uint8_t> OpusFrameEncoder::Encode(ConstFrame frame) {
  if (!encoder_) return {};
  std::vector<uint8_t> packet(kMaxPacket);
  opus_int32 n = opus_encode(encoder_.get(), frame.data(), static_cast<int>(frame.size()),
                             packet.data(), kMaxPacket);
  if (n <= 0) return {};
  packet.resize(static_cast<size_t>(n));
  return packet;
}

OpusFrameDecoder::OpusFrameDecoder() {
  int error = 0;
  decoder_.reset(opus_decoder_create(kSampleRate, 1, &error));
}

bool OpusFrameDecoder::Decode(std::span<const uint8_t> packet, Frame out) {
  // Opus treats empty input as a lost frame and would conceal it, so an empty packet is made a
  // failure here.
  int n = decoder_ && !packet.empty()
              ? opus_decode(decoder_.get(), packet.data(), static_cast<opus_int32>(packet.size()),
                            out.data(), static_cast<int>(out.size()), 0)
              : -1;
  // Only a full frame counts; a valid 10 ms packet gives 480 samples and is replaced by silence.
  if (n == static_cast<int>(out.size())) return true;
  std::fill(out.begin(), out.end(), int16_t{0});
  return false;
}

void OpusFrameDecoder::Conceal(Frame out) {
  int n = decoder_
              ? opus_decode(decoder_.get(), nullptr, 0, out.data(), static_cast<int>(out.size()), 0)
              : -1;
  if (n != static_cast<int>(out.size())) std::fill(out.begin(), out.end(), int16_t{0});
}

}  // namespace platform::voice
