#pragma once
#include <unordered_map>
#include <vector>

#include "engine/text/line_breaker.h"
#include "engine/text/shaped_text.h"
#include "engine/text/text_engine.h"

namespace eng::text {

class FontSet;
class GlyphAtlas;
class Shaper;

// Lines of a shaped text at one size.
struct Measured {
  int basePx = 0;
  std::vector<std::vector<float>> advance;  // pixels per code point, per paragraph
  std::vector<LineBox> lines;
  float width = 0;  // widest line
  float height = 0;
  bool brokeWord = false;
};

// Turns shaped text into lines and glyph quads: sizes, breaking, the line-end bidi reordering,
// alignment, overflow and auto-size.
class Layouter {
 public:
  Layouter(FontSet& fonts, Shaper& shaper, GlyphAtlas& atlas)
      : fonts_(fonts), shaper_(shaper), atlas_(atlas) {}

  // Sizes are whole pixels, so that glyphs are drawn at the size they are placed at.
  static int PixelSize(float size);

  Measured Measure(const ShapedText& text, int basePx, float wrapWidth, float lineSpacing) const;
  // The largest whole pixel size in [minSize, maxSize] at which the text fits the box without
  // cutting a word; minSize when none does.
  int FitSize(const ShapedText& text, const TextStyle& style, float boxWidth,
              float boxHeight) const;
  // Lays the text out; with `runs`, also reports each line's runs in drawing order.
  TextLayout Build(const ShapedText& text, const TextStyle& style, float boxWidth, float boxHeight,
                   std::vector<std::vector<VisualRun>>* runs);

 private:
  // "…" as drawn at the end of the last line: in the face and size of the character before it.
  struct Ellipsis {
    int face = 0;
    int px = 0;
    float width = 0;
    CharAttr attr;
    const std::vector<ShapedGlyph>* glyphs = nullptr;
  };

  Ellipsis MakeEllipsis(const ShapedText& text, const LineBox& line, int basePx);
  const std::vector<ShapedGlyph>& EllipsisGlyphs(int face);
  void ShortenForEllipsis(const ShapedText& text, const Measured& m, LineBox& line,
                          const Ellipsis& e, float boxWidth) const;
  void EmitLine(const ShapedText& text, const Measured& m, const LineBox& line, float x,
                float baseline, const TextStyle& style, const Ellipsis* ellipsis, TextLayout& out,
                std::vector<VisualRun>* runs);

  FontSet& fonts_;
  Shaper& shaper_;
  GlyphAtlas& atlas_;
  std::unordered_map<int, std::vector<ShapedGlyph>> ellipsisByFace_;
};

}  // namespace eng::text
