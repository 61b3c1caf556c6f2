/*
 * Builds small white textures whose alpha is a computed shape, and wraps each in a Sprite. White
 * visits the pixels and asks a coverage function for the alpha, so the public functions differ
 * only in that function, the numbers passed to it and the border. Sizes too small to draw are
 * raised first, so a zero or negative radius still gives a picture.
 */
#include "engine/render/shapes.h"

#include <algorithm>
#include <cmath>

namespace eng::render {
namespace {

// Coverage of the pixel centred at (x, y) by a disc of radius r at the origin, from the
// distance to the edge (one pixel of smoothing).
float DiscCoverage(float x, float y, float r) {
  float d = std::sqrt(x * x + y * y);
  return std::clamp(r - d + 0.5f, 0.0f, 1.0f);
}

// Signed coverage of a rounded rectangle of half size (hw, hh) and corner radius r.
float RoundedCoverage(float x, float y, float hw, float hh, float r) {
  // qx and qy measure from the centre of the corner arc. With both positive the distance is
  // diagonal, which rounds the corner; otherwise the larger one alone gives the distance to a
  // straight side.
  float qx = std::fabs(x) - (hw - r), qy = std::fabs(y) - (hh - r);
  float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  float outside = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f);
  return std::clamp(r - outside + 0.5f, 0.0f, 1.0f);
}

std::shared_ptr<Texture> White(int w, int h, float (*cover)(float, float, const float*),
                               const float* args) {
  std::vector<uint8_t> px(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Coordinates are taken from the middle of the picture: 4 pixels across have centres at
      // -1.5, -0.5, 0.5 and 1.5.
      float cx = x + 0.5f - w * 0.5f, cy = y + 0.5f - h * 0.5f;
      size_t i = (static_cast<size_t>(y) * w + x) * 4;
      px[i] = px[i + 1] = px[i + 2] = 255;
      px[i + 3] = static_cast<uint8_t>(std::lround(cover(cx, cy, args) * 255));
    }
  }
  return std::make_shared<Texture>(w, h, std::move(px));
}

}  // namespace

std::shared_ptr<Sprite> RoundedRectSprite(int radius) {
  radius = std::max(radius, 1);
  int size = radius * 2 + 2;  // a 2-pixel straight middle to stretch
  float args[3] = {size * 0.5f, size * 0.5f, static_cast<float>(radius)};
  auto t = White(
      size, size,
      [](float x, float y, const float* a) { return RoundedCoverage(x, y, a[0], a[1], a[2]); },
      args);
  float b = static_cast<float>(radius);
  return Sprite::Create(std::move(t), ui::Insets{b, b, b, b});
}

std::shared_ptr<Sprite> CircleSprite(int diameter) {
  diameter = std::max(diameter, 2);
  // Half a pixel short of the edge, so the smoothing ends inside the texture: diameter 4 gives
  // radius 1.5, and coverage reaches 0 at distance 2.
  float args[1] = {diameter * 0.5f - 0.5f};
  auto t = White(
      diameter, diameter, [](float x, float y, const float* a) { return DiscCoverage(x, y, a[0]); },
      args);
  return Sprite::Create(std::move(t));
}

std::shared_ptr<Sprite> RoundedOutlineSprite(int radius, int thickness) {
  radius = std::max(radius, 1);
  // A thickness of at most the radius keeps the inner half size at 1 or more: radius 8 and
  // thickness 8 leave 9 - 8 = 1.
  thickness = std::clamp(thickness, 1, radius);
  int size = radius * 2 + 2;
  float args[4] = {size * 0.5f, size * 0.5f, static_cast<float>(radius),
                   static_cast<float>(thickness)};
  auto t = White(
      size, size,
      [](float x, float y, const float* a) {
        float outer = RoundedCoverage(x, y, a[0], a[1], a[2]);
        float inner = RoundedCoverage(x, y, a[0] - a[3], a[1] - a[3], std::max(a[2] - a[3], 1.0f));
        return std::clamp(outer - inner, 0.0f, 1.0f);
      },
      args);
  float b = static_cast<float>(radius);
  return Sprite::Create(std::move(t), ui::Insets{b, b, b, b});
}

}  // namespace eng::render
