#include "engine/audio/wav_info.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <span>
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

namespace {

// `count` bytes of `in` from `from` on, fewer at its end.
std::string ReadPart(std::ifstream& in, std::streamoff from, size_t count) {
  std::string bytes(count, '\0');
  in.clear();
  in.seekg(from);
  in.read(bytes.data(), static_cast<std::streamsize>(count));
  bytes.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  return bytes;
}

std::span<const unsigned char> Bytes(const std::string& s) {
  return {reinterpret_cast<const unsigned char*>(s.data()), s.size()};
}

constexpr size_t kPageHeader = 27;

// The samples up to the end of the last page of stream `serial` in `file`, or nothing.
std::optional<uint64_t> LastGranule(std::span<const unsigned char> file, uint32_t serial) {
  if (file.size() < kPageHeader) return std::nullopt;
  for (size_t at = file.size() - kPageHeader + 1; at-- > 0;) {
    if (std::memcmp(&file[at], "OggS", 4) != 0 || Le32(&file[at + 14]) != serial) continue;
    uint64_t granule = 0;
    for (int i = 7; i >= 0; --i) granule = granule << 8 | file[at + 6 + static_cast<size_t>(i)];
    if (granule == UINT64_MAX) continue;  // a page on which no packet ends
    return granule;
  }
  return std::nullopt;
}

}  // namespace

double OggVorbisDuration(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return 0;
  const std::streamoff size = in.tellg();
  if (size <= 0) return 0;
  // The first page: its one segment table (at most 255 bytes), then the identification
  // header ("\x01vorbis", version, channels, sample rate).
  const std::string headBytes = ReadPart(in, 0, kPageHeader + 255 + 30);
  const std::span<const unsigned char> head = Bytes(headBytes);
  if (head.size() < kPageHeader || std::memcmp(head.data(), "OggS", 4) != 0) return 0;
  const size_t packet = kPageHeader + head[26];
  if (head.size() < packet + 16 || head[packet] != 1 ||
      std::memcmp(&head[packet + 1], "vorbis", 6) != 0)
    return 0;
  const uint32_t rate = Le32(&head[packet + 12]);
  const uint32_t serial = Le32(&head[14]);
  if (rate == 0) return 0;
  // The last page of the same stream holds the count of samples up to its end. A page is at
  // most 65307 bytes, so the file's last page starts within its tail; the whole file is read
  // only when another stream's pages come last.
  constexpr std::streamoff kTail = 65307;
  const std::streamoff tailFrom = std::max<std::streamoff>(0, size - kTail);
  std::optional<uint64_t> granule =
      LastGranule(Bytes(ReadPart(in, tailFrom, static_cast<size_t>(size - tailFrom))), serial);
  if (!granule && tailFrom > 0)
    granule = LastGranule(Bytes(ReadPart(in, 0, static_cast<size_t>(size))), serial);
  return granule ? static_cast<double>(*granule) / rate : 0;
}

double ClipDuration(const std::string& path) {
  const double wav = WavDuration(path);
  return wav > 0 ? wav : OggVorbisDuration(path);
}

}  // namespace eng::audio
