/*
 * Checks that a picture's width and height are read from its format's header, and that damaged or
 * oversized pictures are refused. Hand-built headers go through one table, and each row is given
 * to both ReadPictureSize and RefusePicture. The rows hold no picture data after the header, so
 * both functions must answer from the header alone.
 */
#include "platform/assets/server_picture.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::assets {
namespace {

// Taking ints lets values above 127 be listed without a narrowing error. Zero bytes are kept,
// where a plain string literal would end at the first one.
std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out.push_back(static_cast<char>(v));
  return out;
}

TEST(ServerPicture, TheSizeIsReadFromEachFormatsHeaderAndCappedAtAScreen) {
  struct Case {
    const char* name;
    std::string bytes;
    long long width, height;  // 0: unreadable
    bool refused;
  };
  const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + Bytes({0, 0, 0, 13}) + "IHDR";
  // The longest side let through here is 2520: 1080 x 2520 passes and 2521 x 1 is refused. The
  // top-down BMP stores its height as -10, which must read as 10.
  const Case cases[] = {
      {"PNG", png + Bytes({0, 0, 0x3E, 0x80, 0, 0, 0x3E, 0x80}), 16000, 16000, true},
      {"PNG a screen tall", png + Bytes({0, 0, 4, 0x38, 0, 0, 9, 0xD8}), 1080, 2520, false},
      {"PNG one past the side", png + Bytes({0, 0, 9, 0xD9, 0, 0, 0, 1}), 2521, 1, true},
      {"PNG cut short", png + Bytes({0, 0, 1}), 0, 0, true},
      {"JPEG after an APP0",
       Bytes({0xFF, 0xD8, 0xFF, 0xE0, 0, 4, 0, 0, 0xFF, 0xC0, 0, 11, 8, 0x07, 0xD0, 0x0B, 0xB8}),
       3000, 2000, true},
      {"JPEG progressive", Bytes({0xFF, 0xD8, 0xFF, 0xC2, 0, 11, 8, 0, 64, 0, 32}), 32, 64, false},
      {"JPEG without a frame", Bytes({0xFF, 0xD8, 0xFF, 0xE0, 0, 40, 0}), 0, 0, true},
      {"GIF", "GIF89a" + Bytes({0x40, 0x1F, 0x40, 0x1F}), 8000, 8000, true},
      {"WebP lossless",
       "RIFF" + Bytes({0, 0, 0, 0}) + "WEBPVP8L" + Bytes({0, 0, 0, 0, 0x2F}) +
           Bytes({0x3F, 0xC0, 0x0F, 0, 0, 0, 0, 0, 0}),
       64, 64, false},
      {"BMP bottom-up huge",
       "BM" + std::string(16, '\0') + Bytes({0x80, 0x3E, 0, 0}) + Bytes({0x80, 0x3E, 0, 0}), 16000,
       16000, true},
      {"BMP top-down", "BM" + std::string(16, '\0') + Bytes({10, 0, 0, 0, 0xF6, 0xFF, 0xFF, 0xFF}),
       10, 10, false},
      {"zero width", png + Bytes({0, 0, 0, 0, 0, 0, 0, 9}), 0, 9, true},
      {"text", "<html>502 Bad Gateway</html>", 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto size = ReadPictureSize(c.bytes);
    // Only both zeros mean unreadable. The "zero width" row has height 9, so its size must be read
    // and the picture still refused.
    if (c.width == 0 && c.height == 0) {
      EXPECT_FALSE(size);
    } else {
      ASSERT_TRUE(size);
      EXPECT_EQ(size->width, c.width);
      EXPECT_EQ(size->height, c.height);
    }
    // A nonempty text from RefusePicture is the refusal.
    EXPECT_EQ(!RefusePicture(c.bytes).empty(), c.refused) << RefusePicture(c.bytes);
  }
}

}  // namespace
}  // namespace platform::assets
