/*
 * Packs raw RGBA rows into a PNG byte string without compressing them. EncodeStoredPng builds the
 * scanlines, wraps them in a zlib stream of stored blocks and writes the chunks through PutChunk,
 * which adds length and checksum.
 */
#include "standin/world/assets_png.h"

#include <algorithm>
#include <array>

namespace standin {
namespace {

// The lookup table is built once, on the first call, and reused afterwards.
uint32_t Crc32(const std::string& data, size_t from) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = from; i < data.size(); ++i)
    c = table[(c ^ static_cast<uint8_t>(data[i])) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

uint32_t Adler32(const std::vector<uint8_t>& data) {
  uint32_t a = 1, b = 0;
  for (uint8_t v : data) {
    // Reducing at each step keeps both sums below 65521, so they fit the two 16-bit halves of the
    // result.
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

void PutU32(std::string& out, uint32_t v) {
  out += static_cast<char>(v >> 24);
  out += static_cast<char>(v >> 16);
  out += static_cast<char>(v >> 8);
  out += static_cast<char>(v);
}

void PutChunk(std::string& out, const char* type, const std::string& data) {
  PutU32(out, static_cast<uint32_t>(data.size()));
  // Taken after the length, because the checksum covers the type and the data but not the length.
  const size_t start = out.size();
  out.append(type, 4);
  out += data;
  PutU32(out, Crc32(out, start));
}

}  // namespace

std::string EncodeStoredPng(int width, int height, const std::vector<uint8_t>& rgba) {
  const size_t w = static_cast<size_t>(std::max(width, 0));
  const size_t h = static_cast<size_t>(std::max(height, 0));
  std::vector<uint8_t> raw;
  raw.reserve(h * (w * 4 + 1));
  for (size_t y = 0; y < h; ++y) {
    raw.push_back(0);  // filter: none
    for (size_t i = 0; i < w * 4; ++i) {
      const size_t at = y * w * 4 + i;
      // Missing pixels become zeros and surplus bytes are ignored, so the buffer size need not
      // match.
      raw.push_back(at < rgba.size() ? rgba[at] : 0);
    }
  }

  std::string zlib;
  zlib += static_cast<char>(0x78);  // deflate, 32K window
  zlib += static_cast<char>(0x01);  // no preset dictionary; header check bits
  size_t at = 0;
  // Runs once even for an empty picture, as the stream needs a final block. A 128 by 128 picture
  // has 65664 raw bytes and splits into 65535 and 129.
  do {
    const size_t n = std::min<size_t>(raw.size() - at, 65535);
    const bool last = at + n == raw.size();
    zlib += static_cast<char>(last ? 1 : 0);  // stored block
    zlib += static_cast<char>(n & 0xFF);
    zlib += static_cast<char>(n >> 8);
    // The length's complement follows it, both low byte first, unlike the numbers from PutU32.
    zlib += static_cast<char>(~n & 0xFF);
    zlib += static_cast<char>((~n >> 8) & 0xFF);
    zlib.append(reinterpret_cast<const char*>(raw.data()) + at, n);
    at += n;
  } while (at < raw.size());
  PutU32(zlib, Adler32(raw));

  std::string header;
  PutU32(header, static_cast<uint32_t>(w));
  PutU32(header, static_cast<uint32_t>(h));
  // Eight bits per channel, then colour type 6 for RGBA, then zeros for compression, filter and
  // interlace methods.
  header += static_cast<char>(8);
  header += static_cast<char>(6);
  header.append(3, '\0');

  std::string png("\x89PNG\r\n\x1a\n", 8);
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", zlib);
  PutChunk(png, "IEND", {});
  return png;
}

}  // namespace standin
