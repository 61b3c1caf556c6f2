#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

// The one audio format of the voice chat: 48 kHz mono, 16-bit samples, 20 ms frames.
namespace platform::voice {

constexpr int kSampleRate = 48000;
constexpr int kFrameMs = 20;
constexpr size_t kFrameSamples = kSampleRate / 1000 * kFrameMs;  // 960

using Frame = std::span<int16_t, kFrameSamples>;
using ConstFrame = std::span<const int16_t, kFrameSamples>;

// The frame's root-mean-square level, 0 (silence) to 1 (full scale).
float FrameLevel(ConstFrame frame);

}  // namespace platform::voice
