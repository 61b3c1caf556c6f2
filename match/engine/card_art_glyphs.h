#pragma once
#include "engine/ui/geometry.h"
#include "foundation/model/card_type.h"
#include "match/engine/card_art_canvas.h"

namespace brimble {

// Draws the glyph of `type` centred at (cx, cy), `size` pixels across: shapes in `ink`, inner
// details in `detail`. Types without a glyph draw nothing.
void DrawCardGlyph(CardArtCanvas& canvas, CardType type, float cx, float cy, float size,
                   eng::ui::Color ink, eng::ui::Color detail);

}  // namespace brimble
