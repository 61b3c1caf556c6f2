#include "app/profile_art.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace brimble {
namespace {

constexpr int kSide = 96;

struct Rgb {
  uint8_t r, g, b;
};

// A square picture painted pixel by pixel: `paint` gives the colour and coverage (0..1) at a
// point of the unit square (-1..1, y up).
class Canvas {
 public:
  Canvas() : px_(static_cast<size_t>(kSide) * kSide * 4, 0) {}

  template <typename Paint>
  void Fill(Rgb colour, Paint inside) {
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        const float u = (x + 0.5f) / kSide * 2 - 1, v = 1 - (y + 0.5f) / kSide * 2;
        if (!inside(u, v)) continue;
        uint8_t* p = &px_[(static_cast<size_t>(y) * kSide + x) * 4];
        p[0] = colour.r;
        p[1] = colour.g;
        p[2] = colour.b;
        p[3] = 255;
      }
  }

  std::shared_ptr<eng::render::Sprite> Done() {
    return eng::render::Sprite::Create(
        std::make_shared<eng::render::Texture>(kSide, kSide, std::move(px_)));
  }

 private:
  std::vector<uint8_t> px_;
};

auto Round(float cx, float cy, float r) {
  return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

// A five-pointed star around (cx, cy): inside when the point lies within the star's outline
// at its angle.
auto Star(float cx, float cy, float outer, float inner) {
  return [=](float x, float y) {
    const float dx = x - cx, dy = y - cy;
    const float r = std::sqrt(dx * dx + dy * dy);
    const float step = std::numbers::pi_v<float> / 5;
    float a = std::atan2(dx, dy);  // from the top
    a = std::fmod(std::fabs(a), 2 * step);
    const float t = a < step ? a / step : 2 - a / step;  // 0 at a point, 1 between two
    return r <= outer + (inner - outer) * t;
  };
}

std::shared_ptr<eng::render::Sprite> DrawMedal(Rgb metal, Rgb ribbon) {
  Canvas c;
  c.Fill(ribbon, [](float x, float y) { return y > 0.05f && std::fabs(x) < 0.35f - y * 0.1f; });
  c.Fill(metal, Round(0, -0.25f, 0.68f));
  c.Fill({255, 255, 255}, Star(0, -0.25f, 0.45f, 0.2f));
  return c.Done();
}

}  // namespace

std::shared_ptr<const MedalSprites> MakeMedalSprites() {
  auto sprites = std::make_shared<MedalSprites>();
  sprites->Medals = {
      {1, DrawMedal({205, 127, 50}, {220, 60, 70})},    // bronze: the first win
      {2, DrawMedal({192, 198, 208}, {60, 120, 220})},  // silver: a run of wins
      {3, DrawMedal({240, 190, 40}, {40, 170, 100})},   // gold: a league won
  };
  return sprites;
}

std::shared_ptr<eng::render::Sprite> MakeCoinSprite() {
  Canvas c;
  c.Fill({230, 160, 20}, Round(0, 0, 0.95f));
  c.Fill({255, 205, 60}, Round(0, 0, 0.75f));
  return c.Done();
}

std::shared_ptr<eng::render::Sprite> MakeGemSprite() {
  Canvas c;
  c.Fill({40, 180, 100},
         [](float x, float y) { return std::fabs(x) * 0.9f + std::fabs(y) <= 0.95f; });
  c.Fill({120, 230, 160},
         [](float x, float y) { return std::fabs(x) * 0.9f + std::fabs(y - 0.3f) <= 0.3f; });
  return c.Done();
}

}  // namespace brimble
