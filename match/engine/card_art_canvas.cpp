/*
 * Draws antialiased shapes and text into a buffer of float pixels on the CPU and turns it into a
 * texture at the end. Most shapes are given as a signed distance to their edge, which
 * FillByDistance turns into a coverage per pixel; polygons count samples instead, and text copies
 * coverage from the glyph atlas. All of them end in Blend, the one place that writes pixels and
 * the one that keeps drawing inside the canvas. Colours stay multiplied by alpha until ToTexture
 * divides it out again.
 */
#include "match/engine/card_art_canvas.h"

#include <algorithm>
#include <cmath>

namespace brimble {
namespace {

// Negative inside, zero on the edge, positive outside. For a 10 by 10 square with radius 2, the
// centre gives qx = qy = 0 - (5 - 2) = -3, so the result is 0 - 3 - 2 = -5, five pixels from the
// nearest side.
float RoundedRectDistance(float px, float py, float x, float y, float w, float h, float r) {
  float cx = x + w / 2, cy = y + h / 2;
  // A radius above half the shorter side would make the corners overlap, so it is cut to that
  // half, which gives a pill or a circle.
  r = std::min({r, w / 2, h / 2});
  float qx = std::fabs(px - cx) - (w / 2 - r);
  float qy = std::fabs(py - cy) - (h / 2 - r);
  float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Projects the point onto the line and holds t within 0..1, so that beyond an end the distance is
// to the end point. That gives strokes round caps. When both ends coincide, t is 0 and the segment
// is a single point.
float SegmentDistance(float px, float py, CardArtCanvas::Point a, CardArtCanvas::Point b) {
  float dx = b.x - a.x, dy = b.y - a.y;
  float len2 = dx * dx + dy * dy;
  float t = len2 > 0 ? std::clamp(((px - a.x) * dx + (py - a.y) * dy) / len2, 0.0f, 1.0f) : 0;
  float ex = px - (a.x + t * dx), ey = py - (a.y + t * dy);
  return std::sqrt(ex * ex + ey * ey);
}

}  // namespace

// Gives the sorted x positions where the outline crosses the height y. The square (0,0), (4,0),
// (4,4), (0,4) at y = 2 gives 0 and 4. The outline closes itself, since j starts at the last
// point.
void RowCrossings(const std::vector<CardArtCanvas::Point>& points, float y,
                  std::vector<float>& out) {
  out.clear();
  if (points.empty()) return;
  for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const CardArtCanvas::Point& a = points[i];
    const CardArtCanvas::Point& b = points[j];
    // An end exactly at y counts as not below it, so a corner shared by two edges is not counted
    // twice where the outline passes through. Level edges are skipped too, which keeps the divisor
    // below from being zero.
    if ((a.y > y) == (b.y > y)) continue;
    const float at = (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x;
    // NaN would also break the sort below, which needs values that can be ordered.
    if (!std::isnan(at)) out.push_back(at);  // no point is left of NaN
  }
  std::sort(out.begin(), out.end());
}

// Sizes below 1 become 1, so the buffer is never empty. All zeros means fully transparent. The
// buffer's size is computed from the two members, so they must be declared before it.
CardArtCanvas::CardArtCanvas(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<size_t>(width_) * height_ * 4, 0.0f) {}

// Puts the colour over what is there, with the buffer holding colour times alpha. Opaque white at
// coverage 0.5 on an empty pixel stores 0.5 in all four channels. Pixels off the canvas are
// ignored, so shapes may reach past its edges.
void CardArtCanvas::Blend(int x, int y, float coverage, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) return;
  float a = std::min(coverage, 1.0f) * c.a;
  float* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  p[0] = c.r * a + p[0] * (1 - a);
  p[1] = c.g * a + p[1] * (1 - a);
  p[2] = c.b * a + p[2] * (1 - a);
  p[3] = a + p[3] * (1 - a);
}

// Coverage from a signed distance (negative inside): a one-pixel ramp across the edge.
template <class Distance>
void CardArtCanvas::FillByDistance(float x0, float y0, float x1, float y1, Distance distance,
                                   Color c) {
  // The box is a pixel wider than the shape on each side, as the soft edge reaches half a pixel
  // outside it, and is then cut to the canvas. A shape wholly outside leaves an empty range, and
  // the loops do nothing.
  int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
  int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
  int ix1 = std::min(width_ - 1, static_cast<int>(std::ceil(x1)) + 1);
  int iy1 = std::min(height_ - 1, static_cast<int>(std::ceil(y1)) + 1);
  for (int y = iy0; y <= iy1; ++y)
    for (int x = ix0; x <= ix1; ++x) {
      // Measured at the pixel's centre. On the edge itself the coverage is 0.5; half a pixel
      // further in it is 1, and half a pixel further out 0.
      float d = distance(x + 0.5f, y + 0.5f);
      Blend(x, y, std::clamp(0.5f - d, 0.0f, 1.0f), c);
    }
}

void CardArtCanvas::FillRoundedRect(float x, float y, float w, float h, float radius, Color c) {
  FillByDistance(
      x, y, x + w, y + h,
      [=](float px, float py) { return RoundedRectDistance(px, py, x, y, w, h, radius); }, c);
}

void CardArtCanvas::StrokeRoundedRect(float x, float y, float w, float h, float radius,
                                      float thickness, Color c) {
  FillByDistance(
      x, y, x + w, y + h,
      [=](float px, float py) {
        float d = RoundedRectDistance(px, py, x, y, w, h, radius);
        // The larger of two distances is the overlap of two shapes: inside the outline, and no
        // deeper than the thickness. With thickness 6, a depth of 2 gives max(-2, -4) = -2 and is
        // painted; a depth of 7 gives max(-7, 1) = 1 and is not. The stroke thus lies wholly
        // inside the rectangle.
        return std::max(d, -d - thickness);
      },
      c);
}

void CardArtCanvas::FillRoundedRectGradient(float x, float y, float w, float h, float radius,
                                            Color top, Color bottom) {
  // Has its own loop because the colour changes from row to row, while FillByDistance takes a
  // single one. The box and the edge are worked out the same way.
  int iy0 = std::max(0, static_cast<int>(std::floor(y)) - 1);
  int iy1 = std::min(height_ - 1, static_cast<int>(std::ceil(y + h)) + 1);
  int ix0 = std::max(0, static_cast<int>(std::floor(x)) - 1);
  int ix1 = std::min(width_ - 1, static_cast<int>(std::ceil(x + w)) + 1);
  for (int py = iy0; py <= iy1; ++py) {
    float t = h > 0 ? std::clamp((py + 0.5f - y) / h, 0.0f, 1.0f) : 0;
    Color c = eng::ui::Lerp(top, bottom, t);
    for (int px = ix0; px <= ix1; ++px) {
      float d = RoundedRectDistance(px + 0.5f, py + 0.5f, x, y, w, h, radius);
      Blend(px, py, std::clamp(0.5f - d, 0.0f, 1.0f), c);
    }
  }
}

void CardArtCanvas::FillCircle(float cx, float cy, float r, Color c) {
  FillByDistance(
      cx - r, cy - r, cx + r, cy + r,
      [=](float px, float py) { return std::hypot(px - cx, py - cy) - r; }, c);
}

// Both radii are divisors and must be greater than zero.
void CardArtCanvas::FillEllipse(float cx, float cy, float rx, float ry, Color c) {
  FillByDistance(
      cx - rx, cy - ry, cx + rx, cy + ry,
      [=](float px, float py) {
        // Distance scaled by the smaller radius: close enough for edges a pixel wide.
        float nx = (px - cx) / rx, ny = (py - cy) / ry;
        return (std::sqrt(nx * nx + ny * ny) - 1) * std::min(rx, ry);
      },
      c);
}

void CardArtCanvas::FillRing(float cx, float cy, float outer, float inner, Color c) {
  FillByDistance(
      cx - outer, cy - outer, cx + outer, cy + outer,
      [=](float px, float py) {
        float d = std::hypot(px - cx, py - cy);
        // Inside only between the two radii. With 70 and 64, a point 67 from the centre gives -3
        // and is painted, while one at 60 gives 4 and is not.
        return std::max(d - outer, inner - d);
      },
      c);
}

// The box grows by half the width on every side to make room for the round caps.
void CardArtCanvas::StrokeLine(Point a, Point b, float width, Color c) {
  float r = width / 2;
  FillByDistance(
      std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r,
      std::max(a.y, b.y) + r, [=](float px, float py) { return SegmentDistance(px, py, a, b) - r; },
      c);
}

// Takes 16 samples per pixel, 4 by 4, and uses the share that falls inside as coverage: 8 hits
// give 0.5. Where the outline crosses itself, areas enclosed an even number of times stay empty.
void CardArtCanvas::FillPolygon(const std::vector<Point>& pts, Color c) {
  if (pts.size() < 3) return;
  float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
  for (const Point& p : pts) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  constexpr int kSamples = 4;
  int ix0 = std::max(0, static_cast<int>(std::floor(x0)));
  int iy0 = std::max(0, static_cast<int>(std::floor(y0)));
  int ix1 = std::min(width_ - 1, static_cast<int>(std::ceil(x1)));
  int iy1 = std::min(height_ - 1, static_cast<int>(std::ceil(y1)));
  // For a polygon beside the canvas the range is empty, and the size of the counters below would
  // be negative and wrap to a huge number.
  if (ix1 < ix0) return;
  std::vector<float> crossings;
  std::vector<int> hits(static_cast<size_t>(ix1 - ix0 + 1));
  for (int y = iy0; y <= iy1; ++y) {
    // The counters gather the four sample rows of one pixel row, so they start again at zero for
    // each.
    std::fill(hits.begin(), hits.end(), 0);
    for (int sy = 0; sy < kSamples; ++sy) {
      RowCrossings(pts, y + (sy + 0.5f) / kSamples, crossings);
      if (crossings.empty()) continue;
      // Samples run left to right and the crossings are sorted, so this only moves forward and
      // each row is walked once. An odd number of crossings still to the right means inside: with
      // crossings at 2 and 5, a sample at 3 has one left and counts, while one at 6 has none.
      size_t passed = 0;  // crossings at or left of the sample
      for (int x = ix0; x <= ix1; ++x)
        for (int sx = 0; sx < kSamples; ++sx) {
          const float px = x + (sx + 0.5f) / kSamples;
          while (passed < crossings.size() && !(px < crossings[passed])) ++passed;
          hits[x - ix0] += static_cast<int>((crossings.size() - passed) % 2);
        }
    }
    for (int x = ix0; x <= ix1; ++x)
      Blend(x, y, static_cast<float>(hits[x - ix0]) / (kSamples * kSamples), c);
  }
}

void CardArtCanvas::DrawText(eng::text::TextEngine* engine, std::string_view utf8, float x, float y,
                             float w, float h, float fontSize, bool bold, Color c) {
  // Drawing without a text engine is allowed and simply leaves the text out.
  if (!engine || utf8.empty()) return;
  eng::text::TextStyle style;
  style.fontSize = fontSize;
  style.bold = bold;
  style.align = eng::text::HAlign::Center;
  style.valign = eng::text::VAlign::Middle;
  // The text is drawn as it stands, with no tags read from it.
  style.richText = false;
  // Long text may shrink to half the asked size but never grows: 30 allows 15 to 30.
  style.autoSize = true;
  style.minSize = fontSize * 0.5f;
  style.maxSize = fontSize;
  const eng::text::TextLayout& layout = engine->Layout(utf8, style, w, h);
  const auto& pages = engine->pages();
  for (const eng::text::GlyphQuad& g : layout.glyphs) {
    // A glyph whose page is not among the atlas pages is left out, as the index below must be
    // valid.
    if (g.page < 0 || g.page >= static_cast<int>(pages.size())) continue;
    const eng::text::AtlasPage& page = pages[g.page];
    // The quad gives its place in the atlas as fractions of the page, so 0.25 on a page 512 wide
    // is column 128. From there glyphs are copied one atlas pixel to one canvas pixel, without
    // scaling.
    int u = static_cast<int>(std::lround(g.u0 * page.width));
    int v = static_cast<int>(std::lround(g.v0 * page.height));
    int gw = static_cast<int>(g.w), gh = static_cast<int>(g.h);
    int ox = static_cast<int>(std::lround(x + g.x)), oy = static_cast<int>(std::lround(y + g.y));
    for (int j = 0; j < gh; ++j)
      for (int i = 0; i < gw; ++i) {
        int au = u + i, av = v + j;
        if (au < 0 || av < 0 || au >= page.width || av >= page.height) continue;
        // The atlas holds coverage as bytes, which become 0..1 for Blend.
        float cover = page.coverage[static_cast<size_t>(av) * page.width + au] / 255.0f;
        Blend(ox + i, oy + j, cover, c);
      }
  }
}

std::shared_ptr<eng::render::Texture> CardArtCanvas::ToTexture() const {
  std::vector<uint8_t> rgba(pixels_.size());
  for (size_t i = 0; i < pixels_.size(); i += 4) {
    // Alpha is checked before the division, as an untouched pixel has none; it becomes all zeros.
    // A stored 0.25 at alpha 0.5 comes back as 0.5 and is written as 128.
    float a = pixels_[i + 3];
    auto q = [](float v) {
      return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    // Back to straight alpha, as textures hold it.
    for (int k = 0; k < 3; ++k) rgba[i + k] = q(a > 0 ? pixels_[i + k] / a : 0);
    rgba[i + 3] = q(a);
  }
  return std::make_shared<eng::render::Texture>(width_, height_, std::move(rgba));
}

}  // namespace brimble
