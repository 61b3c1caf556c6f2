#include "match/engine/card_art_canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace brimble {
namespace {

using Point = CardArtCanvas::Point;

// The plain rule the fill must match: each of 4 × 4 samples of a pixel tested against every
// edge, even-odd; the coverage as the alpha byte a white fill leaves on a clear canvas.
std::vector<uint8_t> ReferenceAlpha(int w, int h, const std::vector<Point>& pts) {
  auto inside = [&](float px, float py) {
    bool in = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
      const Point& a = pts[i];
      const Point& b = pts[j];
      if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
  };
  std::vector<uint8_t> alpha(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int hits = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx)
          hits += inside(x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4) ? 1 : 0;
      alpha[static_cast<size_t>(y) * w + x] =
          static_cast<uint8_t>(std::lround(static_cast<float>(hits) / 16 * 255.0f));
    }
  return alpha;
}

TEST(CardArtCanvas, PolygonFillGivesTheCoverageOfTheSampleRuleToTheBit) {
  const std::vector<Point> star = [] {
    std::vector<Point> p;
    for (int i = 0; i < 5; ++i) {
      const float a = -1.5707964f + i * 2 * 2.5132742f;  // every second point of a pentagon
      p.push_back({32 + 28 * std::cos(a), 32 + 28 * std::sin(a)});
    }
    return p;
  }();
  struct Case {
    const char* name;
    std::vector<Point> points;
  };
  const Case cases[] = {
      {"triangle", {{3.2f, 60.7f}, {31.9f, 2.1f}, {61.3f, 55.5f}}},
      {"self-crossing star", star},
      {"concave arrow", {{4, 20}, {40, 20}, {40, 6}, {62, 32}, {40, 58}, {40, 44}, {4, 44}}},
      // Vertices and flat edges on sample rows and columns, where the crossing rule decides.
      {"on the sample grid",
       {{8.125f, 8.125f},
        {40.375f, 8.125f},
        {40.375f, 30.625f},
        {20.875f, 30.625f},
        {20.875f, 50.375f},
        {8.125f, 50.375f}}},
      {"beyond the canvas", {{-20, -10}, {90, 12}, {30, 95}}},
      {"a sliver", {{10, 10}, {50.3f, 10.2f}, {10, 10.4f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CardArtCanvas canvas(64, 64);
    canvas.FillPolygon(c.points, CardArtCanvas::Color::White());
    const auto texture = canvas.ToTexture();
    const std::vector<uint8_t>& rgba = texture->pixels();
    const std::vector<uint8_t> expected = ReferenceAlpha(64, 64, c.points);
    int differing = 0;
    for (size_t i = 0; i < expected.size(); ++i) differing += rgba[i * 4 + 3] != expected[i];
    EXPECT_EQ(differing, 0);
  }
}

TEST(CardArtCanvas, PolygonsOfFewerThanThreePointsPaintNothing) {
  CardArtCanvas canvas(8, 8);
  canvas.FillPolygon({{0, 0}, {8, 8}}, CardArtCanvas::Color::White());
  const auto texture = canvas.ToTexture();
  for (uint8_t v : texture->pixels()) ASSERT_EQ(v, 0);
}

}  // namespace
}  // namespace brimble
