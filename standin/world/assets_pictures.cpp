/*
 * Paints small RGBA pictures from shapes described as signed distance functions. A Painter owns
 * the canvas, and its Fill evaluates a shape at the centre of each pixel and blends the colour in,
 * so later fills cover earlier ones and each drawing has to run from back to front. The Draw
 * functions each build a Painter, fill it and hand the canvas over with Take. Colours and shapes
 * are worked out from the id alone, so the same id and size give the same picture again.
 */
#include "standin/world/assets_pictures.h"

#include <algorithm>
#include <cmath>

namespace standin {
namespace {

struct Rgb {
  float r, g, b;
};

// Converts hue, saturation and value to RGB, with the hue counted in turns, so callers may pass
// any multiple of an id and let floor wrap it. Hue(0.5f) gives c = 0.585, x = 0.585 and sector 3,
// and adding m = 0.315 yields (0.315, 0.9, 0.9), a cyan.
Rgb Hue(float h, float s = 0.65f, float v = 0.9f) {
  h = h - std::floor(h);
  const float c = v * s;
  const float x = c * (1 - std::fabs(std::fmod(h * 6, 2.0f) - 1));
  Rgb p{0, 0, 0};
  // A tiny negative hue can round to exactly 1 after the wrap, which makes h * 6 equal 6; the
  // modulo sends that back to sector 0.
  switch (static_cast<int>(h * 6) % 6) {
    case 0:
      p = {c, x, 0};
      break;
    case 1:
      p = {x, c, 0};
      break;
    case 2:
      p = {0, c, x};
      break;
    case 3:
      p = {0, x, c};
      break;
    case 4:
      p = {x, 0, c};
      break;
    default:
      p = {c, 0, x};
      break;
  }
  const float m = v - c;
  return {p.r + m, p.g + m, p.b + m};
}

// Draws with coverage from a signed distance (negative inside), one pixel of soft edge.
class Painter {
 public:
  explicit Painter(int size) : Painter(size, size) {}
  // A wide or tall canvas keeps its shapes round: the shorter side spans -1 to +1.
  Painter(int width, int height) {
    picture_.width = width;
    picture_.height = height;
    // All bytes start at zero, so pixels that no shape reaches stay fully transparent.
    picture_.rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
  }

  // The distance callable takes unit coordinates and returns a distance in the same units, so one
  // drawing works at any canvas size.
  template <class Distance>
  void Fill(Rgb colour, Distance distance) {
    const int w = picture_.width, h = picture_.height;
    const float n = static_cast<float>(std::min(w, h));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Unit coordinates: (0, 0) at the centre, y down, the shorter side's edges at +-1.
        const float u = (x + 0.5f - w / 2.0f) / n * 2;
        const float v = (y + 0.5f - h / 2.0f) / n * 2;
        // One unit is n / 2 pixels, so the product is the distance in pixels. On a 128 pixel
        // canvas a centre on the outline gets 0.5, one 1/128 inside gets 1 and one 1/128 outside
        // gets 0.
        const float coverage = std::clamp(0.5f - distance(u, v) * n / 2, 0.0f, 1.0f);
        // Skipping empty coverage also keeps the division by oa in Blend from being a division by
        // zero.
        if (coverage > 0) Blend(x, y, colour, coverage);
      }
  }

  // Must be the last call on a Painter: the pixels move out while width and height stay behind, so
  // a later Fill would index an empty buffer.
  Picture Take() { return std::move(picture_); }

 private:
  // Composites the colour over the pixel with alpha that is not premultiplied. Half coverage on a
  // transparent pixel gives oa = 0.5 and src * 0.5 / 0.5, so the edge keeps its full colour with
  // alpha 128 and shows no dark fringe.
  void Blend(int x, int y, Rgb c, float a) {
    uint8_t* p = &picture_.rgba[(static_cast<size_t>(y) * picture_.width + x) * 4];
    const float da = p[3] / 255.0f;
    const float oa = a + da * (1 - a);
    auto mix = [&](uint8_t dst, float src) {
      const float d = dst / 255.0f;
      return static_cast<uint8_t>(std::lround((src * a + d * da * (1 - a)) / oa * 255));
    };
    p[0] = mix(p[0], c.r);
    p[1] = mix(p[1], c.g);
    p[2] = mix(p[2], c.b);
    p[3] = static_cast<uint8_t>(std::lround(oa * 255));
  }

  Picture picture_;
};

// The shape functions capture by value because the returned lambda outlives their parameters.
auto Circle(float cx, float cy, float r) {
  return [=](float u, float v) { return std::hypot(u - cx, v - cy) - r; };
}

// Takes half extents. Outside, the first term is the distance to the nearest edge or corner: dx =
// 3 and dy = 4 give 5. Inside, that term is 0 and the second gives the negative distance to the
// nearest edge.
auto Box(float cx, float cy, float hw, float hh) {
  return [=](float u, float v) {
    const float dx = std::fabs(u - cx) - hw, dy = std::fabs(v - cy) - hh;
    return std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f)) + std::min(std::max(dx, dy), 0.0f);
  };
}

// An upward triangle with its apex at (cx, top) and its base from cx-hw to cx+hw at `bottom`.
auto Spike(float cx, float top, float hw, float bottom) {
  return [=](float u, float v) {
    // Runs from 0 at the apex to 1 at the base, so `bottom` has to be greater than `top`; equal
    // values would divide by zero.
    const float t = std::clamp((v - top) / (bottom - top), 0.0f, 1.0f);
    const float side = std::fabs(u - cx) - hw * t;
    // The sideways gap overstates the distance to a slanted edge, so it is scaled down. That
    // changes how soft the edge looks but not where it lies, as zero stays zero.
    return std::max({side * 0.8f, top - v, v - bottom});
  };
}

auto Diamond(float cx, float cy, float r) {
  // The factor is 1 / sqrt(2), which turns the sum of the two offsets into the distance at right
  // angles to a slanted side.
  return [=](float u, float v) { return (std::fabs(u - cx) + std::fabs(v - cy) - r) * 0.7071f; };
}

}  // namespace

Picture DrawAvatar(int id, int size) {
  Painter p(size);
  const Rgb back = Hue(id * 0.137f);
  // The three remainders vary independently: id 7 gives hue 0.09, saturation 0.65 and value 0.79.
  const Rgb skin = Hue(0.07f + (id % 3) * 0.02f, 0.35f + (id % 4) * 0.1f, 0.95f - (id % 5) * 0.08f);
  const Rgb dark{0.12f, 0.1f, 0.12f};
  p.Fill(back, Circle(0, 0, 0.98f));
  p.Fill(Hue(id * 0.137f + 0.5f, 0.5f, 0.6f), Box(0, 0.85f, 0.55f, 0.3f));  // shoulders
  p.Fill(skin, Circle(0, -0.1f, 0.5f));
  // Hair, in one of a few shapes.
  const Rgb hair = Hue(0.08f, 0.6f, 0.2f + (id % 4) * 0.15f);
  // Ids with remainder 2 match neither test and stay without hair.
  if (id % 3 == 0) p.Fill(hair, Box(0, -0.52f, 0.42f, 0.12f));
  if (id % 3 == 1) p.Fill(hair, Circle(0, -0.62f, 0.22f));
  p.Fill(dark, Circle(-0.18f, -0.15f, 0.07f));
  p.Fill(dark, Circle(0.18f, -0.15f, 0.07f));
  p.Fill(dark, [](float u, float v) {  // smile: a ring's lower half
    const float ring = std::fabs(std::hypot(u, v - 0.02f) - 0.22f) - 0.035f;
    // The larger of two distances is the overlap of the shapes, here the ring and the area below v
    // = 0.08.
    return std::max(ring, 0.08f - v);
  });
  return p.Take();
}

Picture DrawCrown(int id, int size) {
  Painter p(size);
  // Bronze, silver, gold, then jewel-toned ones.
  static const Rgb metals[] = {{0.8f, 0.5f, 0.25f}, {0.78f, 0.8f, 0.85f}, {0.98f, 0.78f, 0.2f}};
  // The range check keeps id - 1 inside the array; other ids, 0 included, take a computed colour.
  const Rgb metal = id >= 1 && id <= 3 ? metals[id - 1] : Hue(id * 0.21f, 0.55f, 0.95f);
  p.Fill(metal, Box(0, 0.45f, 0.75f, 0.2f));
  // The spikes end at 0.3, below the band's top edge at 0.25, so the overlap leaves no gap between
  // them.
  for (int i = -1; i <= 1; ++i) p.Fill(metal, Spike(i * 0.55f, -0.55f, 0.3f, 0.3f));
  const Rgb jewel = Hue(id * 0.31f + 0.55f, 0.8f, 0.85f);
  for (int i = -1; i <= 1; ++i) p.Fill(jewel, Circle(i * 0.45f, 0.45f, 0.1f));
  for (int i = -1; i <= 1; ++i) p.Fill(jewel, Circle(i * 0.55f, -0.6f, 0.08f));
  return p.Take();
}

namespace {

// Fills columns of up to three coins from the left. Eight coins make three columns of 3, 3 and 2,
// and anything above nine looks like nine.
void CoinStack(Painter& p, int coins) {
  // Columns of coins, taller and more of them for larger amounts.
  const int columns = std::clamp((coins + 2) / 3, 1, 3);
  for (int c = 0; c < columns; ++c) {
    // Centres the row: three columns land at -0.55, 0 and 0.55, a single one at 0.
    const float x = (c - (columns - 1) / 2.0f) * 0.55f;
    const int height = std::clamp(coins - c * 3, 1, 3);
    for (int i = 0; i < height; ++i) {
      const float y = 0.5f - i * 0.3f;
      // The darker disc is larger and a little lower, so its edge shows as the coin's rim once the
      // bright disc covers it.
      p.Fill(Rgb{0.7f, 0.5f, 0.1f}, Circle(x, y + 0.06f, 0.34f));
      p.Fill(Rgb{0.98f, 0.8f, 0.25f}, Circle(x, y, 0.31f));
    }
  }
}

void Gems(Painter& p, int gems) {
  const int n = std::clamp(gems, 1, 5);
  for (int i = 0; i < n; ++i) {
    const float x = (i - (n - 1) / 2.0f) * 0.34f;
    // Odd gems sit 0.25 lower, which makes the row zigzag.
    const float y = (i % 2) * 0.25f - 0.1f;
    p.Fill(Hue(0.55f + i * 0.04f, 0.7f, 0.95f), Diamond(x, y, 0.38f));
    p.Fill(Rgb{1, 1, 1}, Diamond(x - 0.1f, y - 0.1f, 0.08f));
  }
}

void GiftItem(Painter& p, int type) {
  const Rgb colour = Hue(type * 0.16f);
  switch (type) {
    case 1:  // a can
      p.Fill(colour, Box(0, 0, 0.35f, 0.65f));
      p.Fill(Rgb{0.9f, 0.9f, 0.92f}, Box(0, -0.62f, 0.3f, 0.06f));
      break;
    case 2:  // an egg
      p.Fill(Rgb{0.97f, 0.95f, 0.88f}, Circle(0, 0.1f, 0.55f));
      p.Fill(Rgb{0.97f, 0.95f, 0.88f}, Circle(0, -0.25f, 0.42f));
      break;
    case 3:  // a flower
      for (int i = 0; i < 5; ++i) {
        // Steps a fifth of a turn in radians, spreading the five petals evenly.
        const float a = i * 1.2566f;
        p.Fill(colour, Circle(0.4f * std::cos(a), 0.4f * std::sin(a), 0.3f));
      }
      p.Fill(Rgb{0.98f, 0.85f, 0.2f}, Circle(0, 0, 0.25f));
      break;
    case 4:  // a heart
      p.Fill(Rgb{0.92f, 0.2f, 0.3f}, Circle(-0.3f, -0.2f, 0.38f));
      p.Fill(Rgb{0.92f, 0.2f, 0.3f}, Circle(0.3f, -0.2f, 0.38f));
      p.Fill(Rgb{0.92f, 0.2f, 0.3f}, Diamond(0, 0.15f, 0.62f));
      break;
    case 5:  // a tomato
      p.Fill(Rgb{0.9f, 0.25f, 0.15f}, Circle(0, 0.1f, 0.62f));
      p.Fill(Rgb{0.2f, 0.6f, 0.2f}, Box(0, -0.55f, 0.2f, 0.08f));
      break;
    // Reached by type 6, which comes from id 406.
    default:  // a glove
      p.Fill(colour, Circle(0, 0, 0.55f));
      p.Fill(colour, Box(0, 0.6f, 0.3f, 0.2f));
      break;
  }
}

void Smiley(Painter& p, float x, float y, float r) {
  p.Fill(Rgb{0.99f, 0.82f, 0.2f}, Circle(x, y, r));
  p.Fill(Rgb{0.3f, 0.2f, 0.1f}, Circle(x - r * 0.35f, y - r * 0.25f, r * 0.12f));
  p.Fill(Rgb{0.3f, 0.2f, 0.1f}, Circle(x + r * 0.35f, y - r * 0.25f, r * 0.12f));
  // The same ring and half-plane overlap as the avatar's smile, scaled by r.
  p.Fill(Rgb{0.3f, 0.2f, 0.1f}, [=](float u, float v) {
    const float ring = std::fabs(std::hypot(u - x, v - y) - r * 0.5f) - r * 0.08f;
    return std::max(ring, y + r * 0.1f - v);
  });
}

}  // namespace

Picture DrawShopPicture(int id, int size) {
  Painter p(size);
  // The shop's own ids: coin amounts, gem amounts, gift coupons and emoji tokens.
  if (id >= 101 && id <= 106) {
    CoinStack(p, id == 101 ? 2 : (id - 101) * 2);
    return p.Take();
  }
  if (id >= 201 && id <= 206) {
    // The count falls as the id rises: 201 draws five gems and 204 draws two. Id 206 would give 0,
    // so it is set to 1.
    Gems(p, id == 206 ? 1 : 206 - id);
    return p.Take();
  }
  if (id >= 401 && id <= 406) {
    GiftItem(p, id - 400);
    return p.Take();
  }
  if (id >= 501 && id <= 509) {
    const int faces = id - 500;
    for (int i = 0; i < faces; ++i)
      Smiley(p, (i - (faces - 1) / 2.0f) * 0.5f, (i % 2) * 0.3f - 0.1f, 0.45f);
    return p.Take();
  }
  // Ids outside the ranges above pick one of three motifs by remainder, so 1 is a gem, 2 a bag and
  // 3 a stack of coins.
  const Rgb colour = Hue(id * 0.173f + 0.1f);
  switch (id % 3) {
    case 0: {  // a stack of coins
      // Counts down, so the top coin at y = -0.21 is painted first and the lower ones overlap it,
      // the reverse of the order in CoinStack.
      for (int i = 2; i >= 0; --i) {
        p.Fill(Rgb{0.7f, 0.5f, 0.1f}, Circle(0, 0.35f - i * 0.28f + 0.06f, 0.5f));
        p.Fill(Rgb{0.98f, 0.8f, 0.25f}, Circle(0, 0.35f - i * 0.28f, 0.46f));
      }
      p.Fill(colour, Circle(0, -0.21f, 0.22f));
      break;
    }
    case 1:  // a gem
      p.Fill(colour, Diamond(0, 0, 0.85f));
      p.Fill(Rgb{1, 1, 1}, Diamond(-0.2f, -0.2f, 0.18f));
      break;
    default:  // a bag
      p.Fill(colour, Circle(0, 0.25f, 0.6f));
      p.Fill(colour, Box(0, -0.45f, 0.2f, 0.15f));
      p.Fill(Rgb{0.98f, 0.8f, 0.25f}, Circle(0, 0.25f, 0.2f));
      break;
  }
  return p.Take();
}

Picture DrawOfferPicture(int id, int width, int height) {
  Painter p(width, height);
  const Rgb back = Hue(id * 0.29f + 0.75f, 0.55f, 0.55f);
  // Half extents of 10 cover the longer side too, up to about ten times the shorter one, so the
  // card has no transparent corners.
  p.Fill(back, Box(0, 0, 10, 10));
  // Rays from the centre, a ribbon and a gift box.
  for (int i = 0; i < 12; ++i) {
    const float a = i * 0.5236f;
    p.Fill(Hue(id * 0.29f + 0.8f, 0.45f, 0.7f), [a](float u, float v) {
      const float along = u * std::cos(a) + v * std::sin(a);
      const float across = std::fabs(-u * std::sin(a) + v * std::cos(a));
      // The ray's half width grows from 0.05 at the centre to 0.17 one unit out, and -along cuts
      // off the part behind the centre.
      return std::max(across - 0.05f - along * 0.12f, -along);
    });
  }
  p.Fill(Rgb{0.95f, 0.3f, 0.35f}, Box(0, 0.15f, 0.5f, 0.42f));
  p.Fill(Rgb{0.98f, 0.8f, 0.25f}, Box(0, 0.15f, 0.08f, 0.42f));
  p.Fill(Rgb{0.98f, 0.8f, 0.25f}, Box(0, -0.25f, 0.56f, 0.08f));
  p.Fill(Rgb{0.98f, 0.8f, 0.25f}, Circle(-0.16f, -0.42f, 0.14f));
  p.Fill(Rgb{0.98f, 0.8f, 0.25f}, Circle(0.16f, -0.42f, 0.14f));
  return p.Take();
}

}  // namespace standin
