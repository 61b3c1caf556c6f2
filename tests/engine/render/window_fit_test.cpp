/*
 * Asks FitWindow for a 540 by 1260 window in several free areas and checks the exact size
 * returned.
 */
#include <gtest/gtest.h>

#include "engine/render/display.h"

namespace eng::render {
namespace {

TEST(FitWindow, ATallWindowShrinksWithItsAspectToTheFreeAreaAndASmallOneStaysAsAsked) {
  struct Case {
    const char* what;
    int areaWidth, areaHeight;
    WindowSize want;
  };
  // Width and height keep the 3:7 ratio, rounded to nearest: 989 * 540 / 1260 is 423.86, hence
  // 424.
  const Case cases[] = {
      {"a tall screen: as asked", 1440, 2560, {540, 1260}},
      {"a 1024-high screen: fits below its title bar", 1280, 1024, {412, 962}},
      {"a 1080p screen with a panel", 1920, 1053, {424, 989}},
      {"a narrow screen: the width decides", 400, 2000, {400, 933}},
      {"no display reported", 0, 0, {540, 1260}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const WindowSize got = FitWindow(540, 1260, c.areaWidth, c.areaHeight);
    EXPECT_EQ(got, c.want) << got.width << " x " << got.height;
    // With no area reported, the height is compared with itself, so this passes.
    EXPECT_LE(got.height, c.areaHeight > 0 ? c.areaHeight : got.height);
  }
}

}  // namespace
}  // namespace eng::render
