#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/texture.h"

namespace eng::render {
namespace {

using ui::Color32;

// Two pixels: opaque white and half-transparent grey.
std::shared_ptr<Texture> Shape() {
  return std::make_shared<Texture>(2, 1,
                                   std::vector<uint8_t>{255, 255, 255, 255, 128, 128, 128, 128});
}

TEST(TextureTint, MultipliesTheColourKeepsAlphaAndSharesOneCopyATint) {
  auto shape = Shape();
  std::shared_ptr<Texture> red = shape->Tinted({200, 100, 0, 255});
  ASSERT_TRUE(red);
  EXPECT_EQ(red->pixels(), (std::vector<uint8_t>{200, 100, 0, 255, 100, 50, 0, 128}));
  // The tint's own alpha does not take part; the same colour is the same copy.
  EXPECT_EQ(shape->Tinted({200, 100, 0, 17}), red);
  std::shared_ptr<Texture> blue = shape->Tinted({0, 0, 255, 255});
  EXPECT_NE(blue, red);
  EXPECT_EQ(blue->pixels(), (std::vector<uint8_t>{0, 0, 255, 255, 0, 0, 128, 128}));
  // The source itself is untouched.
  EXPECT_EQ(shape->pixels(), Shape()->pixels());
}

TEST(TextureTint, AChangedSourceOrAFreedCopyIsMadeAgain) {
  auto shape = Shape();
  std::shared_ptr<Texture> first = shape->Tinted({255, 0, 0, 255});
  shape->mutablePixels()[0] = 100;
  shape->MarkChanged();
  std::shared_ptr<Texture> again = shape->Tinted({255, 0, 0, 255});
  EXPECT_NE(again, first);
  EXPECT_EQ(again->pixels()[0], 100);
  // The copy kept by a holder is not changed behind its back.
  EXPECT_EQ(first->pixels()[0], 255);

  std::weak_ptr<Texture> gone = again;
  again.reset();
  EXPECT_TRUE(gone.expired());  // the source does not keep its copies alive
  EXPECT_EQ(shape->Tinted({255, 0, 0, 255})->pixels()[0], 100);
}

}  // namespace
}  // namespace eng::render
