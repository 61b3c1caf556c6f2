#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/text/text_engine.h"

namespace eng::text {

// Embedding levels of one paragraph (no line breaks inside), as the Unicode bidi algorithm
// resolves them before lines are broken.
struct BidiLevels {
  bool rightToLeft = false;     // the paragraph's base direction
  std::vector<uint8_t> levels;  // per code point; odd is right to left
  // Per code point: whitespace or formatting that takes the base level at the end of a line, and
  // segment separators (tabs), which take it wherever they are.
  std::vector<uint8_t> trailingReset;
  std::vector<uint8_t> segmentSeparator;
};

BidiLevels ResolveBidi(std::u32string_view paragraph, TextDirection direction);

// Levels after the line-end rule for the code points [start, end) of a paragraph laid on one line.
void LineLevels(const BidiLevels& bidi, int start, int end, std::vector<uint8_t>& out);

// Drawing order, left to right, of items that carry these levels in logical order: every maximal
// stretch at level k or above is reversed, for k from the highest level down to the lowest odd.
std::vector<int> VisualOrder(const std::vector<uint8_t>& levels);

}  // namespace eng::text
