/*
 * Finds the left-to-right and right-to-left stretches of a paragraph with FriBidi and turns them
 * into drawing order. Levels are resolved over the whole paragraph, LineLevels cuts out one line
 * and applies the line-end rule, and VisualOrder sorts items by such levels.
 */
#include "engine/text/bidi.h"

#include <fribidi.h>

#include <algorithm>

namespace eng::text {

BidiLevels ResolveBidi(std::u32string_view paragraph, TextDirection direction) {
  BidiLevels out;
  const int n = static_cast<int>(paragraph.size());
  // The weak type FRIBIDI_PAR_WRTL lets the first strong character decide, and falls back to right
  // to left when there is none; the empty paragraph below follows the same rule.
  FriBidiParType base = direction == TextDirection::RightToLeft   ? FRIBIDI_PAR_RTL
                        : direction == TextDirection::LeftToRight ? FRIBIDI_PAR_LTR
                                                                  : FRIBIDI_PAR_WRTL;
  out.levels.assign(n, 0);
  out.trailingReset.assign(n, 0);
  out.segmentSeparator.assign(n, 0);
  if (n == 0) {
    out.rightToLeft = base != FRIBIDI_PAR_LTR;
    return out;
  }
  static_assert(sizeof(FriBidiChar) == sizeof(char32_t));
  const auto* chars = reinterpret_cast<const FriBidiChar*>(paragraph.data());
  std::vector<FriBidiCharType> types(n);
  std::vector<FriBidiBracketType> brackets(n);
  std::vector<FriBidiLevel> levels(n);
  fribidi_get_bidi_types(chars, n, types.data());
  fribidi_get_bracket_types(chars, n, types.data(), brackets.data());
  // base is also an output: a weak direction comes back resolved, which the later read of it
  // relies on.
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()) ==
      0) {
    // FriBidi only fails on allocation; lay the text out in its base direction.
    const uint8_t level = base == FRIBIDI_PAR_LTR ? 0 : 1;
    std::fill(out.levels.begin(), out.levels.end(), level);
    out.rightToLeft = level == 1;
    return out;
  }
  out.rightToLeft = FRIBIDI_IS_RTL(base);
  for (int i = 0; i < n; ++i) {
    out.levels[i] = static_cast<uint8_t>(levels[i]);
    const FriBidiCharType t = types[i];
    out.trailingReset[i] = FRIBIDI_IS_EXPLICIT_OR_BN_OR_WS(t) || FRIBIDI_IS_ISOLATE(t);
    out.segmentSeparator[i] = t == FRIBIDI_TYPE_SS;
  }
  return out;
}

void LineLevels(const BidiLevels& bidi, int start, int end, std::vector<uint8_t>& out) {
  const uint8_t base = bidi.rightToLeft ? 1 : 0;
  out.assign(bidi.levels.begin() + start, bidi.levels.begin() + end);
  // Whitespace before a tab and at the line's end goes back to the base level, so trailing
  // blanks sit at the end of the line in reading order.
  bool resetting = true;
  // The bidi lists are indexed by paragraph, out by line. For "ab", space, tab, "c", space, the
  // last space is reset, "c" stops the resetting, the tab is reset and restarts it, the space
  // before it follows, and "b" stops it again.
  for (int i = end - 1; i >= start; --i) {
    if (bidi.segmentSeparator[i]) {
      out[i - start] = base;
      resetting = true;
    } else if (resetting && bidi.trailingReset[i]) {
      out[i - start] = base;
    } else {
      resetting = false;
    }
  }
}

std::vector<int> VisualOrder(const std::vector<uint8_t>& levels) {
  const int n = static_cast<int>(levels.size());
  std::vector<int> order(n);
  for (int i = 0; i < n; ++i) order[i] = i;
  if (n == 0) return order;
  const int highest = *std::max_element(levels.begin(), levels.end());
  // Setting the low bit gives the lowest odd level not below the minimum: 0 becomes 1, 2 becomes
  // 3. A line wholly at level 0 skips the loop.
  const int lowestOdd = *std::min_element(levels.begin(), levels.end()) | 1;
  // For levels 1 2 2, level 2 turns 0 1 2 into 0 2 1, and level 1 then reverses all of it to 1 2
  // 0, so the inner pair still reads left to right.
  for (int level = highest; level >= lowestOdd; --level) {
    for (int i = 0; i < n;) {
      if (levels[order[i]] < level) {
        ++i;
        continue;
      }
      int j = i;
      while (j < n && levels[order[j]] >= level) ++j;
      std::reverse(order.begin() + i, order.begin() + j);
      i = j;
    }
  }
  return order;
}

}  // namespace eng::text
