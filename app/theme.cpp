/*
 * Defines the colours and basic shapes that the screens share, and makes the small icons for
 * inline text. MakeTheme fills a plain value that callers pass around, while RegisterIcons reads
 * nothing from it and builds its icons from shapes of its own.
 */
#include "app/theme.h"

#include "engine/render/shapes.h"

namespace brimble {
namespace {

using eng::ui::Color;

// A copy of a white shape in a colour (inline icons are drawn untinted).
std::shared_ptr<eng::render::Sprite> Coloured(const eng::render::Sprite& white, Color c) {
  // Works on a fresh texture with copied pixels, because recolouring in place would change the
  // white shape for everyone else who uses it.
  auto tex = std::make_shared<eng::render::Texture>(white.texture->width(), white.texture->height(),
                                                    white.texture->pixels());
  auto& px = tex->mutablePixels();
  eng::ui::Color32 c32 = c.To32();
  // Only red, green and blue are replaced. Alpha keeps the shape's own values, so its soft edges
  // survive and the colour's alpha has no effect.
  for (size_t i = 0; i + 3 < px.size(); i += 4) {
    px[i] = c32.r;
    px[i + 1] = c32.g;
    px[i + 2] = c32.b;
  }
  return eng::render::Sprite::Create(tex, white.rect, white.border);
}

}  // namespace

Theme MakeTheme() {
  Theme t;
  t.background = Color::FromRgba(0x24174Aff);
  t.surface = Color::FromRgba(0x35266Bff);
  t.surfaceRaised = Color::FromRgba(0x47358Aff);
  t.primary = Color::FromRgba(0x2FB36Eff);
  t.danger = Color::FromRgba(0xE5484Dff);
  t.success = Color::FromRgba(0x2FB36Eff);
  t.warning = Color::FromRgba(0xF5B83Dff);
  t.text = Color::FromRgba(0xFFFFFFff);
  t.textMuted = Color::FromRgba(0xB9AEDCff);
  t.onPrimary = Color::FromRgba(0xFFFFFFff);
  t.gold = Color::FromRgba(0xFFC83Dff);
  t.panel = eng::render::RoundedRectSprite(40);
  t.button = eng::render::RoundedRectSprite(28);
  t.pill = eng::render::RoundedRectSprite(60);
  t.circle = eng::render::CircleSprite(128);
  t.outline = eng::render::RoundedOutlineSprite(28, 4);
  return t;
}

void Theme::RegisterIcons(eng::render::SpriteRegistry& sprites) const {
  auto round = eng::render::CircleSprite(64);
  auto square = eng::render::RoundedRectSprite(14);
  struct Icon {
    const char* name;
    const eng::render::Sprite* shape;
    uint32_t rgba;
  };
  // The table borrows raw pointers from `round` and `square`, which live until the function ends.
  // Several icons share a shape, but each gets its own coloured copy.
  const Icon icons[] = {
      {"Gem", square.get(), 0x3DD6F5ff},   {"Coin", round.get(), 0xFFC83Dff},
      {"Video", square.get(), 0xE5484Dff}, {"Soda", square.get(), 0x8B4A2Bff},
      {"Egg", round.get(), 0xFFF3D6ff},    {"Flower", round.get(), 0xFF7AC6ff},
      {"Heart", round.get(), 0xFF3B5Cff},  {"Tomato", round.get(), 0xF2542Dff},
      {"Punch", square.get(), 0xFF9A3Dff},
  };
  for (const Icon& i : icons) sprites.Register(i.name, Coloured(*i.shape, Color::FromRgba(i.rgba)));
}

}  // namespace brimble
