/*
 * Reads a picture's width and height from its raw header bytes and decides from them whether it
 * may be decoded. ReadPictureSize recognises the format by its signature, RefusePicture applies
 * the caps, and DecodeServerPicture passes the bytes to the engine only when nothing was refused.
 * The byte helpers check no bounds, so callers must compare the length first.
 */
#include "platform/assets/server_picture.h"

#include <cstdint>

#include "engine/render/texture.h"

namespace platform::assets {
namespace {

uint32_t Big16(std::string_view b, size_t at) {
  // The cast to uint8_t keeps a signed char from spreading its sign bit. Bytes 0x01 0x2C give 300.
  return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) << 8 | static_cast<uint8_t>(b[at + 1]);
}
uint32_t Big32(std::string_view b, size_t at) {
  return Big16(b, at) << 16 | Big16(b, at + 2);
}
uint32_t Little16(std::string_view b, size_t at) {
  return static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 | static_cast<uint8_t>(b[at]);
}
uint32_t Little24(std::string_view b, size_t at) {
  return Little16(b, at) | static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16;
}
uint32_t Little32(std::string_view b, size_t at) {
  return Little16(b, at) | Little16(b, at + 2) << 16;
}

std::optional<PictureSize> Jpeg(std::string_view b) {
  // Markers up to the first start of frame, which holds the size.
  size_t at = 2;
  while (at + 4 <= b.size()) {
    if (static_cast<uint8_t>(b[at]) != 0xFF) return std::nullopt;
    const uint8_t marker = static_cast<uint8_t>(b[at + 1]);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
      at += 2;
      continue;
    }
    const uint32_t length = Big16(b, at + 2);
    if (length < 2) return std::nullopt;
    // C4, C8 and CC lie inside the range but do not start a frame, so they are skipped like other
    // segments.
    const bool frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      // Marker, length, precision, height and width take nine bytes, with height before width.
      if (at + 9 > b.size()) return std::nullopt;
      return PictureSize{Big16(b, at + 7), Big16(b, at + 5)};
    }
    // The length counts its own two bytes but not the marker's: a length of 16 moves on by 18.
    at += 2 + length;
  }
  return std::nullopt;
}

std::optional<PictureSize> WebP(std::string_view b) {
  if (b.size() < 30) return std::nullopt;
  const std::string_view chunk = b.substr(12, 4);
  // The low 14 bits hold the size; the top two are a scaling hint and are masked off.
  if (chunk == "VP8 ") return PictureSize{Little16(b, 26) & 0x3FFF, Little16(b, 28) & 0x3FFF};
  if (chunk == "VP8L") {
    // Two 14-bit fields, each stored less one: 799 means 800.
    const uint32_t bits = Little32(b, 21);
    return PictureSize{(bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1};
  }
  if (chunk == "VP8X") return PictureSize{Little24(b, 24) + 1LL, Little24(b, 27) + 1LL};
  return std::nullopt;
}

}  // namespace

std::optional<PictureSize> ReadPictureSize(std::string_view b) {
  if (b.size() >= 24 && b.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8) &&
      b.substr(12, 4) == "IHDR")
    return PictureSize{Big32(b, 16), Big32(b, 20)};
  if (b.size() >= 4 && static_cast<uint8_t>(b[0]) == 0xFF && static_cast<uint8_t>(b[1]) == 0xD8)
    return Jpeg(b);
  if (b.size() >= 10 && (b.substr(0, 6) == "GIF87a" || b.substr(0, 6) == "GIF89a"))
    return PictureSize{Little16(b, 6), Little16(b, 8)};
  if (b.size() >= 12 && b.substr(0, 4) == "RIFF" && b.substr(8, 4) == "WEBP") return WebP(b);
  if (b.size() >= 26 && b.substr(0, 2) == "BM") {
    // Height is negative for top-down rows.
    const auto height = static_cast<int32_t>(Little32(b, 22));
    // Multiplying by a long long widens the height first, so even the lowest 32-bit value can be
    // negated.
    return PictureSize{static_cast<int32_t>(Little32(b, 18)), height < 0 ? -1LL * height : height};
  }
  return std::nullopt;
}

std::string RefusePicture(std::string_view bytes) {
  const std::optional<PictureSize> size = ReadPictureSize(bytes);
  if (!size) return "its size cannot be read from its header";
  const std::string stated = std::to_string(size->width) + " x " + std::to_string(size->height);
  if (size->width <= 0 || size->height <= 0) return "its header states " + stated;
  // Testing the sides first keeps the product small. 1080 x 2520 just passes; 2000 x 2000 fits
  // both sides but has 4,000,000 pixels, over the cap of 2,721,600.
  if (size->width > kMaxPictureSide || size->height > kMaxPictureSide ||
      size->width * size->height > kMaxPicturePixels)
    return "it is " + stated + " pixels, larger than a screen shows";
  return {};
}

std::shared_ptr<eng::render::Texture> DecodeServerPicture(std::string_view bytes,
                                                          std::string* error) {
  if (std::string refused = RefusePicture(bytes); !refused.empty()) {
    if (error) *error = "refused: " + refused;
    return nullptr;
  }
  return eng::render::Texture::LoadMemory(bytes.data(), bytes.size(), error);
}

}  // namespace platform::assets
