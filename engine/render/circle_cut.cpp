/*
 * Cuts square, round-masked copies out of textures and keeps the recent ones in a list. Get looks
 * for an entry with the same source, version and side; on a miss it has CutToCircle build one,
 * which averages several Bilinear samples for each output pixel. Samples are added up
 * premultiplied and divided by their alpha at the end, because the textures hold straight alpha.
 * The order of the list is the order of use, and eviction relies on it.
 */
#include "engine/render/circle_cut.h"

#include <algorithm>
#include <cmath>

namespace eng::render {
namespace {

// A premultiplied sample of `t` at (x, y) in pixels, filtered between the four nearest pixels.
struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;
};

// Pixel centres lie at half coordinates, hence the shift by 0.5: x = 2.0 becomes 1.5, an even mix
// of columns 1 and 2. The clamps repeat the border pixels outside the picture.
Rgba Bilinear(const Texture& t, float x, float y) {
  const int w = t.width(), h = t.height();
  x = std::clamp(x - 0.5f, 0.0f, static_cast<float>(w - 1));
  y = std::clamp(y - 0.5f, 0.0f, static_cast<float>(h - 1));
  const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
  const int x1 = std::min(x0 + 1, w - 1), y1 = std::min(y0 + 1, h - 1);
  const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  const std::vector<uint8_t>& p = t.pixels();
  Rgba out;
  auto add = [&](int px, int py, float weight) {
    const size_t i = (static_cast<size_t>(py) * static_cast<size_t>(w) + px) * 4;
    // The weight goes into alpha first, so a transparent pixel adds none of its hidden colour.
    const float a = p[i + 3] / 255.0f * weight;
    out.r += p[i] * a;
    out.g += p[i + 1] * a;
    out.b += p[i + 2] * a;
    out.a += a;
  };
  add(x0, y0, (1 - fx) * (1 - fy));
  add(x1, y0, fx * (1 - fy));
  add(x0, y1, (1 - fx) * fy);
  add(x1, y1, fx * fy);
  return out;
}

}  // namespace

std::shared_ptr<Texture> CutToCircle(const Texture& source, int side) {
  if (side < 1) return nullptr;
  auto out = std::make_shared<Texture>(side, side);
  // An empty source cannot be sampled: the clamp bounds in Bilinear would cross.
  if (source.width() < 1 || source.height() < 1) return out;
  // Enough samples per output pixel to cover the source pixels under it.
  const float scaleX = static_cast<float>(source.width()) / side;
  const float scaleY = static_cast<float>(source.height()) / side;
  // A source 300 pixels wide cut to side 100 takes 3 x 3 samples per pixel; the cap holds the cost
  // to 64.
  const int samples = std::clamp(static_cast<int>(std::ceil(std::max(scaleX, scaleY))), 1, 8);
  const float radius = side / 2.0f, centre = side / 2.0f;
  std::vector<uint8_t>& px = out->mutablePixels();
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const float dx = x + 0.5f - centre, dy = y + 0.5f - centre;
      // Coverage falls from 1 to 0 across one pixel: a centre exactly on the circle gets 0.5.
      const float edge = std::clamp(radius - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
      if (edge <= 0) continue;
      Rgba sum;
      for (int sy = 0; sy < samples; ++sy) {
        for (int sx = 0; sx < samples; ++sx) {
          const Rgba s = Bilinear(source, (x + (sx + 0.5f) / samples) * scaleX,
                                  (y + (sy + 0.5f) / samples) * scaleY);
          sum.r += s.r;
          sum.g += s.g;
          sum.b += s.b;
          sum.a += s.a;
        }
      }
      const float n = static_cast<float>(samples * samples);
      const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(side) + x) * 4;
      // Back to straight alpha; with no alpha there is no colour to recover and the division would
      // fail.
      if (sum.a > 0) {
        px[i] = static_cast<uint8_t>(std::lround(std::min(255.0f, sum.r / sum.a)));
        px[i + 1] = static_cast<uint8_t>(std::lround(std::min(255.0f, sum.g / sum.a)));
        px[i + 2] = static_cast<uint8_t>(std::lround(std::min(255.0f, sum.b / sum.a)));
      }
      px[i + 3] = static_cast<uint8_t>(std::lround(std::min(1.0f, sum.a / n) * edge * 255));
    }
  }
  out->MarkChanged();
  return out;
}

std::shared_ptr<Texture> CircleCuts::Get(const std::shared_ptr<Texture>& source, int side) {
  if (!source || side < 1) return nullptr;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (!it->source) {  // its picture is gone: so is the cut
      it = entries_.erase(it);
      continue;
    }
    // Dead entries are dropped before this test, so a new texture at a reused address does not
    // match an old cut.
    if (it->key == source.get() && it->version == source->version() && it->side == side) {
      entries_.splice(entries_.begin(), entries_, it);
      return entries_.front().cut;
    }
    ++it;
  }
  if (entries_.size() >= capacity_) entries_.pop_back();
  entries_.push_front({Handle<Texture>(source.get()), source.get(), source->version(), side,
                       CutToCircle(*source, side)});
  return entries_.front().cut;
}

}  // namespace eng::render
