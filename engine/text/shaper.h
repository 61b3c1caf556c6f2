#pragma once
#include "engine/text/shaped_text.h"

struct hb_buffer_t;

namespace eng::text {

class FontSet;

// Splits parsed text into paragraphs, resolves their bidi levels, picks a face for each code
// point by coverage and shapes each run with HarfBuzz.
class Shaper {
 public:
  explicit Shaper(const FontSet& fonts);
  ~Shaper();
  Shaper(const Shaper&) = delete;
  Shaper& operator=(const Shaper&) = delete;

  ShapedText Shape(MarkupText markup, TextDirection direction);
  // The glyphs of a lone code point in the face `Pick` gives it, logical order.
  std::vector<ShapedGlyph> ShapeAlone(char32_t cp, int face);

 private:
  void ShapeParagraph(const MarkupText& markup, ShapedParagraph& par);
  void ShapeRun(std::u32string_view paragraph, ShapedRun& run, uint32_t script, bool atStart,
                bool atEnd);

  const FontSet& fonts_;
  hb_buffer_t* buffer_;
};

}  // namespace eng::text
