/*
 * Runs text through parsing, shaping and layout, with an LRU cache for shaped texts, one for
 * layouts and one for measured sizes. Public calls first replace non-finite style numbers, then
 * look up a key that holds the text, the style fields that matter to that stage and, where it
 * counts, the box. Layout and Measure both take their input from Shaped, so a new colour or box
 * size does not shape the text again. A cached layout also depends on the glyph atlas and is
 * rebuilt once its pages no longer hold its glyphs.
 */
#include "engine/text/text_engine.h"

#include <cmath>

#include "engine/text/font_set.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/layout_cache.h"
#include "engine/text/layouter.h"
#include "engine/text/markup.h"
#include "engine/text/shaper.h"

namespace eng::text {
namespace {

constexpr const char* kNotoDir = "/usr/share/fonts/truetype/noto/";
// A screen's worth of labels many times over; shaped texts are bigger, and a layout needs its
// shaped text only while it is built or rebuilt for a new box.
constexpr size_t kLayoutCacheSize = 4096;
constexpr size_t kMeasureCacheSize = 4096;
constexpr size_t kShapeCacheSize = 512;

float Finite(float v, float fallback) {
  return std::isfinite(v) ? v : fallback;
}

// Non-finite numbers would make keys that never equal themselves.
TextStyle Sanitized(const TextStyle& style) {
  const TextStyle defaults;
  TextStyle s = style;
  s.fontSize = Finite(s.fontSize, defaults.fontSize);
  s.minSize = Finite(s.minSize, defaults.minSize);
  s.maxSize = Finite(s.maxSize, defaults.maxSize);
  s.lineSpacing = Finite(s.lineSpacing, defaults.lineSpacing);
  return s;
}

// Zero stands for no limit, so -5, NaN and 0 all share one cache entry.
float SaneBox(float v) {
  return std::isfinite(v) && v > 0 ? v : 0;
}

// The fields shaping depends on; everything else left at its default so that keys are shared.
TextStyle ShapingStyle(const TextStyle& style) {
  TextStyle s;
  s.richText = style.richText;
  s.bold = style.bold;
  s.direction = style.direction;
  return s;
}

// Colour, alignment, overflow and auto-size stay at their defaults because Measure does not use
// them; styles that differ just there share an entry.
TextStyle MeasuringStyle(const TextStyle& style) {
  TextStyle s = ShapingStyle(style);
  s.fontSize = style.fontSize;
  s.lineSpacing = style.lineSpacing;
  s.wrap = style.wrap;
  return s;
}

struct Extent {
  float width = 0;
  float height = 0;
};

class FontTextEngine final : public TextEngine {
 public:
  explicit FontTextEngine(std::unique_ptr<FontSet> fonts)
      : fonts_(std::move(fonts)), shaper_(*fonts_), layouter_(*fonts_, shaper_, atlas_) {}

  const TextLayout& Layout(std::string_view utf8, const TextStyle& style, float boxWidth,
                           float boxHeight) override {
    const TextStyle s = Sanitized(style);
    const CacheKey key{utf8, s, SaneBox(boxWidth), SaneBox(boxHeight)};
    TextLayout* hit = layouts_.Find(key);
    if (hit && atlas_.Holds(hit->pages)) return *hit;
    // Building fills shaped_ and the atlas but does not touch layouts_, so `hit` still points at
    // its entry afterwards.
    TextLayout built = layouter_.Build(Shaped(utf8, s), s, key.width, key.height, nullptr);
    built.pages = atlas_.PagesOf(built);
    if (hit) return *hit = std::move(built);  // its glyphs were evicted meanwhile
    return layouts_.Insert(key, std::move(built));
  }

  float PreferredWidth(std::string_view utf8, const TextStyle& style) override {
    TextStyle s = Sanitized(style);
    // Unwrapped text is measured at width 0 here and in PreferredHeight, so both share one cached
    // measurement.
    s.wrap = false;
    return Measure(utf8, s, 0).width;
  }

  float PreferredHeight(std::string_view utf8, const TextStyle& style, float boxWidth) override {
    const TextStyle s = Sanitized(style);
    return Measure(utf8, s, s.wrap ? SaneBox(boxWidth) : 0).height;
  }

  const std::vector<AtlasPage>& pages() const override { return atlas_.pages(); }

  std::vector<std::vector<VisualRun>> VisualRuns(std::string_view utf8, const TextStyle& style,
                                                 float boxWidth) override {
    const TextStyle s = Sanitized(style);
    std::vector<std::vector<VisualRun>> runs;
    // Goes around the layout cache, since a cached layout has no runs to give; the layout built
    // here is dropped.
    layouter_.Build(Shaped(utf8, s), s, SaneBox(boxWidth), 0, &runs);
    return runs;
  }

 private:
  // The result refers to a cache entry that a later insertion may evict, so use it before shaping
  // another text.
  const ShapedText& Shaped(std::string_view utf8, const TextStyle& style) {
    const CacheKey key{utf8, ShapingStyle(style), 0, 0};
    if (ShapedText* hit = shaped_.Find(key)) return *hit;
    return shaped_.Insert(
        key, shaper_.Shape(ParseMarkup(utf8, style.richText, style.bold), style.direction));
  }

  // Size at the style's font size, wrapped at `wrapWidth` (0: only at line breaks).
  Extent Measure(std::string_view utf8, const TextStyle& style, float wrapWidth) {
    const CacheKey key{utf8, MeasuringStyle(style), wrapWidth, 0};
    if (Extent* hit = measures_.Find(key)) return *hit;
    const Measured m = layouter_.Measure(Shaped(utf8, style), Layouter::PixelSize(style.fontSize),
                                         wrapWidth, style.lineSpacing);
    return measures_.Insert(key, Extent{m.width, m.height});
  }

  // Members are initialised in this order: shaper_ needs *fonts_, and layouter_ is given the
  // fonts, the shaper and the atlas, so it comes after them.
  std::unique_ptr<FontSet> fonts_;
  GlyphAtlas atlas_;
  Shaper shaper_;
  Layouter layouter_;
  LruCache<ShapedText> shaped_{kShapeCacheSize};
  LruCache<TextLayout> layouts_{kLayoutCacheSize};
  LruCache<Extent> measures_{kMeasureCacheSize};
};

}  // namespace

std::unique_ptr<TextEngine> TextEngine::CreateDefault() {
  const std::string dir = kNotoDir;
  return Create({
      FontFiles{dir + "NotoSansArabic-Regular.ttf", dir + "NotoSansArabic-Bold.ttf"},
      FontFiles{dir + "NotoSans-Regular.ttf", dir + "NotoSans-Bold.ttf"},
  });
}

std::unique_ptr<TextEngine> TextEngine::Create(const std::string& regularFontPath,
                                               const std::string& boldFontPath) {
  // A list of one font, so there is no other to fall back on.
  return Create(std::vector<FontFiles>{FontFiles{regularFontPath, boldFontPath}});
}

std::unique_ptr<TextEngine> TextEngine::Create(const std::vector<FontFiles>& fonts) {
  auto set = FontSet::Open(fonts);
  // The engine's constructor dereferences the set, so a failed open has to end here; callers must
  // check for null.
  if (!set) return nullptr;
  return std::make_unique<FontTextEngine>(std::move(set));
}

}  // namespace eng::text
