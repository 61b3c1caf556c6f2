/*
 * Checks that a texture encoded as PNG decodes to the same size and pixels, with the loader the
 * engine itself uses. The simpler encoder of the test server is held to the same standard.
 */
#include "platform/assets/png_encoder.h"

#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "standin/world/assets_png.h"

namespace platform::assets {
namespace {

// Neighbouring bytes differ, so swapped channels or shifted rows would show: the first six are 0,
// 7, 14, 21, 28 and 36. Larger sums wrap at 256.
std::vector<uint8_t> Pattern(int w, int h) {
  std::vector<uint8_t> rgba(static_cast<size_t>(w * h * 4));
  for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>(i * 7 + i / 5);
  return rgba;
}

TEST(PngEncoding, PicturesComeBackPixelForPixel) {
  // Odd sizes, and one large enough for several stored blocks in the stand-in's encoder.
  for (auto [w, h] : {std::pair{1, 1}, {3, 5}, {200, 120}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    const eng::render::Texture texture(w, h, Pattern(w, h));
    std::optional<std::string> png = EncodePng(texture);
    ASSERT_TRUE(png);
    std::string error;
    auto decoded = eng::render::Texture::LoadMemory(png->data(), png->size(), &error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(decoded->width(), w);
    EXPECT_EQ(decoded->height(), h);
    EXPECT_EQ(decoded->pixels(), texture.pixels());

    // At 200 by 120 the data is 120 rows of 801 bytes, 96120 in all, while a stored block holds at
    // most 65535.
    const std::string stored = standin::EncodeStoredPng(w, h, texture.pixels());
    auto fromStandin = eng::render::Texture::LoadMemory(stored.data(), stored.size(), &error);
    ASSERT_TRUE(fromStandin) << error;
    EXPECT_EQ(fromStandin->pixels(), texture.pixels());
  }
  // A texture without pixels gives no PNG.
  EXPECT_FALSE(EncodePng(eng::render::Texture(0, 0)));
}

}  // namespace
}  // namespace platform::assets
