#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng::text {

struct Rgba {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  bool operator==(const Rgba&) const = default;
};

// Horizontal alignment. Natural follows the paragraph's base direction (right for Persian).
enum class HAlign { Natural, Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };
enum class Overflow { Overflow, Truncate, Ellipsis };
// Base direction of each paragraph. The UI is Persian, so right to left is the default, also for a
// sentence that begins with a player's Latin name; labels known to hold Latin text (addresses,
// e-mail, version numbers) say LeftToRight. Auto takes it from the first strong character and
// falls back to right to left.
enum class TextDirection { Auto, RightToLeft, LeftToRight };

struct TextStyle {
  float fontSize = 36;
  bool bold = false;
  Rgba color;
  HAlign align = HAlign::Natural;
  VAlign valign = VAlign::Middle;
  bool wrap = true;
  bool richText = true;   // parse <size>, <color>, <b>, <sprite>; off for text from players
  bool autoSize = false;  // largest size in [minSize, maxSize] that fits the box
  float minSize = 18;
  float maxSize = 72;
  float lineSpacing = 1.0f;
  Overflow overflow = Overflow::Overflow;
  TextDirection direction = TextDirection::RightToLeft;
  bool operator==(const TextStyle&) const = default;
};

// One glyph to draw: a rectangle in the box's space (pixels, origin top-left, y down) and the
// part of atlas page `page` that holds its coverage.
struct GlyphQuad {
  float x = 0, y = 0, w = 0, h = 0;
  int page = 0;
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  Rgba color;
  // Index of the first code point of the glyph's cluster in the text with its tags removed
  // (each line break and each sprite counts as one code point), and the glyph in its font.
  int cluster = -1;
  uint32_t glyphId = 0;
};

// An inline icon from a named sprite sheet (<sprite name=Gem>), placed like a glyph.
struct SpriteQuad {
  float x = 0, y = 0, w = 0, h = 0;
  std::string name;
  Rgba tint;
};

// An atlas page a layout draws from, and the page's generation when it was laid out.
struct PageUse {
  int page = 0;
  uint32_t generation = 0;
};

struct TextLayout {
  std::vector<GlyphQuad> glyphs;
  std::vector<SpriteQuad> sprites;
  float width = 0;  // of the laid-out text
  float height = 0;
  float fontSize = 0;  // the size used (differs from the style's under auto-size)
  int lineCount = 0;
  bool truncated = false;
  bool rightToLeft = false;  // base direction of the first paragraph
  std::vector<PageUse> pages;
};

// Coverage of cached glyphs, 8 bits a pixel. `version` grows whenever the page changes, so a
// renderer uploads it again only then; `generation` grows when the page is emptied to make
// room for other glyphs.
struct AtlasPage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> coverage;
  uint32_t version = 0;
  uint32_t generation = 0;
};

// A stretch of one laid-out line that reads in one direction: code points [start, end) of the
// text with its tags removed, and those code points as UTF-8 in logical order.
struct VisualRun {
  int start = 0;
  int end = 0;
  bool rightToLeft = false;
  std::string text;
  bool operator==(const VisualRun&) const = default;
};

// A font in its regular and bold cuts (bold may be empty: the regular cut draws bold text).
struct FontFiles {
  std::string regular;
  std::string bold;
};

// Lays out and shapes text for the UI. Results are cached: laying out unchanged text in an
// unchanged box costs a lookup.
class TextEngine {
 public:
  // What the glyph atlas's pages may hold: many times the glyphs of a full screen.
  static constexpr size_t kGlyphAtlasBudgetBytes = 16u << 20;

  virtual ~TextEngine() = default;

  // The default fonts (Noto Sans Arabic, regular and bold, with Noto Sans for Latin letters and
  // punctuation it lacks); null when they cannot be opened.
  static std::unique_ptr<TextEngine> CreateDefault();
  static std::unique_ptr<TextEngine> Create(const std::string& regularFontPath,
                                            const std::string& boldFontPath);
  // Each character is drawn by the first font in the list that has a glyph for it (a character
  // that the font of the one before it also has stays in that font, so runs hold together).
  static std::unique_ptr<TextEngine> Create(const std::vector<FontFiles>& fonts);

  // Lays `utf8` out in a box of the given size (boxWidth <= 0: no width, lines align on the
  // widest; boxHeight <= 0: no height limit). Lines wrap at the width only with `style.wrap`;
  // without it the width still places them. The reference stays valid until the next call.
  virtual const TextLayout& Layout(std::string_view utf8, const TextStyle& style, float boxWidth,
                                   float boxHeight) = 0;
  // Size the text wants: on one line, or wrapped at `boxWidth`.
  virtual float PreferredWidth(std::string_view utf8, const TextStyle& style) = 0;
  virtual float PreferredHeight(std::string_view utf8, const TextStyle& style, float boxWidth) = 0;

  virtual const std::vector<AtlasPage>& pages() const = 0;

  // The runs of each line in drawing order, left to right, as Layout would place them in a box
  // `boxWidth` wide with no height limit. For tests and tools.
  virtual std::vector<std::vector<VisualRun>> VisualRuns(std::string_view utf8,
                                                         const TextStyle& style,
                                                         float boxWidth) = 0;
};

// Escapes rich-text tags so that text from players or servers shows as written, also when it is
// put inside a text that has tags of its own. Text without '<' comes back unchanged.
std::string EscapeRichText(std::string_view utf8);

}  // namespace eng::text
