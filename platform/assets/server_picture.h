#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace eng::render {
class Texture;
}

namespace platform::assets {

struct PictureSize {
  long long width = 0;
  long long height = 0;
};

// Width and height as a picture's header states them (PNG, JPEG, GIF, WebP, BMP), read without
// decoding; nothing when the header is not one of these or is cut short.
std::optional<PictureSize> ReadPictureSize(std::string_view bytes);

// The largest picture a screen shows: a full-screen one at the reference resolution.
inline constexpr long long kMaxPictureSide = 2520;
inline constexpr long long kMaxPicturePixels = 1080LL * 2520;

// Why a picture must not be decoded (its size is unreadable or past the caps); empty when it
// may. Decoding allocates four bytes a pixel, whatever the file's size.
std::string RefusePicture(std::string_view bytes);

// A picture from a server or its cache, decoded once its header has passed RefusePicture;
// nothing, with the reason in `error`, otherwise.
std::shared_ptr<eng::render::Texture> DecodeServerPicture(std::string_view bytes,
                                                          std::string* error = nullptr);

}  // namespace platform::assets
