/*
 * Measures and draws a string through the shared text engine. The measuring methods reach that
 * engine through the event system, while PopulateMesh takes it from the draw context; both lay out
 * with LayoutStyle, so sizes and drawing agree. Layout boxes count from the rectangle's top-left
 * corner and are converted to local space here.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/engine.h"
#include "engine/text/bidi.h"
#include "engine/text/utf8.h"
#include "engine/ui/event_system.h"

namespace eng::ui {
namespace {

// Glyphs of the text's own colour are laid out in this marker colour, so that the graphic's
// colour (which fades and tweens) can change without a new layout; tagged runs keep theirs.
constexpr text::Rgba kOwnColour{1, 2, 3, 255};

Color32 GlyphColour(const text::Rgba& glyph, const Color& own) {
  // Compares only r, g and b; the glyph's alpha is a separate factor, so 128 under an own alpha of
  // 0.5 gives about 0.25.
  if (glyph.r == kOwnColour.r && glyph.g == kOwnColour.g && glyph.b == kOwnColour.b)
    return own.WithAlpha(own.a * glyph.a / 255.0f).To32();
  // A tagged run keeps its own r, g and b but still fades with the graphic's alpha.
  return Color{glyph.r / 255.0f, glyph.g / 255.0f, glyph.b / 255.0f, own.a * glyph.a / 255.0f}
      .To32();
}

}  // namespace

text::TextEngine* Text::engine() const {
  // The lookup is cached in a handle and repeated while that is empty, so a text made before its
  // event system finds it later.
  if (!eventSystem_) eventSystem_ = EventSystem::Find(gameObject().engine());
  EventSystem* es = eventSystem_.get();
  return es ? es->textEngine() : nullptr;
}

text::TextStyle Text::LayoutStyle() const {
  text::TextStyle s = style_;
  // The style's own colour never reaches the layout; the drawn colour comes from color() in
  // PopulateMesh.
  s.color = kOwnColour;
  return s;
}

float Text::preferredWidth() const {
  text::TextEngine* e = engine();
  return e ? e->PreferredWidth(text_, LayoutStyle()) : 0;
}

float Text::preferredHeight() const {
  text::TextEngine* e = engine();
  if (!e) return 0;
  // Height depends on the present width, so the width has to be settled before this is asked.
  return e->PreferredHeight(text_, LayoutStyle(), rectTransform().rect().width);
}

const text::TextLayout* Text::CurrentLayout() const {
  text::TextEngine* e = engine();
  if (!e) return nullptr;
  Rect r = rectTransform().rect();
  return &e->Layout(text_, LayoutStyle(), r.width, r.height);
}

void Text::TextExtent(float* left, float* right) const {
  Rect r = rectTransform().rect();
  const text::TextLayout* layout = text_.empty() ? nullptr : CurrentLayout();
  // Without boxes the extent shrinks to a single x, the edge or centre where the alignment would
  // place the text.
  if (!layout || (layout->glyphs.empty() && layout->sprites.empty())) {
    float x;
    switch (style_.align) {
      case text::HAlign::Left:
        x = r.xMin();
        break;
      case text::HAlign::Center:
        x = r.center().x;
        break;
      case text::HAlign::Right:
        x = r.xMax();
        break;
      case text::HAlign::Natural:
      default:
        // Natural alignment starts at the right edge for right-to-left text and at the left edge
        // otherwise.
        x = IsRightToLeft(text_, style_.direction) ? r.xMax() : r.xMin();
        break;
    }
    *left = *right = x;
    return;
  }
  // Sentinels that the first box replaces; the test above ensures there is at least one.
  float lo = 1e30f, hi = -1e30f;
  for (const auto& g : layout->glyphs) {
    lo = std::min(lo, g.x);
    hi = std::max(hi, g.x + g.w);
  }
  for (const auto& s : layout->sprites) {
    lo = std::min(lo, s.x);
    hi = std::max(hi, s.x + s.w);
  }
  *left = r.xMin() + lo;
  *right = r.xMin() + hi;
}

void Text::PopulateMesh(MeshBuilder& mesh, const Rect& rect, const DrawContext& context) {
  if (text_.empty() || !context.text || rect.width <= 0 || rect.height <= 0) return;
  // The box's width also when wrapping is off: alignment, ellipsis and auto-size need it.
  const text::TextLayout& layout =
      context.text->Layout(text_, LayoutStyle(), rect.width, rect.height);
  Color own = color();
  // Glyph boxes count from the rectangle's top-left corner, y down.
  for (const text::GlyphQuad& g : layout.glyphs) {
    // Glyphs name an atlas page and no texture; sprites below pass a texture and page -1.
    mesh.SetTexture({nullptr, g.page});
    // Flips y: with yMax 50, a glyph at y 10 and 20 high has its bottom at 50 - 10 - 20 = 20.
    Rect q{rect.xMin() + g.x, rect.yMax() - g.y - g.h, g.w, g.h};
    mesh.AddQuad(q, {g.u0, g.v0}, {g.u1, g.v1}, GlyphColour(g.color, own));
  }
  if (!context.sprites) return;
  for (const text::SpriteQuad& s : layout.sprites) {
    auto sprite = context.sprites->Find(s.name);
    // A sprite that cannot be found or has no texture is skipped; the rest of the text still
    // draws.
    if (!sprite || !sprite->texture) continue;
    const auto& t = *sprite->texture;
    float tw = static_cast<float>(t.width()), th = static_cast<float>(t.height());
    if (tw <= 0 || th <= 0) continue;
    mesh.SetTexture({sprite->texture.get(), -1});
    Rect q{rect.xMin() + s.x, rect.yMax() - s.y - s.h, s.w, s.h};
    // Sprites take the graphic's alpha but not its colour.
    Color tint{s.tint.r / 255.0f, s.tint.g / 255.0f, s.tint.b / 255.0f, s.tint.a / 255.0f * own.a};
    // Pixels to texture coordinates: x 64, width 32 in a 256 wide texture spans 0.25 to 0.375.
    mesh.AddQuad(
        q, {sprite->rect.x / tw, sprite->rect.y / th},
        {(sprite->rect.x + sprite->rect.width) / tw, (sprite->rect.y + sprite->rect.height) / th},
        tint.To32());
  }
}

bool IsRightToLeft(std::string_view utf8, text::TextDirection direction) {
  if (direction != text::TextDirection::Auto) return direction == text::TextDirection::RightToLeft;
  // With no newline, find returns npos and substr keeps the whole string.
  std::string_view first = utf8.substr(0, utf8.find('\n'));
  return text::ResolveBidi(text::DecodeUtf8(first), direction).rightToLeft;
}

}  // namespace eng::ui
