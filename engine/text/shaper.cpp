/*
 * Cuts parsed text into paragraphs at '\n' and turns them into HarfBuzz glyphs. Shape resolves a
 * paragraph's bidi levels first, because ShapeParagraph splits runs by them; that method then
 * finds a face and a script per code point, groups equal neighbours into runs and calls ShapeRun
 * for runs that have a face. Glyph clusters are paragraph indices, so advances can be added up per
 * code point. ShapeRun and ShapeAlone clear and refill one shared buffer, so calls on the same
 * Shaper must not overlap.
 */
#include "engine/text/shaper.h"

#include <hb.h>

#include <algorithm>

#include "engine/text/font_set.h"

namespace eng::text {
namespace {

bool IsBreakSpace(char32_t c) {
  // U+2007 is left out because it is a non-breaking space; U+00A0 and U+202F do not match either.
  // U+200B has no width but allows a break.
  return c == ' ' || c == '\t' || c == 0x1680 || (c >= 0x2000 && c <= 0x200B && c != 0x2007) ||
         c == 0x205F || c == 0x3000;
}

bool IsRealScript(hb_script_t s) {
  return s != HB_SCRIPT_COMMON && s != HB_SCRIPT_INHERITED && s != HB_SCRIPT_UNKNOWN;
}

// Script of each code point; digits, blanks and marks take the script of the text around them.
std::vector<hb_script_t> Scripts(std::u32string_view text) {
  hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
  std::vector<hb_script_t> scripts(text.size(), HB_SCRIPT_COMMON);
  // INVALID marks code points seen before any real script. The loops below give them the first
  // real one, so in "12 ab" the digits and the blank become Latin; text with no real script ends
  // up as COMMON.
  hb_script_t last = HB_SCRIPT_INVALID;
  for (size_t i = 0; i < text.size(); ++i) {
    const hb_script_t s = hb_unicode_script(unicode, text[i]);
    if (IsRealScript(s)) last = s;
    scripts[i] = last;
  }
  hb_script_t first = HB_SCRIPT_COMMON;
  for (hb_script_t s : scripts) {
    if (s != HB_SCRIPT_INVALID) {
      first = s;
      break;
    }
  }
  for (hb_script_t& s : scripts) {
    if (s != HB_SCRIPT_INVALID) break;
    s = first;
  }
  return scripts;
}

// Colour is not compared, so a colour change inside a word does not split its run. A sprite
// matches nothing, not even another sprite.
bool SameShaping(const CharAttr& a, const CharAttr& b) {
  return a.scale == b.scale && a.absolute == b.absolute && a.bold == b.bold && a.sprite < 0 &&
         b.sprite < 0;
}

}  // namespace

Shaper::Shaper(const FontSet& fonts) : fonts_(fonts), buffer_(hb_buffer_create()) {}

Shaper::~Shaper() {
  hb_buffer_destroy(buffer_);
}

ShapedText Shaper::Shape(MarkupText markup, TextDirection direction) {
  ShapedText out;
  // Moved before `text` is taken, so that the view refers to the string `out` owns.
  out.markup = std::move(markup);
  const std::u32string_view text = out.markup.text;
  if (text.empty()) return out;
  int start = 0;
  const int n = static_cast<int>(text.size());
  // The step at i == n acts as a closing line break and pushes the last paragraph: "a\n" gives
  // two, the second of length 0. Empty text has returned above with none.
  for (int i = 0; i <= n; ++i) {
    if (i < n && text[i] != '\n') continue;
    ShapedParagraph par;
    par.offset = start;
    par.length = i - start;
    par.bidi = ResolveBidi(text.substr(start, par.length), direction);
    ShapeParagraph(out.markup, par);
    out.paragraphs.push_back(std::move(par));
    start = i + 1;
  }
  return out;
}

void Shaper::ShapeParagraph(const MarkupText& markup, ShapedParagraph& par) {
  const int n = par.length;
  const std::u32string_view text = std::u32string_view(markup.text).substr(par.offset, n);
  par.runOf.assign(n, 0);
  par.advance.assign(n, 0);
  par.flags.assign(n, 0);
  std::vector<int> faces(n, -1);
  int previous = -1;
  for (int i = 0; i < n; ++i) {
    const CharAttr& attr = markup.attr(par.offset + i);
    if (IsBreakSpace(text[i])) par.flags[i] |= kBreakSpace;
    // A sprite keeps face -1 and leaves `previous` alone, so the text after it is picked as if it
    // followed the text before it.
    if (attr.sprite >= 0) continue;
    faces[i] = fonts_.Pick(text[i], attr.bold, previous);
    previous = faces[i];
  }
  const std::vector<hb_script_t> scripts = Scripts(text);
  for (int i = 0; i < n;) {
    ShapedRun run;
    run.start = i;
    run.level = par.bidi.levels[i];
    run.face = faces[i];
    const CharAttr& attr = markup.attr(par.offset + i);
    int j = i + 1;
    if (attr.sprite < 0) {
      while (j < n && par.bidi.levels[j] == run.level && faces[j] == run.face &&
             scripts[j] == scripts[i] && SameShaping(markup.attr(par.offset + j), attr)) {
        ++j;
      }
    }
    run.end = j;
    const int index = static_cast<int>(par.runs.size());
    for (int k = i; k < j; ++k) par.runOf[k] = index;
    if (run.face >= 0) {
      ShapeRun(text, run, scripts[i], i == 0, j == n);
      for (const ShapedGlyph& g : run.glyphs) {
        // If code points 3 and 4 form one glyph with cluster 3, its whole advance goes to 3, while
        // 4 keeps advance 0 and no kClusterStart, so no line starts there.
        par.advance[g.cluster] += g.advance;
        par.flags[g.cluster] |= kClusterStart;
      }
    } else {
      // A sprite has no glyphs to set the flag from; its advance stays 0.
      par.flags[i] |= kClusterStart;
    }
    par.runs.push_back(std::move(run));
    i = j;
  }
}

void Shaper::ShapeRun(std::u32string_view paragraph, ShapedRun& run, uint32_t script, bool atStart,
                      bool atEnd) {
  hb_buffer_clear_contents(buffer_);
  static_assert(sizeof(uint32_t) == sizeof(char32_t));
  // The whole paragraph goes in as context, so letters join across run edges (a size change
  // inside a word) and stay apart at a sprite or ZWNJ.
  hb_buffer_add_utf32(buffer_, reinterpret_cast<const uint32_t*>(paragraph.data()),
                      static_cast<int>(paragraph.size()), run.start, run.end - run.start);
  // Odd bidi levels read right to left.
  const bool rtl = run.level % 2 == 1;
  hb_buffer_set_direction(buffer_, rtl ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer_, static_cast<hb_script_t>(script));
  if (script == HB_SCRIPT_ARABIC) {
    hb_buffer_set_language(buffer_, hb_language_from_string("fa", 2));
  }
  hb_buffer_set_flags(buffer_, static_cast<hb_buffer_flags_t>((atStart ? HB_BUFFER_FLAG_BOT : 0) |
                                                              (atEnd ? HB_BUFFER_FLAG_EOT : 0)));
  hb_shape(fonts_.face(run.face).hb(), buffer_, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer_, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer_, &count);
  // The info and position arrays belong to the buffer and last until it is changed, so they are
  // copied out here.
  run.glyphs.resize(count);
  for (unsigned k = 0; k < count; ++k) {
    run.glyphs[k] =
        ShapedGlyph{infos[k].codepoint, static_cast<int>(infos[k].cluster), positions[k].x_advance,
                    positions[k].x_offset, positions[k].y_offset};
  }
  // HarfBuzz hands right-to-left glyphs over in drawing order; keep logical order here.
  if (rtl) std::reverse(run.glyphs.begin(), run.glyphs.end());
}

std::vector<ShapedGlyph> Shaper::ShapeAlone(char32_t cp, int face) {
  hb_buffer_clear_contents(buffer_);
  const uint32_t text[1] = {static_cast<uint32_t>(cp)};
  hb_buffer_add_utf32(buffer_, text, 1, 0, 1);
  hb_buffer_guess_segment_properties(buffer_);
  // Replaces the guessed direction, so even an Arabic letter comes back in left-to-right order and
  // needs no reversing.
  hb_buffer_set_direction(buffer_, HB_DIRECTION_LTR);
  hb_shape(fonts_.face(face).hb(), buffer_, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer_, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer_, &count);
  std::vector<ShapedGlyph> glyphs(count);
  for (unsigned k = 0; k < count; ++k) {
    glyphs[k] = ShapedGlyph{infos[k].codepoint, 0, positions[k].x_advance, positions[k].x_offset,
                            positions[k].y_offset};
  }
  return glyphs;
}

}  // namespace eng::text
