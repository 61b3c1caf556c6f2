#include "engine/text/line_breaker.h"

namespace eng::text {
namespace {

constexpr float kSlack = 0.01f;  // rounding in summed advances must not push a word over

}  // namespace

std::vector<LineBox> BreakLines(const ShapedParagraph& par, const std::vector<float>& advance,
                                float wrapWidth) {
  std::vector<LineBox> lines;
  const int n = par.length;
  auto isBlank = [&](int i) { return (par.flags[i] & kBreakSpace) != 0; };
  auto push = [&](int start, int end, float width, bool brokeWord) {
    LineBox line;
    line.start = start;
    line.end = end;
    line.width = width;
    line.brokeWord = brokeWord;
    lines.push_back(line);
  };
  const bool wrapping = wrapWidth > 0;
  int lineStart = 0;
  int contentEnd = 0;  // end of the last word placed on the current line
  float pen = 0;       // width of [lineStart, i)
  float trail = 0;     // width of the blanks at the end of it
  for (int i = 0; i < n;) {
    int j = i;
    float word = 0;
    for (; j < n && !isBlank(j); ++j) word += advance[j];
    int k = j;
    float blanks = 0;
    for (; k < n && isBlank(k); ++k) blanks += advance[k];
    if (wrapping && j > i) {
      if (contentEnd > lineStart && pen + word > wrapWidth + kSlack) {
        push(lineStart, contentEnd, pen - trail, false);
        lineStart = i;
        pen = 0;
      }
      if (pen + word > wrapWidth + kSlack) {
        // The word alone is too wide: cut it between clusters, at least one on each line.
        for (int m = i; m < j;) {
          int next = m + 1;
          float cluster = advance[m];
          for (; next < j && !(par.flags[next] & kClusterStart); ++next) cluster += advance[next];
          if (m > lineStart && pen + cluster > wrapWidth + kSlack) {
            push(lineStart, m, pen, true);
            lineStart = m;
            pen = 0;
          }
          pen += cluster;
          m = next;
        }
        word = 0;
      }
    }
    pen += word + blanks;
    trail = blanks;
    contentEnd = j;
    i = k;
  }
  push(lineStart, n, pen, false);
  return lines;
}

}  // namespace eng::text
