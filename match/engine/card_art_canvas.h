#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"
#include "engine/text/text_engine.h"
#include "engine/ui/geometry.h"

namespace brimble {

// A small software painter for the stand-in card art: filled shapes with smooth edges blended
// over an RGBA buffer (pixels, origin top-left, y down), and text laid out by the app's text
// engine. Real art replaces all of it.
class CardArtCanvas {
 public:
  using Color = eng::ui::Color;
  struct Point {
    float x = 0, y = 0;
  };

  CardArtCanvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  void FillRoundedRect(float x, float y, float w, float h, float radius, Color c);
  // A band `thickness` wide just inside the rounded rectangle's edge.
  void StrokeRoundedRect(float x, float y, float w, float h, float radius, float thickness,
                         Color c);
  void FillCircle(float cx, float cy, float r, Color c);
  void FillEllipse(float cx, float cy, float rx, float ry, Color c);
  void FillRing(float cx, float cy, float outer, float inner, Color c);
  // A line with round ends.
  void StrokeLine(Point a, Point b, float width, Color c);
  // Any simple or self-crossing outline, filled by the even-odd rule.
  void FillPolygon(const std::vector<Point>& points, Color c);
  // A vertical blend from `top` to `bottom` inside a rounded rectangle.
  void FillRoundedRectGradient(float x, float y, float w, float h, float radius, Color top,
                               Color bottom);

  // Text centred in the box (x, y, w, h); nothing without a text engine.
  void DrawText(eng::text::TextEngine* engine, std::string_view utf8, float x, float y, float w,
                float h, float fontSize, bool bold, Color c);

  std::shared_ptr<eng::render::Texture> ToTexture() const;

 private:
  // Blends `c` at pixel (x, y) with the given coverage (0..1).
  void Blend(int x, int y, float coverage, Color c);
  template <class Distance>
  void FillByDistance(float x0, float y0, float x1, float y1, Distance distance, Color c);

  int width_;
  int height_;
  std::vector<float> pixels_;  // premultiplied RGBA
};

// The x of every edge of the closed outline `points` that crosses the row at `y`, sorted. By
// the even-odd rule a point of the row is inside when an odd number of them lie strictly to
// its right; finding them once a row lets a fill walk them instead of testing every edge at
// every sample.
void RowCrossings(const std::vector<CardArtCanvas::Point>& points, float y,
                  std::vector<float>& out);

}  // namespace brimble
