/*
 * Paints the pictures of the match effects in code and hands them back as textures. The painters
 * keep no state between calls: each makes a canvas, lays shapes on it from back to front and
 * converts it, so the order of the fills is part of the picture. Most shapes are placed by
 * fractions of the requested size and keep their proportions at another size, while stroke widths
 * and a number of corner radii and insets are fixed pixels. On the canvas y grows downwards, the
 * opposite of the layout code that places these pictures.
 */
#include "match/fx/fx_art.h"

#include <cmath>
#include <vector>

#include "match/engine/card_art_canvas.h"

namespace brimble::fx_art {

using Color = eng::ui::Color;
using P = CardArtCanvas::Point;

namespace {
constexpr float kPi = 3.14159265f;
float F(int v) {
  return static_cast<float>(v);
}

// A star of `points` tips round the centre of a square `size` wide, its inner radius `inner`
// of the outer.
std::vector<P> Star(int size, int points, float inner) {
  float s = F(size);
  std::vector<P> star;
  // Even steps are tips at half the size, odd ones the notches between them. Size 70 with 8 points
  // and inner 0.4 gives 16 corners, 22.5 degrees apart, at radii 35 and 14.
  for (int i = 0; i < 2 * points; ++i) {
    float r = (i % 2 == 0 ? 0.5f : 0.5f * inner) * s;
    float a = F(i) * kPi / F(points);
    star.push_back({s / 2 + r * std::cos(a), s / 2 + r * std::sin(a)});
  }
  return star;
}
}  // namespace

Texture Sword(int w, int h) {
  CardArtCanvas c(w, h);
  float cx = F(w) / 2;
  c.FillPolygon({{cx, 2},
                 {cx + F(w) * 0.16f, F(h) * 0.14f},
                 {cx + F(w) * 0.12f, F(h) * 0.7f},
                 {cx - F(w) * 0.12f, F(h) * 0.7f},
                 {cx - F(w) * 0.16f, F(h) * 0.14f}},
                Color::FromRgba(0xDDE6EEff));
  c.StrokeLine({cx, F(h) * 0.08f}, {cx, F(h) * 0.66f}, 3, Color::FromRgba(0x9AA8B5ff));
  // Guard, grip and pommel follow one another down the remaining height. At 90 by 300 the guard
  // covers 210 to 231, the grip 231 to 282, and the pommel, 9 in radius round 288, overlaps the
  // grip's end and still fits.
  c.FillRoundedRect(0, F(h) * 0.7f, F(w), F(h) * 0.07f, 6, Color::FromRgba(0xC9A227ff));
  c.FillRoundedRect(cx - F(w) * 0.09f, F(h) * 0.77f, F(w) * 0.18f, F(h) * 0.17f, 5,
                    Color::FromRgba(0x6B3F1Eff));
  c.FillCircle(cx, F(h) * 0.96f, F(w) * 0.1f, Color::FromRgba(0xC9A227ff));
  return c.ToTexture();
}

Texture SkipIcon(int size, Color col) {
  CardArtCanvas c(size, size);
  float s = F(size);
  c.FillCircle(s / 2, s / 2, s * 0.48f, col);
  Color ink = Color::White();
  c.FillPolygon({{s * 0.25f, s * 0.28f}, {s * 0.52f, s * 0.5f}, {s * 0.25f, s * 0.72f}}, ink);
  // This triangle begins at 0.48, before the first one's tip at 0.52, so the two join into a
  // double arrow. Together they span 0.25 to 0.75, centred on the disc.
  c.FillPolygon({{s * 0.48f, s * 0.28f}, {s * 0.75f, s * 0.5f}, {s * 0.48f, s * 0.72f}}, ink);
  return c.ToTexture();
}

Texture Ring(int size, Color col) {
  CardArtCanvas c(size, size);
  c.FillRing(F(size) / 2, F(size) / 2, F(size) * 0.49f, F(size) * 0.42f, col);
  return c.ToTexture();
}

Texture CardBack(int w, int h, Color col) {
  CardArtCanvas c(w, h);
  c.FillRoundedRect(0, 0, F(w), F(h), F(w) * 0.1f, Color::White());
  // The plate is inset by 6 pixels on each side, which leaves the white below showing as a border;
  // the inset comes off the width and height twice, hence the 12.
  c.FillRoundedRect(6, 6, F(w) - 12, F(h) - 12, F(w) * 0.08f, col);
  c.StrokeRoundedRect(14, 14, F(w) - 28, F(h) - 28, F(w) * 0.06f, 3, Color{1, 1, 1, 0.6f});
  return c.ToTexture();
}

Texture Chevron(int size, Color col) {
  CardArtCanvas c(size, size);
  float s = F(size);
  // The outline starts at the tip and runs clockwise. The arrow rotations in the effect builder
  // count on the tip being at the top when the picture is not turned.
  c.FillPolygon({{s * 0.5f, s * 0.1f},
                 {s * 0.9f, s * 0.55f},
                 {s * 0.68f, s * 0.55f},
                 {s * 0.68f, s * 0.9f},
                 {s * 0.32f, s * 0.9f},
                 {s * 0.32f, s * 0.55f},
                 {s * 0.1f, s * 0.55f}},
                col);
  return c.ToTexture();
}

Texture BombBody(int size) {
  CardArtCanvas c(size, size);
  float s = F(size);
  c.FillCircle(s * 0.5f, s * 0.56f, s * 0.42f, Color::FromRgba(0xB3261Eff));
  // A smaller disc on the same centre leaves a darker rim of 8 percent of the size.
  c.FillCircle(s * 0.5f, s * 0.56f, s * 0.34f, Color::FromRgba(0xD63A2Fff));
  c.FillEllipse(s * 0.37f, s * 0.42f, s * 0.1f, s * 0.06f, Color{1, 1, 1, 0.45f});
  c.FillRoundedRect(s * 0.58f, s * 0.08f, s * 0.2f, s * 0.16f, 4, Color::FromRgba(0x3A3A3Aff));
  return c.ToTexture();
}

Texture Fuse(int w, int h) {
  CardArtCanvas c(w, h);
  c.FillRoundedRect(0, 0, F(w), F(h), F(h) / 2, Color::FromRgba(0xC8B48Aff));
  // One slanted stroke per 14 pixels, leaning 6 to the right. A fuse 130 wide gets strokes from 6
  // to 118, the last ending at 124.
  for (int x = 6; x < w; x += 14)
    c.StrokeLine({F(x), 1}, {F(x) + 6, F(h) - 1}, 2, Color::FromRgba(0x8A7654ff));
  return c.ToTexture();
}

Texture Spark(int size) {
  CardArtCanvas c(size, size);
  float s = F(size);
  c.FillPolygon(Star(size, 8, 0.4f), Color::FromRgba(0xFFD54Aff));
  // The core stays inside the star, whose notches lie at 0.2 of the size.
  c.FillCircle(s / 2, s / 2, s * 0.14f, Color::White());
  return c.ToTexture();
}

Texture Flame(int size) {
  CardArtCanvas c(size, size);
  float s = F(size);
  c.FillPolygon({{s * 0.5f, 0}, {s * 0.85f, s * 0.6f}, {s * 0.5f, s}, {s * 0.15f, s * 0.6f}},
                Color::FromRgba(0xFF7A1Aff));
  c.FillPolygon(
      {{s * 0.5f, s * 0.3f}, {s * 0.7f, s * 0.68f}, {s * 0.5f, s * 0.92f}, {s * 0.3f, s * 0.68f}},
      Color::FromRgba(0xFFD54Aff));
  return c.ToTexture();
}

Texture Burst(int size, Color outer, Color inner) {
  CardArtCanvas c(size, size);
  float s = F(size);
  c.FillPolygon(Star(size, 12, 0.64f), outer);
  // The notches lie at 0.32 of the size, so the disc at 0.25 leaves a band of the outer colour all
  // round.
  c.FillCircle(s / 2, s / 2, s * 0.25f, inner);
  return c.ToTexture();
}

Texture Puff(int size) {
  CardArtCanvas c(size, size);
  float s = F(size);
  Color grey{0.85f, 0.85f, 0.85f, 0.9f};
  c.FillCircle(s * 0.35f, s * 0.55f, s * 0.22f, grey);
  c.FillCircle(s * 0.6f, s * 0.45f, s * 0.26f, grey);
  c.FillCircle(s * 0.55f, s * 0.68f, s * 0.2f, grey);
  return c.ToTexture();
}

Texture Box(int w, int h, Color col) {
  CardArtCanvas c(w, h);
  c.FillRoundedRect(0, 0, F(w), F(h), 14, col);
  // The frame and the band below are translucent black, so they darken whatever colour the caller
  // picked and need no second colour.
  c.StrokeRoundedRect(0, 0, F(w), F(h), 14, 6, Color{0, 0, 0, 0.35f});
  c.FillRoundedRect(F(w) * 0.1f, F(h) * 0.42f, F(w) * 0.8f, F(h) * 0.16f, 6, Color{0, 0, 0, 0.2f});
  return c.ToTexture();
}

Texture Hand(int size, Color col) {
  CardArtCanvas c(size, size);
  float s = F(size);
  // The palm overlaps the roots of the fingers and the thumb, so the pieces read as one shape. The
  // fingers start at 0.22 and step by 0.145, the last ending at 0.775, inside the palm's right
  // edge at 0.8.
  c.FillRoundedRect(s * 0.2f, s * 0.35f, s * 0.6f, s * 0.55f, s * 0.18f, col);
  for (int i = 0; i < 4; ++i)
    c.FillRoundedRect(s * (0.22f + 0.145f * F(i)), s * 0.08f, s * 0.12f, s * 0.4f, s * 0.06f, col);
  c.FillRoundedRect(s * 0.02f, s * 0.45f, s * 0.3f, s * 0.13f, s * 0.06f, col);
  return c.ToTexture();
}

Texture Wheel(int size) {
  CardArtCanvas c(size, size);
  float s = F(size), cx = s / 2;
  const Color colors[] = {Color::FromRgba(0xE53935ff), Color::FromRgba(0xFDD835ff),
                          Color::FromRgba(0x43A047ff), Color::FromRgba(0x1E88E5ff)};
  for (int i = 0; i < 8; ++i) {
    float a0 = F(i) * kPi / 4, a1 = F(i + 1) * kPi / 4;
    std::vector<P> slice{{cx, cx}};
    // The loop includes both ends, giving nine points on the arc; neighbouring slices therefore
    // share an edge and leave no gap. With eight slices and four colours, opposite slices match.
    for (int k = 0; k <= 8; ++k) {
      float a = a0 + (a1 - a0) * F(k) / 8;
      slice.push_back({cx + s * 0.48f * std::cos(a), cx + s * 0.48f * std::sin(a)});
    }
    c.FillPolygon(slice, colors[i % 4]);
  }
  // The rim runs from 0.46 to 0.5 and covers the slices' outer ends at 0.48, hiding their straight
  // chords.
  c.FillRing(cx, cx, s * 0.5f, s * 0.46f, Color::FromRgba(0xFFF3C4ff));
  c.FillCircle(cx, cx, s * 0.08f, Color::White());
  return c.ToTexture();
}

Texture Swirl(int size, Color col) {
  CardArtCanvas c(size, size);
  float s = F(size), cx = s / 2;
  for (int arm = 0; arm < 3; ++arm)
    for (int k = 0; k < 40; ++k) {
      // t runs from 0 to 0.975 along the arm and drives the turn, the distance from the centre,
      // the dot size and the opacity together, so an arm fades in and thickens outwards over about
      // half a turn.
      float t = F(k) / 40;
      float a = F(arm) * 2 * kPi / 3 + t * 3.2f;
      float r = s * 0.47f * t;
      c.FillCircle(cx + r * std::cos(a), cx + r * std::sin(a), 2 + s * 0.05f * t,
                   col.WithAlpha(col.a * (0.3f + 0.7f * t)));
    }
  return c.ToTexture();
}

Texture Match(int w, int h) {
  CardArtCanvas c(w, h);
  c.FillRoundedRect(0, F(h) * 0.35f, F(w) * 0.85f, F(h) * 0.3f, 3, Color::FromRgba(0xE8C58Aff));
  // The head reaches back to 0.77 of the width, over the stick's end at 0.85, so no gap shows.
  c.FillEllipse(F(w) * 0.88f, F(h) / 2, F(w) * 0.11f, F(h) * 0.45f, Color::FromRgba(0xB3261Eff));
  return c.ToTexture();
}

Texture Glow(int size, Color col) {
  CardArtCanvas c(size, size);
  float s = F(size);
  // Ten faint discs share one centre: the middle is covered ten times and the outermost band once,
  // which builds the falloff.
  for (int i = 10; i >= 1; --i)
    c.FillCircle(s / 2, s / 2, s * 0.05f * F(i), col.WithAlpha(col.a * 0.12f));
  return c.ToTexture();
}

}  // namespace brimble::fx_art
