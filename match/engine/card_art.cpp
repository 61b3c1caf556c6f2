/*
 * Paints the card pictures from one table that holds the name and the two colours of each card
 * type. PaintCardArt starts a blank canvas, picks the back or a face in the wanted set, and turns
 * the result into a texture. The painters work from back to front, each shape blended over the
 * ones before, so the order of their calls is part of the look. The name, colour and list
 * functions read the same table, which keeps them in step with the pictures.
 */
#include "match/engine/card_art.h"

#include "match/engine/card_art_canvas.h"
#include "match/engine/card_art_glyphs.h"

namespace brimble {
namespace {

using eng::ui::Color;

// One row per card with a face of its own. The back and the copy face have no row: None is handled
// apart wherever it may occur, and Copied borrows the row of Copy. The order of the rows is also
// the order in which the lists below give the types.
struct ArtRow {
  CardType type;
  const char* name;
  uint32_t classic;  // flat colour of the light set
  uint32_t fresh;    // outline colour of the dark set
};

// The lettering and colours of each card.
constexpr ArtRow kRows[] = {
    {CardType::Bomb, "بمب", 0x3A3A46ff, 0xFF4D5Eff},
    {CardType::Defuse, "خنثی‌کننده", 0x2FB35Aff, 0x3DFF8Bff},
    {CardType::Attack, "حمله", 0xEF5A3Cff, 0xFF7A45ff},
    {CardType::Favor, "لطف", 0xEC5F9Eff, 0xFF6FCFff},
    {CardType::SeeTheFuture, "آینده‌بین", 0x8E5BE0ff, 0xB98CFFff},
    {CardType::Skip, "رد کردن", 0x3A86E8ff, 0x4FB4FFff},
    {CardType::Shuffle, "بُر زدن", 0x1EAD9Fff, 0x2FF0DAff},
    {CardType::DrawFromBottom, "از ته دسته", 0xDD8A2Bff, 0xFFB347ff},
    {CardType::TargetedAttack, "حمله هدف‌دار", 0xC42B45ff, 0xFF3F6Cff},
    {CardType::Reverse, "برعکس", 0x7DB83Aff, 0xB6FF4Aff},
    {CardType::SuperSkip, "رد کامل", 0x2C55C9ff, 0x5C7CFFff},
    {CardType::Vacuum, "جاروبرقی", 0x5F7E9Cff, 0x8FD3FFff},
    {CardType::ObserveAndPick, "ببین و بردار", 0x5857D6ff, 0x8A89FFff},
    {CardType::Copy, "کپی", 0xE6A923ff, 0xFFD23Fff},
    {CardType::Tornado, "گردباد", 0x25B2D6ff, 0x3FE3FFff},
    {CardType::Spy, "جاسوس", 0x4A4F6Eff, 0xA9B4E8ff},
    {CardType::Spinner, "چرخونک", 0xC73DBBff, 0xFF5BF0ff},
    {CardType::BurnSame, "سوزاندن", 0xF0731Cff, 0xFF9A2Eff},
    {CardType::Swap, "جابجایی", 0x4FA55Eff, 0x6BFF9Eff},
};

// The back and the copy face.
constexpr uint32_t kBackClassic = 0x3B2A78ff, kBackFresh = 0x2FE0FFff;
constexpr uint32_t kClassicPaper = 0xFFF7E8ff, kFreshBase = 0x151A30ff;

// Null for None and for any type without a row, so callers must check before they use the result.
const ArtRow* RowOf(CardType type) {
  if (type == CardType::Copied) type = CardType::Copy;
  for (const ArtRow& r : kRows)
    if (r.type == type) return &r;
  return nullptr;
}

Color Rgba(uint32_t v) {
  return Color::FromRgba(v);
}
// Scales the channels towards black and keeps alpha: a factor of 0.7 leaves 70% of each channel.
Color Darker(Color c, float f) {
  return {c.r * f, c.g * f, c.b * f, c.a};
}
// Moves each channel the given part of the way to white: 0.6 with a factor of 0.25 becomes 0.6 +
// 0.4 * 0.25 = 0.7.
Color Lighter(Color c, float f) {
  return {c.r + (1 - c.r) * f, c.g + (1 - c.g) * f, c.b + (1 - c.b) * f, c.a};
}

// Held as floats, so that halves and fractions in the layout below are not cut to whole numbers.
constexpr float W = kCardArtWidth, H = kCardArtHeight;
constexpr float kGlyphY = 118, kGlyphSize = 104;

// The window where a copy face shows the copied card's own picture.
void CopyWindow(CardArtCanvas& c, Color frame, Color inside) {
  // The inside is painted over the frame and is 8 pixels smaller on each side (104 - 16 = 88, 124
  // - 16 = 108), which leaves an even border.
  c.FillRoundedRect(W / 2 - 52, kGlyphY - 62, 104, 124, 14, frame);
  c.FillRoundedRect(W / 2 - 44, kGlyphY - 54, 88, 108, 10, inside);
}

// The corner mark: the card's glyph small at the top left, the part of a card that still shows
// when the cards of a fanned hand lie over one another.
constexpr float kMarkX = 23, kMarkY = 27, kMarkRadius = 16;

// The pale disc is 2 pixels wider than the coloured one, so a thin rim sets the mark off from the
// art beneath. The faces call this last, as it must lie on top of everything else.
void CornerMark(CardArtCanvas& c, CardType type, Color disc, Color ink) {
  if (type == CardType::Copied) type = CardType::Copy;
  c.FillCircle(kMarkX, kMarkY, kMarkRadius + 2, Color::White().WithAlpha(0.85f));
  c.FillCircle(kMarkX, kMarkY, kMarkRadius, disc);
  DrawCardGlyph(c, type, kMarkX, kMarkY, kMarkRadius * 1.35f, ink, disc);
}

// The paper fills the whole card and must come first. The coloured panel ends at y 198 and the
// name plate starts at 212, so a strip of paper shows between them.
void PaintClassicFace(CardArtCanvas& c, CardType type, const ArtRow& row,
                      eng::text::TextEngine* text) {
  Color tone = Rgba(row.classic);
  c.FillRoundedRect(0, 0, W, H, 20, Rgba(kClassicPaper));
  c.StrokeRoundedRect(0, 0, W, H, 20, 3, Darker(tone, 0.7f));
  c.FillRoundedRectGradient(10, 10, W - 20, 188, 14, Lighter(tone, 0.25f), tone);
  c.FillCircle(W / 2, kGlyphY, 66, Lighter(tone, 0.18f).WithAlpha(0.9f));
  if (type == CardType::Copied) {
    CopyWindow(c, Color::White(), Lighter(tone, 0.55f));
  } else {
    // The same glyph twice: first shifted by 3 and 4 pixels in faint black, then in white at its
    // true place, so the first shows as a shadow.
    DrawCardGlyph(c, type, W / 2 + 3, kGlyphY + 4, kGlyphSize, Color{0, 0, 0, 0.22f},
                  Color{0, 0, 0, 0});
    DrawCardGlyph(c, type, W / 2, kGlyphY, kGlyphSize, Color::White(), Darker(tone, 0.75f));
  }
  // The plate and the text share the same top and height, which centres the name on the plate; the
  // text box is 4 pixels narrower on each side.
  c.FillRoundedRect(14, 212, W - 28, 54, 12, Color::White());
  c.DrawText(text, row.name, 18, 212, W - 36, 54, 30, true, Darker(tone, 0.72f));
  CornerMark(c, type, Darker(tone, 0.75f), Color::White());
}

// Everything but the base is drawn in the one glow colour at different strengths, so a row needs
// only one colour for this set.
void PaintFreshFace(CardArtCanvas& c, CardType type, const ArtRow& row,
                    eng::text::TextEngine* text) {
  Color glow = Rgba(row.fresh);
  c.FillRoundedRect(0, 0, W, H, 24, Rgba(kFreshBase));
  c.StrokeRoundedRect(0, 0, W, H, 24, 6, glow);
  c.StrokeRoundedRect(12, 12, W - 24, H - 24, 16, 2, glow.WithAlpha(0.45f));
  c.FillCircle(W / 2, kGlyphY, 70, glow.WithAlpha(0.16f));
  // Drawn over the faint disc of the same radius, the ring covers its outer 6 pixels.
  c.FillRing(W / 2, kGlyphY, 70, 64, glow);
  if (type == CardType::Copied) {
    CopyWindow(c, glow, Rgba(kFreshBase));
  } else {
    DrawCardGlyph(c, type, W / 2, kGlyphY, kGlyphSize * 0.92f, glow, Rgba(kFreshBase));
  }
  c.FillRoundedRect(40, 206, W - 80, 3, 1.5f, glow.WithAlpha(0.7f));
  c.DrawText(text, row.name, 16, 214, W - 32, 50, 30, true, glow);
  CornerMark(c, type, glow, Rgba(kFreshBase));
}

void PaintClassicBack(CardArtCanvas& c) {
  Color base = Rgba(kBackClassic), gold = Rgba(0xFFC83Dff);
  c.FillRoundedRectGradient(0, 0, W, H, 20, Lighter(base, 0.15f), Darker(base, 0.8f));
  c.StrokeRoundedRect(8, 8, W - 16, H - 16, 14, 4, gold);
  for (int row = 0; row < 7; ++row)
    for (int col = 0; col < 5; ++col) {
      // Odd rows are shifted by half a step of 35, which staggers the dots. The check then drops
      // the dot that would crowd the right edge: in row 1 the last lies at 30 + 140 + 17.5 =
      // 187.5, beyond 180, while in row 0 it lies at 170 and stays.
      float x = 30 + col * 35 + (row % 2) * 17.5f, y = 36 + row * 35;
      if (x < W - 20) c.FillCircle(x, y, 4, gold.WithAlpha(0.35f));
    }
  c.FillCircle(W / 2, H / 2, 52, base);
  c.FillRing(W / 2, H / 2, 52, 45, gold);
  DrawCardGlyph(c, CardType::Bomb, W / 2, H / 2, 62, gold, base);
}

void PaintFreshBack(CardArtCanvas& c) {
  Color glow = Rgba(kBackFresh), base = Rgba(kFreshBase);
  c.FillRoundedRect(0, 0, W, H, 24, base);
  // Each stripe leans right by 0.6 * 280 = 168 pixels on its way up, so the first ones must start
  // far left of the card to cover its upper left corner. With k = -6 the stripe starts at x -156
  // and reaches the top at 12. The canvas skips pixels outside it.
  for (int k = -8; k < 12; ++k) {
    float x = k * 26.0f;
    c.StrokeLine({x, H}, {x + H * 0.6f, 0}, 6, glow.WithAlpha(0.08f));
  }
  c.StrokeRoundedRect(0, 0, W, H, 24, 6, glow);
  c.FillPolygon(
      {{W / 2, H / 2 - 70}, {W / 2 + 56, H / 2}, {W / 2, H / 2 + 70}, {W / 2 - 56, H / 2}}, glow);
  // A smaller diamond in the base colour over the glowing one leaves only an outline, with room
  // for the glyph.
  c.FillPolygon(
      {{W / 2, H / 2 - 58}, {W / 2 + 45, H / 2}, {W / 2, H / 2 + 58}, {W / 2 - 45, H / 2}}, base);
  DrawCardGlyph(c, CardType::Bomb, W / 2, H / 2, 56, glow, base);
}

}  // namespace

// The table's rows in order, then the back and the copy face, which have no row and must be added
// by hand.
std::vector<CardType> CardArtTypes() {
  std::vector<CardType> types;
  for (const ArtRow& r : kRows) types.push_back(r.type);
  types.push_back(CardType::None);
  types.push_back(CardType::Copied);
  return types;
}

// The view points at a string literal in the table, so it stays valid for the whole run.
std::string_view CardArtName(CardType type) {
  const ArtRow* row = RowOf(type);
  return row ? row->name : std::string_view();
}

// None has no row, so it is answered before the lookup; a type without a row gets white.
Color CardArtColor(CardType type, bool classic) {
  if (type == CardType::None) return Rgba(classic ? kBackClassic : kBackFresh);
  const ArtRow* row = RowOf(type);
  if (!row) return Color::White();
  return Rgba(classic ? row->classic : row->fresh);
}

// A type that is neither None nor in the table paints nothing, and the caller gets a fully
// transparent picture of the usual size rather than null.
std::shared_ptr<eng::render::Texture> PaintCardArt(CardType type, bool classic,
                                                   eng::text::TextEngine* text) {
  CardArtCanvas c(kCardArtWidth, kCardArtHeight);
  if (type == CardType::None) {
    classic ? PaintClassicBack(c) : PaintFreshBack(c);
  } else if (const ArtRow* row = RowOf(type)) {
    classic ? PaintClassicFace(c, type, *row, text) : PaintFreshFace(c, type, *row, text);
  }
  return c.ToTexture();
}

std::shared_ptr<eng::render::Texture> PaintGlyphIcon(CardType glyph, int size, Color ink) {
  CardArtCanvas c(size, size);
  float s = static_cast<float>(size);
  // The glyph is asked for at 90% of the square, which leaves a margin: 90 pixels in an icon of
  // 100.
  DrawCardGlyph(c, glyph, s / 2, s / 2, s * 0.9f, ink, Color{0, 0, 0, 0.35f});
  return c.ToTexture();
}

// Holds only the pointer to the text engine and paints anew on every call; keeping the pictures is
// left to the caller or to CardArtCache.
CardArtPainter MakeCardArtPainter(eng::text::TextEngine* text) {
  return [text](CardType type, bool classic) { return PaintCardArt(type, classic, text); };
}

// Paints everything at once, two pictures for each of the 21 types, so 42 in all. Where that is
// too much work up front, MakeCardArtPainter paints one at a time.
std::vector<CardTexture> MakeCardArtEntries(eng::text::TextEngine* text) {
  std::vector<CardTexture> entries;
  for (CardType type : CardArtTypes()) {
    CardTexture e;
    e.CardType = type;
    e.Texture = PaintCardArt(type, true, text);
    e.NewTexture = PaintCardArt(type, false, text);
    e.Sprite = eng::render::Sprite::Create(e.Texture);
    e.NewSprite = eng::render::Sprite::Create(e.NewTexture);
    entries.push_back(std::move(e));
  }
  return entries;
}

// One entry per table row, so None and Copied are not in this list; CardArtColor answers for both.
std::vector<CardColorMatch> MakeCardArtColors() {
  std::vector<CardColorMatch> colors;
  for (const ArtRow& r : kRows) colors.push_back({r.type, Rgba(r.classic), Rgba(r.fresh)});
  return colors;
}

}  // namespace brimble
