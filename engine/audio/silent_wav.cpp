/*
 * Writes a 44-byte PCM header and then zero samples in one pass, since the duration gives every
 * size beforehand.
 */
#include "engine/audio/silent_wav.h"

#include <cstdint>
#include <fstream>
#include <string>

namespace eng::audio {

bool WriteSilentWav(const std::filesystem::path& path, double seconds) {
  const uint32_t rate = 8000, bytesPerSample = 2;
  // Cutting to whole samples before multiplying keeps the byte count even: 0.5 s gives 4000
  // samples and 8000 bytes.
  const auto data = static_cast<uint32_t>(seconds * rate) * bytesPerSample;
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  auto u16 = [&](uint16_t v) {
    out.put(static_cast<char>(v & 0xFF));
    out.put(static_cast<char>(v >> 8));
  };
  out.write("RIFF", 4);
  // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes.
  u32(36 + data);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(rate);
  u32(rate * bytesPerSample);
  u16(bytesPerSample);
  u16(16);
  out.write("data", 4);
  u32(data);
  const std::string zeros(data, '\0');
  out.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
  return static_cast<bool>(out);
}

}  // namespace eng::audio
