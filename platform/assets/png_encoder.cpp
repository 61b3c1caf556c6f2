/*
 * Turns a texture's pixels into a complete PNG file held in a string. EncodePng lays the rows out
 * as scanlines, deflates them in one go with zlib, then joins the signature, IHDR, a single IDAT
 * and IEND. PutChunk frames each chunk, and PutU32 writes the numbers most significant byte first,
 * as PNG requires.
 */
#include "platform/assets/png_encoder.h"

#include <zlib.h>

#include <cstdint>
#include <vector>

#include "engine/render/texture.h"

namespace platform::assets {
namespace {

void PutU32(std::string& out, uint32_t v) {
  out += static_cast<char>(v >> 24);
  out += static_cast<char>(v >> 16);
  out += static_cast<char>(v >> 8);
  out += static_cast<char>(v);
}

void PutChunk(std::string& out, const char type[4], const std::string& data) {
  PutU32(out, static_cast<uint32_t>(data.size()));
  // The checksum covers the type and the data but not the length, so the start is taken after the
  // length is written.
  const size_t start = out.size();
  out.append(type, 4);
  out += data;
  const auto* crcStart = reinterpret_cast<const Bytef*>(out.data() + start);
  PutU32(out, static_cast<uint32_t>(crc32(0, crcStart, static_cast<uInt>(out.size() - start))));
}

}  // namespace

std::optional<std::string> EncodePng(const eng::render::Texture& texture) {
  const int w = texture.width();
  const int h = texture.height();
  const std::vector<uint8_t>& pixels = texture.pixels();
  const size_t stride = static_cast<size_t>(w) * 4;
  // The sign tests come first, so a negative side never reaches the size comparison. A 2 x 3
  // texture needs at least 24 bytes.
  if (w <= 0 || h <= 0 || pixels.size() < stride * static_cast<size_t>(h)) return std::nullopt;

  // Each row starts with its filter byte: 0, none.
  std::vector<uint8_t> raw;
  raw.reserve((stride + 1) * static_cast<size_t>(h));
  for (int y = 0; y < h; ++y) {
    raw.push_back(0);
    const auto row = pixels.begin() + static_cast<ptrdiff_t>(stride * static_cast<size_t>(y));
    raw.insert(raw.end(), row, row + static_cast<ptrdiff_t>(stride));
  }
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::string packed(packedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, raw.data(),
                static_cast<uLong>(raw.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
    return std::nullopt;
  // compressBound gave the worst case; compress2 lowered packedSize to what it wrote, and the
  // unused rest must not reach IDAT.
  packed.resize(packedSize);

  std::string header;
  PutU32(header, static_cast<uint32_t>(w));
  PutU32(header, static_cast<uint32_t>(h));
  header += static_cast<char>(8);  // bits per channel
  header += static_cast<char>(6);  // colour type: RGBA
  header.append(3, '\0');          // deflate, adaptive filtering, no interlace

  std::string png("\x89PNG\r\n\x1a\n", 8);
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", packed);
  PutChunk(png, "IEND", {});
  return png;
}

}  // namespace platform::assets
