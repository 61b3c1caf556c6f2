#pragma once
#include <vector>

#include "engine/text/shaped_text.h"

namespace eng::text {

// Code points [start, end) of one paragraph that go on one line.
struct LineBox {
  int paragraph = 0;
  int start = 0, end = 0;
  float width = 0;
  float ascent = 0, descent = 0;
  bool brokeWord = false;  // ends inside a word that alone is wider than the wrapping width
};

// Greedy breaking at blanks: a word goes to the next line when it would end past `wrapWidth`
// (<= 0: no wrapping), and a word wider than a whole line is cut between clusters. Blanks at a
// break hang past the line's end and are not part of it; blanks at the paragraph's start and end
// are kept and counted. `advance` is the width of each code point in pixels.
std::vector<LineBox> BreakLines(const ShapedParagraph& par, const std::vector<float>& advance,
                                float wrapWidth);

}  // namespace eng::text
