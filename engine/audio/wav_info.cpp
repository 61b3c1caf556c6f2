#include "engine/audio/wav_info.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <span>
#include <sstream>
#include <string>

namespace eng::audio {
namespace {

uint32_t Le32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

}  // namespace

double WavDuration(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  char riff[12];
  if (!in.read(riff, 12) || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4))
    return 0;
  uint32_t byteRate = 0;
  for (int chunks = 0; chunks < 64; ++chunks) {
    unsigned char head[8];
    if (!in.read(reinterpret_cast<char*>(head), 8)) return 0;
    uint32_t size = Le32(head + 4);
    if (std::memcmp(head, "fmt ", 4) == 0 && size >= 16) {
      unsigned char fmt[16];
      if (!in.read(reinterpret_cast<char*>(fmt), 16)) return 0;
      byteRate = Le32(fmt + 8);
      in.seekg(size - 16 + (size & 1), std::ios::cur);
    } else if (std::memcmp(head, "data", 4) == 0) {
      return byteRate ? static_cast<double>(size) / byteRate : 0;
    } else {
      in.seekg(size + (size & 1), std::ios::cur);
    }
  }
  return 0;
}

double OggVorbisDuration(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return 0;
  // Read in blocks: a byte at a time, the start's 44 clips cost its main thread 3 ms.
  std::ostringstream bytes;
  bytes << in.rdbuf();
  const std::string text = std::move(bytes).str();
  const std::span<const unsigned char> file(reinterpret_cast<const unsigned char*>(text.data()),
                                            text.size());
  // The first page: its one segment table, then the identification header ("\x01vorbis",
  // version, channels, sample rate).
  constexpr size_t kPageHeader = 27;
  if (file.size() < kPageHeader || std::memcmp(file.data(), "OggS", 4) != 0) return 0;
  const size_t packet = kPageHeader + file[26];
  if (file.size() < packet + 16 || file[packet] != 1 ||
      std::memcmp(&file[packet + 1], "vorbis", 6) != 0)
    return 0;
  const uint32_t rate = Le32(&file[packet + 12]);
  const uint32_t serial = Le32(&file[14]);
  if (rate == 0) return 0;
  // The last page of the same stream holds the count of samples up to its end.
  for (size_t at = file.size() - kPageHeader + 1; at-- > 0;) {
    if (std::memcmp(&file[at], "OggS", 4) != 0 || Le32(&file[at + 14]) != serial) continue;
    uint64_t granule = 0;
    for (int i = 7; i >= 0; --i) granule = granule << 8 | file[at + 6 + static_cast<size_t>(i)];
    if (granule == UINT64_MAX) continue;  // a page on which no packet ends
    return static_cast<double>(granule) / rate;
  }
  return 0;
}

double ClipDuration(const std::string& path) {
  const double wav = WavDuration(path);
  return wav > 0 ? wav : OggVorbisDuration(path);
}

}  // namespace eng::audio
