#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/circle_cut.h"

namespace eng::render {
namespace {

// A picture of 2 x 2 solid quarters: red, green / blue, white.
std::shared_ptr<Texture> Quarters() {
  std::vector<uint8_t> px = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  return std::make_shared<Texture>(2, 2, std::move(px));
}

uint8_t Alpha(const Texture& t, int x, int y) {
  return t.pixels()[(static_cast<size_t>(y) * t.width() + x) * 4 + 3];
}
int Red(const Texture& t, int x, int y) {
  return t.pixels()[(static_cast<size_t>(y) * t.width() + x) * 4];
}

TEST(CircleCut, IsDrawnAtItsSizeRoundAndSmooth) {
  auto cut = CutToCircle(*Quarters(), 64);
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->width(), 64);
  EXPECT_EQ(cut->height(), 64);
  // Outside the disc nothing, inside all of it, the rim in between.
  EXPECT_EQ(Alpha(*cut, 0, 0), 0);
  EXPECT_EQ(Alpha(*cut, 63, 63), 0);
  EXPECT_EQ(Alpha(*cut, 32, 32), 255);
  EXPECT_EQ(Alpha(*cut, 32, 2), 255);
  EXPECT_GT(Alpha(*cut, 9, 9), 0);  // on the rim, at 45 degrees
  EXPECT_LT(Alpha(*cut, 9, 9), 255);
  // Grown from 2 pixels, the colours blend across the middle instead of jumping in blocks.
  int steps = 0;
  for (int x = 8; x < 56; ++x) steps += std::abs(Red(*cut, x + 1, 20) - Red(*cut, x, 20)) > 40;
  EXPECT_EQ(steps, 0);
  EXPECT_GT(Red(*cut, 12, 20), 200);
  EXPECT_LT(Red(*cut, 52, 20), 50);
  EXPECT_FALSE(CutToCircle(*Quarters(), 0));
}

TEST(CircleCut, ShrinkingAveragesWhatFallsIntoAPixel) {
  // A 64 x 64 checkerboard of black and white pixels comes out grey, not black or white.
  std::vector<uint8_t> px(64 * 64 * 4, 255);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      if ((x + y) % 2)
        for (int c = 0; c < 3; ++c) px[(static_cast<size_t>(y) * 64 + x) * 4 + c] = 0;
  auto cut = CutToCircle(Texture(64, 64, std::move(px)), 8);
  EXPECT_NEAR(Red(*cut, 4, 4), 128, 20);
}

TEST(CircleCuts, MakeEachCutOnceAndForgetTheGoneOrChanged) {
  CircleCuts cuts(2);
  auto a = Quarters();
  auto first = cuts.Get(a, 32);
  EXPECT_EQ(cuts.Get(a, 32), first);
  EXPECT_NE(cuts.Get(a, 48), first);
  a->MarkChanged();
  EXPECT_NE(cuts.Get(a, 32), first);
  EXPECT_EQ(cuts.size(), 2u);
  a.reset();
  auto b = Quarters();
  cuts.Get(b, 32);
  EXPECT_EQ(cuts.size(), 1u);  // the cuts of the freed picture went with it
  EXPECT_FALSE(cuts.Get(nullptr, 32));
}

}  // namespace
}  // namespace eng::render
