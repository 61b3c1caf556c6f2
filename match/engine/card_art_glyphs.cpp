/*
 * Paints a small picture for each supported card type out of circles, boxes, lines and polygons.
 * DrawCardGlyph sets up a Pen that maps unit coordinates to canvas pixels, then picks one painter
 * function by type. A painter lays its shapes down in order and later ones cover earlier ones, so
 * detail colour has to follow the ink it sits on. Nothing is kept between calls except the pixels
 * on the canvas.
 */
#include "match/engine/card_art_glyphs.h"

#include <cmath>
#include <vector>

namespace brimble {
namespace {

using eng::ui::Color;
using P = CardArtCanvas::Point;

constexpr float kPi = 3.14159265f;

// Glyphs are written in a unit box from -1 to 1 on both axes (y down) and placed by a pen.
struct Pen {
  CardArtCanvas& c;
  // The scale applies to positions, radii and line widths alike, so a glyph keeps its proportions
  // at any size. With size 100, s is 50 and a unit length of 0.5 covers 25 pixels.
  float cx, cy, s;  // s: half the glyph's size in pixels

  P At(float x, float y) const { return {cx + x * s, cy + y * s}; }
  void Circle(float x, float y, float r, Color k) const {
    c.FillCircle(cx + x * s, cy + y * s, r * s, k);
  }
  void Ring(float x, float y, float r, float thickness, Color k) const {
    // The canvas wants an outer and an inner radius, so the thickness grows inward from r: 0.66
    // with thickness 0.13 leaves a hole of radius 0.53.
    c.FillRing(cx + x * s, cy + y * s, r * s, (r - thickness) * s, k);
  }
  void Ellipse(float x, float y, float rx, float ry, Color k) const {
    c.FillEllipse(cx + x * s, cy + y * s, rx * s, ry * s, k);
  }
  void Line(float x0, float y0, float x1, float y1, float w, Color k) const {
    c.StrokeLine(At(x0, y0), At(x1, y1), w * s, k);
  }
  void Poly(std::initializer_list<P> unit, Color k) const {
    std::vector<P> pts;
    for (const P& p : unit) pts.push_back(At(p.x, p.y));
    c.FillPolygon(pts, k);
  }
  void Box(float x, float y, float w, float h, float r, Color k) const {
    // Unlike Circle and Ellipse, x and y here are the top-left corner, not the centre.
    c.FillRoundedRect(cx + x * s, cy + y * s, w * s, h * s, r * s, k);
  }
  void BoxOutline(float x, float y, float w, float h, float r, float t, Color k) const {
    c.StrokeRoundedRect(cx + x * s, cy + y * s, w * s, h * s, r * s, t * s, k);
  }
  // A chevron pointing right with its tip at x.
  void Chevron(float x, float half, float w, Color k) const {
    // Both arms end at the tip and start `half` to its left. With half 0.42 they start 0.504 above
    // and below it.
    Line(x - half, -half * 1.2f, x, 0, w, k);
    Line(x, 0, x - half, half * 1.2f, w, k);
  }
  // An arrow from (x0, y0) to (x1, y1) with a head at the end.
  void Arrow(float x0, float y0, float x1, float y1, float w, Color k) const {
    float dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    // A zero-length arrow has no direction, and the division below would give NaN coordinates.
    if (len <= 0) return;
    float ux = dx / len, uy = dy / len;
    // The head scales with the line, not with the arrow's length: w = 0.17 gives a head 0.374 long
    // and about 0.6 wide. An arrow should be longer than its head, or the base falls behind the
    // start.
    float head = w * 2.2f;
    float bx = x1 - ux * head, by = y1 - uy * head;
    // The shaft stops at the base of the head, so its round end does not blunt the tip.
    Line(x0, y0, bx, by, w, k);
    // (-uy, ux) is the direction turned by a right angle, which places the two base corners evenly
    // on either side of the shaft.
    Poly({{x1, y1},
          {bx - uy * head * 0.8f, by + ux * head * 0.8f},
          {bx + uy * head * 0.8f, by - ux * head * 0.8f}},
         k);
  }
};

void Bomb(const Pen& p, Color ink, Color detail) {
  p.Circle(-0.08f, 0.18f, 0.62f, ink);
  p.Box(0.12f, -0.62f, 0.34f, 0.3f, 0.06f, ink);
  p.Line(0.32f, -0.6f, 0.62f, -0.86f, 0.1f, ink);
  // The spark has a fixed colour and follows neither ink nor detail.
  p.Circle(0.7f, -0.9f, 0.12f, Color::FromRgba(0xFFD23Fff));
  p.Circle(-0.3f, -0.02f, 0.14f, detail);
}

void Defuse(const Pen& p, Color ink, Color detail) {
  p.Poly(
      {{0, -0.9f}, {0.72f, -0.62f}, {0.66f, 0.18f}, {0, 0.9f}, {-0.66f, 0.18f}, {-0.72f, -0.62f}},
      ink);
  // The two strokes share the point (-0.06, 0.3), so their round ends join into one tick.
  p.Line(-0.34f, 0.0f, -0.06f, 0.3f, 0.17f, detail);
  p.Line(-0.06f, 0.3f, 0.38f, -0.28f, 0.17f, detail);
}

// The detail colour is unnamed because this glyph has no inner part; the parameter stays so that
// the switch can call all painters alike.
void Attack(const Pen& p, Color ink, Color) {
  p.Poly({{0.2f, -0.95f},
          {-0.55f, 0.12f},
          {-0.06f, 0.12f},
          {-0.24f, 0.95f},
          {0.55f, -0.16f},
          {0.06f, -0.16f},
          {0.3f, -0.95f}},
         ink);
}

void Favor(const Pen& p, Color ink, Color detail) {
  p.Circle(-0.32f, -0.2f, 0.38f, ink);
  p.Circle(0.32f, -0.2f, 0.38f, ink);
  // The triangle overlaps both circles to close the shape between them. A translucent ink would be
  // blended twice where they overlap.
  p.Poly({{-0.68f, -0.06f}, {0.68f, -0.06f}, {0, 0.78f}}, ink);
  p.Circle(-0.36f, -0.3f, 0.11f, detail);
}

void SeeTheFuture(const Pen& p, Color ink, Color detail) {
  p.Ellipse(0, 0, 0.9f, 0.5f, ink);
  p.Circle(0, 0, 0.34f, detail);
  p.Circle(0, 0, 0.15f, ink);
}

void Skip(const Pen& p, Color ink, Color) {
  p.Chevron(0.0f, 0.42f, 0.22f, ink);
  p.Chevron(0.52f, 0.42f, 0.22f, ink);
}

void SuperSkip(const Pen& p, Color ink, Color) {
  p.Chevron(-0.22f, 0.34f, 0.18f, ink);
  p.Chevron(0.22f, 0.34f, 0.18f, ink);
  p.Chevron(0.66f, 0.34f, 0.18f, ink);
  p.Line(-0.72f, -0.5f, -0.72f, 0.5f, 0.18f, ink);
}

void Shuffle(const Pen& p, Color ink, Color) {
  p.Arrow(-0.75f, 0.5f, 0.75f, -0.5f, 0.16f, ink);
  p.Arrow(-0.75f, -0.5f, 0.75f, 0.5f, 0.16f, ink);
}

void DrawFromBottom(const Pen& p, Color ink, Color) {
  p.BoxOutline(-0.5f, -0.85f, 1.0f, 1.3f, 0.14f, 0.12f, ink);
  // The outline's bottom edge is at y = 0.45, so the arrow starts below the card, crosses that
  // edge and ends inside.
  p.Arrow(0, 0.85f, 0, -0.3f, 0.17f, ink);
}

void TargetedAttack(const Pen& p, Color ink, Color) {
  p.Ring(0, 0, 0.66f, 0.13f, ink);
  p.Line(0, -0.95f, 0, -0.35f, 0.13f, ink);
  p.Line(0, 0.35f, 0, 0.95f, 0.13f, ink);
  p.Line(-0.95f, 0, -0.35f, 0, 0.13f, ink);
  p.Line(0.35f, 0, 0.95f, 0, 0.13f, ink);
  p.Circle(0, 0, 0.15f, ink);
}

void Reverse(const Pen& p, Color ink, Color) {
  // Each head reaches about 0.3 from its shaft and the shafts are 0.64 apart, so thicker lines
  // would make the heads touch.
  p.Arrow(-0.75f, -0.32f, 0.75f, -0.32f, 0.17f, ink);
  p.Arrow(0.75f, 0.32f, -0.75f, 0.32f, 0.17f, ink);
}

void Vacuum(const Pen& p, Color ink, Color) {
  p.Poly({{-0.75f, -0.35f},
          {0.75f, -0.35f},
          {0.16f, 0.3f},
          {0.16f, 0.85f},
          {-0.16f, 0.85f},
          {-0.16f, 0.3f}},
         ink);
  p.Circle(-0.45f, -0.72f, 0.11f, ink);
  p.Circle(0.05f, -0.85f, 0.09f, ink);
  p.Circle(0.5f, -0.68f, 0.12f, ink);
}

void ObserveAndPick(const Pen& p, Color ink, Color) {
  p.Ring(-0.16f, -0.16f, 0.52f, 0.14f, ink);
  // The handle starts about 0.54 from the ring's centre, just past the outer radius of 0.52, and
  // its own thickness closes the gap.
  p.Line(0.22f, 0.22f, 0.7f, 0.7f, 0.22f, ink);
}

void Copy(const Pen& p, Color ink, Color detail) {
  p.BoxOutline(-0.72f, -0.8f, 0.95f, 1.2f, 0.14f, 0.12f, ink);
  // The filled front sheet must come after the outlined one, since it hides the corner they share.
  p.Box(-0.22f, -0.4f, 0.95f, 1.2f, 0.14f, ink);
  p.Line(0.0f, -0.05f, 0.5f, -0.05f, 0.1f, detail);
  p.Line(0.0f, 0.22f, 0.5f, 0.22f, 0.1f, detail);
  p.Line(0.0f, 0.49f, 0.34f, 0.49f, 0.1f, detail);
}

void Tornado(const Pen& p, Color ink, Color) {
  // Each row is y, half-width and centre x. The last one, {0.84, 0.08, 0.1}, runs from x = 0.02 to
  // 0.18.
  const float rows[][3] = {{-0.72f, 0.85f, 0.0f}, {-0.4f, 0.66f, 0.08f}, {-0.08f, 0.48f, 0.0f},
                           {0.24f, 0.32f, -0.1f}, {0.56f, 0.18f, 0.02f}, {0.84f, 0.08f, 0.1f}};
  for (const auto& r : rows) p.Line(r[2] - r[1], r[0], r[2] + r[1], r[0], 0.17f, ink);
}

void Spy(const Pen& p, Color ink, Color detail) {
  p.Poly({{-0.48f, -0.25f}, {-0.34f, -0.8f}, {0.34f, -0.8f}, {0.48f, -0.25f}}, ink);
  p.Line(-0.85f, -0.22f, 0.85f, -0.22f, 0.14f, ink);
  p.Circle(-0.34f, 0.32f, 0.28f, ink);
  p.Circle(0.34f, 0.32f, 0.28f, ink);
  p.Line(-0.1f, 0.28f, 0.1f, 0.28f, 0.1f, ink);
  p.Circle(-0.4f, 0.24f, 0.08f, detail);
  p.Circle(0.28f, 0.24f, 0.08f, detail);
}

void Spinner(const Pen& p, Color ink, Color detail) {
  for (int k = 0; k < 4; ++k) {
    // Blades start 90 degrees apart and span 60, which leaves gaps of 30: the first runs from -45
    // to 15 degrees, the next starts at 45.
    float a = kPi / 2 * k - kPi / 4;
    float b = a + kPi / 3;
    p.Poly({{0, 0},
            {0.9f * std::cos(a), 0.9f * std::sin(a)},
            {0.6f * std::cos(b), 0.6f * std::sin(b)}},
           ink);
  }
  p.Circle(0, 0, 0.16f, detail);
}

void BurnSame(const Pen& p, Color ink, Color detail) {
  p.Circle(0, 0.3f, 0.52f, ink);
  p.Poly({{-0.5f, 0.16f}, {0.5f, 0.16f}, {0.08f, -0.95f}}, ink);
  // A smaller circle and triangle repeat the outer shape in the detail colour and must be painted
  // after it.
  p.Circle(0, 0.46f, 0.26f, detail);
  p.Poly({{-0.25f, 0.4f}, {0.25f, 0.4f}, {0.02f, -0.2f}}, detail);
}

void Swap(const Pen& p, Color ink, Color) {
  p.Arrow(-0.34f, 0.8f, -0.34f, -0.8f, 0.17f, ink);
  p.Arrow(0.34f, -0.8f, 0.34f, 0.8f, 0.17f, ink);
}

}  // namespace

void DrawCardGlyph(CardArtCanvas& canvas, CardType type, float cx, float cy, float size, Color ink,
                   Color detail) {
  // The unit box is 2 wide, so half the size is one unit.
  Pen p{canvas, cx, cy, size / 2};
  switch (type) {
    case CardType::Bomb:
      return Bomb(p, ink, detail);
    case CardType::Defuse:
      return Defuse(p, ink, detail);
    case CardType::Attack:
      return Attack(p, ink, detail);
    case CardType::Favor:
      return Favor(p, ink, detail);
    case CardType::SeeTheFuture:
      return SeeTheFuture(p, ink, detail);
    case CardType::Skip:
      return Skip(p, ink, detail);
    case CardType::Shuffle:
      return Shuffle(p, ink, detail);
    case CardType::DrawFromBottom:
      return DrawFromBottom(p, ink, detail);
    case CardType::TargetedAttack:
      return TargetedAttack(p, ink, detail);
    case CardType::Reverse:
      return Reverse(p, ink, detail);
    case CardType::SuperSkip:
      return SuperSkip(p, ink, detail);
    case CardType::Vacuum:
      return Vacuum(p, ink, detail);
    case CardType::ObserveAndPick:
      return ObserveAndPick(p, ink, detail);
    case CardType::Copy:
      return Copy(p, ink, detail);
    case CardType::Tornado:
      return Tornado(p, ink, detail);
    case CardType::Spy:
      return Spy(p, ink, detail);
    case CardType::Spinner:
      return Spinner(p, ink, detail);
    case CardType::BurnSame:
      return BurnSame(p, ink, detail);
    case CardType::Swap:
      return Swap(p, ink, detail);
    default:
      return;
  }
}

}  // namespace brimble
