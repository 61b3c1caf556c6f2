#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"
#include "engine/text/text_engine.h"
#include "engine/ui/geometry.h"
#include "foundation/model/card_type.h"
#include "match/engine/art_group.h"
#include "match/engine/card_textures.h"

// The stand-in card art, drawn in code until real pictures ship: each face is a coloured card
// with a simple glyph and the card's name, plus the card back and the face of a copy card that
// holds a copied card. The classic set (art group A) is light cards with flat colours; the new
// set (group B) is dark cards with bright outlines. Everything about the look lives here, so
// real art replaces this file and nothing else.
namespace brimble {

// Pixel size of every drawn picture (a 5:7 card).
constexpr int kCardArtWidth = 200;
constexpr int kCardArtHeight = 280;

// Every type the table holds: Bomb to Swap, None (the back) and Copied (the copy face).
std::vector<CardType> CardArtTypes();

// The name lettered on a face (the copy face carries the copy card's name); empty for the back.
std::string_view CardArtName(CardType type);

// The colour that stands for a card type in the classic or the new set.
eng::ui::Color CardArtColor(CardType type, bool classic);

// One picture. Without a text engine the face carries no name.
std::shared_ptr<eng::render::Texture> PaintCardArt(CardType type, bool classic,
                                                   eng::text::TextEngine* text);

// A card's glyph alone on a transparent square, for small icons of the table (the target mark,
// the burned look).
std::shared_ptr<eng::render::Texture> PaintGlyphIcon(CardType glyph, int size, eng::ui::Color ink);

// Paints pictures on demand, for a table that paints each when first shown. The text engine
// must outlive the painter.
CardArtPainter MakeCardArtPainter(eng::text::TextEngine* text);
// The whole table's entries, both sets, in the order of CardArtTypes.
std::vector<CardTexture> MakeCardArtEntries(eng::text::TextEngine* text);
// The description box colours for every card type, both sets.
std::vector<CardColorMatch> MakeCardArtColors();

}  // namespace brimble
