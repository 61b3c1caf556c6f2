#include "app/badge_art.h"

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

#include "match/engine/card_art_canvas.h"

namespace brimble {
namespace {

constexpr int kSize = 128;
constexpr int kSamples = 4;  // per axis, for smooth edges
constexpr int kRowSamples = kSize * kSamples;

using Point = CardArtCanvas::Point;

// The samples of one row of the unit square (-1..1, y up): their x, left to right, and for each
// whether it is inside the shape.
struct SampleRow {
  float y = 0;
  std::array<float, kRowSamples> x{};
  std::array<bool, kRowSamples> inside{};
};

// Marks which samples of a row are inside. Shapes answer a row at a time, so a polygon finds its
// edge crossings once a row rather than at every sample.
using Shape = std::function<void(SampleRow& row)>;

Shape Polygon(std::vector<Point> poly) {
  return [poly = std::move(poly), crossings = std::vector<float>()](SampleRow& row) mutable {
    RowCrossings(poly, row.y, crossings);
    size_t passed = 0;  // crossings at or left of the sample
    for (int i = 0; i < kRowSamples; ++i) {
      while (passed < crossings.size() && !(row.x[i] < crossings[passed])) ++passed;
      row.inside[i] = (crossings.size() - passed) % 2 == 1;
    }
  };
}

Shape Disc(float cx, float cy, float r) {
  return [=](SampleRow& row) {
    const float y = row.y;
    for (int i = 0; i < kRowSamples; ++i) {
      const float x = row.x[i];
      row.inside[i] = (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
    }
  };
}

// Both shapes over one row; `keep` says whether a sample stays inside.
template <class Keep>
Shape Combine(Shape a, Shape b, Keep keep) {
  return [=, other = std::make_shared<SampleRow>()](SampleRow& row) {
    a(row);
    other->y = row.y;
    other->x = row.x;
    b(*other);
    for (int i = 0; i < kRowSamples; ++i) row.inside[i] = keep(row.inside[i], other->inside[i]);
  };
}

Shape Union(Shape a, Shape b) {
  return Combine(std::move(a), std::move(b), [](bool in, bool alsoIn) { return in || alsoIn; });
}

Shape Minus(Shape a, Shape b) {
  return Combine(std::move(a), std::move(b), [](bool in, bool cut) { return in && !cut; });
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
  auto row = std::make_unique<SampleRow>();
  for (int pxl = 0; pxl < kSize; ++pxl)
    for (int sx = 0; sx < kSamples; ++sx)
      row->x[pxl * kSamples + sx] = ((pxl + (sx + 0.5f) / kSamples) / kSize) * 2 - 1;
  std::array<int, kSize> hits{};
  for (int py = 0; py < kSize; ++py) {
    hits.fill(0);
    for (int sy = 0; sy < kSamples; ++sy) {
      row->y = 1 - ((py + (sy + 0.5f) / kSamples) / kSize) * 2;
      shape(*row);
      for (int i = 0; i < kRowSamples; ++i) hits[i / kSamples] += row->inside[i] ? 1 : 0;
    }
    for (int pxl = 0; pxl < kSize; ++pxl)
      px[(static_cast<size_t>(py) * kSize + pxl) * 4 + 3] =
          static_cast<uint8_t>(255 * hits[pxl] / (kSamples * kSamples));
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
