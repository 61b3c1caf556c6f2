/*
 * Turns shaped text into positioned glyph and sprite quads for one box. Build settles the base
 * pixel size, through FitSize when auto-sizing, then has Measure scale the advances and break the
 * lines. It next drops lines that overflow, shortens the last one for an ellipsis if needed, and
 * aligns each line before EmitLine puts its pieces in visual order and fetches glyphs from the
 * atlas. Shaping results stay in font units throughout, so FitSize can measure many sizes without
 * shaping again. A box width or height of zero or less means no limit in that direction.
 */
#include "engine/text/layouter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/text/font_set.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/shaper.h"
#include "engine/text/utf8.h"

namespace eng::text {
namespace {

// Also fits the 16 bits that the atlas key gives to the pixel size.
constexpr int kMaxPx = 4096;
// Sprites are squares of 1.2 em whose top is 1 em above the baseline: about the height of the
// letters. (Noto Sans Arabic's line is over 2 em tall, room for stacked marks, and an icon that
// tall would dwarf the text beside it.)
constexpr float kSpriteSide = 1.2f;
constexpr float kSpriteRise = 1.0f;
constexpr char32_t kEllipsisChar = 0x2026;
constexpr float kSlack = 0.5f;  // how far a line may exceed the box and still count as fitting

// Clamping comes before rounding, so the conversion to int stays in range; zero and negative sizes
// give 1, and 12.5 gives 13.
int SanePx(float size) {
  if (!std::isfinite(size)) return 1;
  return static_cast<int>(std::lround(std::clamp(size, 1.0f, static_cast<float>(kMaxPx))));
}

int CharPx(const CharAttr& attr, int basePx) {
  return SanePx(attr.absolute > 0 ? attr.absolute : static_cast<float>(basePx) * attr.scale);
}

// A character's own color is still multiplied by the style's alpha, so fading the style fades
// colored text as well. Adding 127 rounds to nearest: 128 over 128 gives 16511 / 255 = 64.
Rgba ResolveColor(const CharAttr& attr, Rgba base) {
  if (!attr.hasColor) return base;
  Rgba c = attr.color;
  c.a = static_cast<uint8_t>((c.a * base.a + 127) / 255);
  return c;
}

// Spacing scales only the distance between baselines, not the first ascent or the last descent.
// Two lines with ascent 16 and descent 4 at spacing 1.5 are 16 + 30 + 4 = 50 high.
float TextHeight(const std::vector<LineBox>& lines, size_t count, float lineSpacing) {
  if (count == 0) return 0;
  float h = lines[0].ascent;
  for (size_t i = 1; i < count; ++i) h += (lines[i - 1].descent + lines[i].ascent) * lineSpacing;
  return h + lines[count - 1].descent;
}

// Lines, from the top, that end above `boxHeight`; at least one, so a tight box still shows text.
size_t LinesThatFit(const std::vector<LineBox>& lines, float boxHeight, float lineSpacing) {
  size_t count = 0;
  float baseline = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    // The same baseline steps as in TextHeight and Build; if one changed alone, lines would be
    // kept or dropped at the wrong height.
    baseline += i == 0 ? lines[0].ascent : (lines[i - 1].descent + lines[i].ascent) * lineSpacing;
    if (baseline + lines[i].descent > boxHeight + kSlack) break;
    count = i + 1;
  }
  return std::max<size_t>(count, 1);
}

}  // namespace

int Layouter::PixelSize(float size) {
  return SanePx(size);
}

Measured Layouter::Measure(const ShapedText& text, int basePx, float wrapWidth,
                           float lineSpacing) const {
  Measured m;
  m.basePx = basePx;
  const MarkupText& markup = text.markup;
  m.advance.resize(text.paragraphs.size());
  for (size_t p = 0; p < text.paragraphs.size(); ++p) {
    const ShapedParagraph& par = text.paragraphs[p];
    std::vector<float>& advance = m.advance[p];
    advance.resize(par.length);
    for (int i = 0; i < par.length; ++i) {
      const int px = CharPx(markup.attr(par.offset + i), basePx);
      const ShapedRun& run = par.runs[par.runOf[i]];
      // A negative face marks a sprite, which has no font advance. Otherwise font units become
      // pixels: 500 units at 20 pixels in a 1000-unit em are 10.
      advance[i] = run.face < 0 ? kSpriteSide * px
                                : static_cast<float>(par.advance[i]) * px /
                                      fonts_.face(run.face).unitsPerEm();
    }
    std::vector<LineBox> lines = BreakLines(par, advance, wrapWidth);
    // BreakLines sets only the range, width and brokeWord; the paragraph and the vertical extents
    // are filled in here.
    for (LineBox& line : lines) {
      line.paragraph = static_cast<int>(p);
      auto grow = [&](int face, int px) {
        const Font& font = fonts_.face(face);
        // Ascent and descent grow separately, so a line of mixed fonts may take each from a
        // different face around one shared baseline.
        line.ascent =
            std::max(line.ascent, static_cast<float>(font.ascender()) * px / font.unitsPerEm());
        line.descent =
            std::max(line.descent, static_cast<float>(font.descender()) * px / font.unitsPerEm());
      };
      // An empty paragraph still yields one line. The index is clamped so that an offset at the
      // end of the text reads the last character's attributes.
      if (line.start == line.end) {
        // An empty line is as tall as the line break that made it.
        const size_t at = std::min<size_t>(par.offset, markup.text.size() - 1);
        const CharAttr& attr = markup.attr(at);
        grow(fonts_.Primary(attr.bold), CharPx(attr, basePx));
      }
      for (int k = line.start; k < line.end; ++k) {
        const CharAttr& attr = markup.attr(par.offset + k);
        const int face = par.runs[par.runOf[k]].face;
        // A sprite counts with the primary font's metrics at its size, so an icon does not make
        // its line taller than text would.
        grow(face >= 0 ? face : fonts_.Primary(attr.bold), CharPx(attr, basePx));
      }
      m.width = std::max(m.width, line.width);
      m.brokeWord = m.brokeWord || line.brokeWord;
      m.lines.push_back(line);
    }
  }
  m.height = TextHeight(m.lines, m.lines.size(), lineSpacing);
  return m;
}

int Layouter::FitSize(const ShapedText& text, const TextStyle& style, float boxWidth,
                      float boxHeight) const {
  int lo = SanePx(style.minSize);
  int hi = std::max(lo, SanePx(style.maxSize));
  // Without any limit every size fits, so the largest is taken.
  if (boxWidth <= 0 && boxHeight <= 0) return hi;
  const float wrapWidth = style.wrap && boxWidth > 0 ? boxWidth : 0;
  auto fits = [&](int px) {
    const Measured m = Measure(text, px, wrapWidth, style.lineSpacing);
    // A cut word counts as not fitting even though its pieces stay within the width, so auto-size
    // shrinks text before it splits words.
    if (boxWidth > 0 && (m.brokeWord || m.width > boxWidth + kSlack)) return false;
    return boxHeight <= 0 || m.height <= boxHeight + kSlack;
  };
  if (fits(hi)) return hi;
  if (!fits(lo)) return lo;
  // With sizes 10 to 40 and 23 the largest that fits, the search tries 25, 17, 21, 23 and 24, then
  // returns 23. The size returned has itself been measured to fit, or is the minimum.
  while (hi - lo > 1) {  // fits(lo) and not fits(hi)
    const int mid = lo + (hi - lo) / 2;
    (fits(mid) ? lo : hi) = mid;
  }
  return lo;
}

// Glyphs are kept in font units, so one entry per face serves every pixel size. Map elements stay
// in place when others are added, so the pointer MakeEllipsis keeps remains good.
const std::vector<ShapedGlyph>& Layouter::EllipsisGlyphs(int face) {
  auto it = ellipsisByFace_.find(face);
  if (it != ellipsisByFace_.end()) return it->second;
  std::vector<ShapedGlyph> glyphs;
  if (fonts_.face(face).Has(kEllipsisChar)) {
    glyphs = shaper_.ShapeAlone(kEllipsisChar, face);
  } else {
    const std::vector<ShapedGlyph> dot = shaper_.ShapeAlone('.', face);
    for (int k = 0; k < 3; ++k) glyphs.insert(glyphs.end(), dot.begin(), dot.end());
  }
  return ellipsisByFace_.emplace(face, std::move(glyphs)).first->second;
}

// Style and face come from the line's last character before ShortenForEllipsis removes anything,
// since that step needs the ellipsis width computed here.
Layouter::Ellipsis Layouter::MakeEllipsis(const ShapedText& text, const LineBox& line, int basePx) {
  const ShapedParagraph& par = text.paragraphs[line.paragraph];
  Ellipsis e;
  int preferred = -1;
  if (line.end > line.start) {
    e.attr = text.markup.attr(par.offset + line.end - 1);
    preferred = par.runs[par.runOf[line.end - 1]].face;
  } else {
    e.attr = text.markup.attr(std::min<size_t>(par.offset, text.markup.text.size() - 1));
  }
  // The attributes may have been copied from a sprite, but the ellipsis is drawn as text.
  e.attr.sprite = -1;
  e.px = CharPx(e.attr, basePx);
  e.face = fonts_.Pick(kEllipsisChar, e.attr.bold, preferred);
  e.glyphs = &EllipsisGlyphs(e.face);
  const float scale = static_cast<float>(e.px) / fonts_.face(e.face).unitsPerEm();
  for (const ShapedGlyph& g : *e.glyphs) e.width += g.advance * scale;
  return e;
}

// With box width 100 and an ellipsis of 12, the limit is 88: a line of 95 made of 10-pixel
// clusters loses one, leaving 85, and ends up 97 wide. Blanks before the ellipsis are dropped too.
// The line may become empty, leaving the ellipsis alone.
void Layouter::ShortenForEllipsis(const ShapedText& text, const Measured& m, LineBox& line,
                                  const Ellipsis& e, float boxWidth) const {
  const ShapedParagraph& par = text.paragraphs[line.paragraph];
  const std::vector<float>& advance = m.advance[line.paragraph];
  // With no box width only trailing blanks are removed, because the ellipsis stands for hidden
  // lines below.
  const float limit = boxWidth > 0 ? boxWidth - e.width : std::numeric_limits<float>::infinity();
  float width = line.width;
  int end = line.end;
  // Whole clusters go from the logical end until the ellipsis fits after what is left.
  while (end > line.start && width > limit + kSlack) {
    int k = end - 1;
    while (k > line.start && !(par.flags[k] & kClusterStart)) --k;
    for (int q = k; q < end; ++q) width -= advance[q];
    end = k;
  }
  while (end > line.start && (par.flags[end - 1] & kBreakSpace)) width -= advance[--end];
  line.end = end;
  // Repeated subtraction can leave a tiny negative rest, hence the floor at zero.
  line.width = std::max(0.0f, width) + e.width;
}

void Layouter::EmitLine(const ShapedText& text, const Measured& m, const LineBox& line, float x,
                        float baseline, const TextStyle& style, const Ellipsis* ellipsis,
                        TextLayout& out, std::vector<VisualRun>* runs) {
  const ShapedParagraph& par = text.paragraphs[line.paragraph];
  const MarkupText& markup = text.markup;
  // A stretch of the line with one shaped run and one bidi level, the unit that is reordered; run
  // -1 stands for the ellipsis. The segments and levels vectors must stay the same length, as
  // VisualOrder's indices are used on both.
  struct Segment {
    int start, end, run;
  };
  std::vector<uint8_t> charLevels;
  LineLevels(par.bidi, line.start, line.end, charLevels);
  std::vector<Segment> segments;
  std::vector<uint8_t> levels;
  for (int k = line.start; k < line.end; ++k) {
    const uint8_t level = charLevels[k - line.start];
    if (segments.empty() || segments.back().run != par.runOf[k] || levels.back() != level) {
      segments.push_back(Segment{k, k + 1, par.runOf[k]});
      levels.push_back(level);
    } else {
      segments.back().end = k + 1;
    }
  }
  if (ellipsis) {
    // After the line's last character in reading order, so at the base level.
    segments.push_back(Segment{line.end, line.end, -1});
    levels.push_back(par.bidi.rightToLeft ? 1 : 0);
  }
  const float pageSize = static_cast<float>(atlas_.pageSize());
  // The pen stays fractional and only quad positions are rounded, so rounding errors do not add up
  // along the line.
  float pen = x;
  auto emitGlyph = [&](int face, const ShapedGlyph& g, int px, Rgba color, int cluster) {
    Font& font = fonts_.face(face);
    const float scale = static_cast<float>(px) / font.unitsPerEm();
    // The entry is read at once and not kept, since a later Get may evict its page.
    const AtlasGlyph& a = atlas_.Get(font, face, g.id, px);
    if (a.page >= 0) {
      GlyphQuad q;
      q.x = std::round(pen + g.dx * scale) + a.left;
      // Font offsets point up while layout y grows downward, so both dy and top are subtracted.
      q.y = std::round(baseline - g.dy * scale) - a.top;
      q.w = static_cast<float>(a.w);
      q.h = static_cast<float>(a.h);
      q.page = a.page;
      q.u0 = a.x / pageSize;
      q.v0 = a.y / pageSize;
      q.u1 = (a.x + a.w) / pageSize;
      q.v1 = (a.y + a.h) / pageSize;
      q.color = color;
      q.cluster = cluster;
      q.glyphId = g.id;
      out.glyphs.push_back(q);
    }
    // The pen also moves past glyphs with nothing to draw, such as spaces.
    pen += g.advance * scale;
  };
  for (int index : VisualOrder(levels)) {
    const Segment& seg = segments[index];
    const bool rtl = levels[index] % 2 == 1;
    if (seg.run < 0) {
      const Rgba color = ResolveColor(ellipsis->attr, style.color);
      for (const ShapedGlyph& g : *ellipsis->glyphs) {
        emitGlyph(ellipsis->face, g, ellipsis->px, color, -1);
      }
      continue;
    }
    const ShapedRun& run = par.runs[seg.run];
    // Each such segment draws one sprite, named by its first character's attributes. At 20 pixels
    // it is 24 square and starts 20 above the baseline, so it reaches 4 below.
    if (run.face < 0) {
      const CharAttr& attr = markup.attr(par.offset + seg.start);
      const float px = static_cast<float>(CharPx(attr, m.basePx));
      SpriteQuad s;
      s.x = std::round(pen);
      s.y = baseline - std::round(kSpriteRise * px);
      s.w = s.h = std::round(kSpriteSide * px);
      s.name = markup.sprites[attr.sprite];
      // White keeps the sprite's own colors, while the alpha fades it with the text.
      s.tint = Rgba{255, 255, 255, style.color.a};
      out.sprites.push_back(std::move(s));
      pen += kSpriteSide * px;
    } else {
      // A wrapped run may lie only partly on this line. The binary search needs the run's glyphs
      // in ascending cluster order, with clusters counted from the paragraph's start.
      auto byCluster = [](const ShapedGlyph& g, int c) { return g.cluster < c; };
      const auto first =
          std::lower_bound(run.glyphs.begin(), run.glyphs.end(), seg.start, byCluster);
      const auto last = std::lower_bound(first, run.glyphs.end(), seg.end, byCluster);
      auto emit = [&](const ShapedGlyph& g) {
        const CharAttr& attr = markup.attr(par.offset + g.cluster);
        emitGlyph(run.face, g, CharPx(attr, m.basePx), ResolveColor(attr, style.color),
                  par.offset + g.cluster);
      };
      // Right-to-left glyphs are walked backwards, so the pen moves rightward in both directions.
      if (rtl) {
        for (auto it = last; it != first;) emit(*--it);
      } else {
        for (auto it = first; it != last; ++it) emit(*it);
      }
    }
    if (runs) {
      const int start = par.offset + seg.start, end = par.offset + seg.end;
      // Neighbors that continue each other in the same direction are merged: left-to-right [0,5)
      // then [5,9), or right-to-left [5,9) then [0,5), both become [0,9). The ellipsis is never
      // reported.
      if (!runs->empty() && runs->back().rightToLeft == rtl &&
          (rtl ? runs->back().start == end : runs->back().end == start)) {
        (rtl ? runs->back().start : runs->back().end) = rtl ? start : end;
      } else {
        runs->push_back(VisualRun{start, end, rtl, {}});
      }
    }
  }
  if (runs) {
    // Text is extracted last, once merging has settled the ranges.
    for (VisualRun& r : *runs) {
      r.text = EncodeUtf8(std::u32string_view(markup.text).substr(r.start, r.end - r.start));
    }
  }
}

TextLayout Layouter::Build(const ShapedText& text, const TextStyle& style, float boxWidth,
                           float boxHeight, std::vector<std::vector<VisualRun>>* runs) {
  TextLayout out;
  const int basePx =
      style.autoSize ? FitSize(text, style, boxWidth, boxHeight) : SanePx(style.fontSize);
  out.fontSize = static_cast<float>(basePx);
  out.rightToLeft = text.paragraphs.empty() ? style.direction != TextDirection::LeftToRight
                                            : text.paragraphs[0].bidi.rightToLeft;
  if (text.paragraphs.empty()) return out;
  const float wrapWidth = style.wrap && boxWidth > 0 ? boxWidth : 0;
  const Measured m = Measure(text, basePx, wrapWidth, style.lineSpacing);
  // A copy, because the last line may be shortened while m is still passed on for its advances.
  std::vector<LineBox> lines = m.lines;
  size_t visible = lines.size();
  if (style.overflow != Overflow::Overflow && boxHeight > 0) {
    visible = LinesThatFit(lines, boxHeight, style.lineSpacing);
  }
  bool ellipsis = false;
  if (style.overflow == Overflow::Ellipsis) {
    // Without wrapping, the first line that is too wide becomes the last one shown, since only the
    // last line can carry the ellipsis. If the second of three lines is too wide, the third is
    // dropped.
    if (!style.wrap && boxWidth > 0) {
      for (size_t i = 0; i < visible; ++i) {
        if (lines[i].width > boxWidth + kSlack) {
          visible = i + 1;
          ellipsis = true;
          break;
        }
      }
    }
    ellipsis = ellipsis || visible < lines.size();
  }
  out.truncated = ellipsis || visible < lines.size();
  lines.resize(visible);
  Ellipsis e;
  if (ellipsis) {
    e = MakeEllipsis(text, lines.back(), basePx);
    ShortenForEllipsis(text, m, lines.back(), e, boxWidth);
  }
  // Size is taken after truncation, so it covers only what is drawn, ellipsis included.
  for (const LineBox& line : lines) out.width = std::max(out.width, line.width);
  out.height = TextHeight(lines, lines.size(), style.lineSpacing);
  out.lineCount = static_cast<int>(lines.size());

  // May turn negative when the text is taller than the box: 60 in a box of 40, centered, starts at
  // -10.
  float top = 0;
  if (boxHeight > 0 && style.valign == VAlign::Middle) top = (boxHeight - out.height) / 2;
  if (boxHeight > 0 && style.valign == VAlign::Bottom) top = boxHeight - out.height;
  // With no box width, lines are aligned within the widest one.
  const float room = boxWidth > 0 ? boxWidth : out.width;
  if (runs) runs->assign(lines.size(), {});
  float baseline = top;
  for (size_t i = 0; i < lines.size(); ++i) {
    const LineBox& line = lines[i];
    baseline += i == 0 ? line.ascent : (lines[i - 1].descent + line.ascent) * style.lineSpacing;
    HAlign align = style.align;
    // Resolved per paragraph, so paragraphs of different directions in one text align to opposite
    // sides.
    if (align == HAlign::Natural) {
      align = text.paragraphs[line.paragraph].bidi.rightToLeft ? HAlign::Right : HAlign::Left;
    }
    float x = 0;
    if (align == HAlign::Right) x = room - line.width;
    if (align == HAlign::Center) x = (room - line.width) / 2;
    const bool last = i + 1 == lines.size();
    // The running baseline keeps its fraction; only the value passed on is rounded, so line gaps
    // do not drift.
    EmitLine(text, m, line, x, std::round(baseline), style, ellipsis && last ? &e : nullptr, out,
             runs ? &(*runs)[i] : nullptr);
  }
  return out;
}

}  // namespace eng::text
