#include "app/badge_art.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

namespace brimble {
namespace {

constexpr int kSize = 128;
constexpr int kSamples = 4;  // per axis, for smooth edges

struct Point {
  float x, y;
};

// Whether a point of the unit square (-1..1, y up) is inside the shape.
using Shape = std::function<bool(float x, float y)>;

bool InPolygon(const std::vector<Point>& poly, float x, float y) {
  bool inside = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Point& a = poly[i];
    const Point& b = poly[j];
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

Shape Polygon(std::vector<Point> poly) {
  return [poly = std::move(poly)](float x, float y) { return InPolygon(poly, x, y); };
}

Shape Disc(float cx, float cy, float r) {
  return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

Shape Union(Shape a, Shape b) {
  return [=](float x, float y) { return a(x, y) || b(x, y); };
}

Shape Minus(Shape a, Shape b) {
  return [=](float x, float y) { return a(x, y) && !b(x, y); };
}

// A regular polygon (or a star, with an inner radius) with a point at the top.
std::vector<Point> Regular(int points, float outer, float inner = 0) {
  std::vector<Point> out;
  const int steps = inner > 0 ? points * 2 : points;
  for (int i = 0; i < steps; ++i) {
    const float r = inner > 0 && i % 2 ? inner : outer;
    const float a = std::numbers::pi_v<float> / 2 + 2 * std::numbers::pi_v<float> * i / steps;
    out.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return out;
}

Shape Ring(Shape outer, Shape inner) {
  return Minus(std::move(outer), std::move(inner));
}

std::shared_ptr<eng::render::Sprite> Draw(const Shape& shape) {
  std::vector<uint8_t> px(static_cast<size_t>(kSize) * kSize * 4, 255);
  for (int py = 0; py < kSize; ++py) {
    for (int pxl = 0; pxl < kSize; ++pxl) {
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const float x = ((pxl + (sx + 0.5f) / kSamples) / kSize) * 2 - 1;
          const float y = 1 - ((py + (sy + 0.5f) / kSamples) / kSize) * 2;
          if (shape(x, y)) ++hits;
        }
      }
      px[(static_cast<size_t>(py) * kSize + pxl) * 4 + 3] =
          static_cast<uint8_t>(255 * hits / (kSamples * kSamples));
    }
  }
  return eng::render::Sprite::Create(
      std::make_shared<eng::render::Texture>(kSize, kSize, std::move(px)));
}

std::vector<Shape> Icons() {
  return {
      Polygon(Regular(5, 0.95f, 0.4f)),                                                    // star
      Polygon({{-0.8f, 0.85f}, {0.8f, 0.85f}, {0.8f, 0.1f}, {0, -0.95f}, {-0.8f, 0.1f}}),  // shield
      Polygon({{-0.9f, -0.6f},
               {0.9f, -0.6f},
               {0.9f, 0.6f},
               {0.45f, 0.05f},
               {0, 0.75f},
               {-0.45f, 0.05f},
               {-0.9f, 0.6f}}),                                   // crown
      Polygon({{0, 0.95f}, {0.7f, 0}, {0, -0.95f}, {-0.7f, 0}}),  // diamond
      Union(Union(Disc(-0.42f, 0.3f, 0.45f), Disc(0.42f, 0.3f, 0.45f)),
            Polygon({{-0.85f, 0.15f}, {0.85f, 0.15f}, {0, -0.9f}})),  // heart
      Polygon({{0.2f, 0.95f},
               {-0.6f, -0.1f},
               {-0.05f, -0.1f},
               {-0.25f, -0.95f},
               {0.6f, 0.15f},
               {0.05f, 0.15f}}),  // bolt
      Polygon(Regular(6, 0.9f)),  // hexagon
      Union(Polygon({{-0.25f, 0.9f}, {0.25f, 0.9f}, {0.25f, -0.9f}, {-0.25f, -0.9f}}),
            Polygon({{-0.9f, 0.25f}, {0.9f, 0.25f}, {0.9f, -0.25f}, {-0.9f, -0.25f}})),  // cross
      Minus(Disc(0, 0, 0.85f), Disc(0.4f, 0.3f, 0.7f)),                                  // moon
      Union(Disc(-0.1f, -0.15f, 0.72f),
            Polygon({{0.25f, 0.5f}, {0.55f, 0.8f}, {0.75f, 0.6f}, {0.45f, 0.3f}})),  // bomb
  };
}

std::vector<Shape> Frames() {
  return {
      Ring(Disc(0, 0, 1), Disc(0, 0, 0.84f)),
      Ring(Polygon(Regular(6, 1)), Polygon(Regular(6, 0.84f))),
      Union(Ring(Disc(0, 0, 1), Disc(0, 0, 0.93f)), Ring(Disc(0, 0, 0.87f), Disc(0, 0, 0.8f))),
  };
}

}  // namespace

std::shared_ptr<const BadgeSprites> MakeBadgeSprites() {
  auto sprites = std::make_shared<BadgeSprites>();
  int id = 1;
  for (const Shape& icon : Icons()) sprites->iconSprites.push_back({id++, Draw(icon)});
  id = 1;
  for (const Shape& frame : Frames()) sprites->frameSprites.push_back({id++, Draw(frame)});
  return sprites;
}

}  // namespace brimble
