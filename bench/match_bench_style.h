#pragma once
#include "engine/render/shapes.h"
#include "match/engine/match_table_builder.h"

// The match table's colours and shapes as the app's theme gives them, for the match benchmarks.
inline brimble::MatchTableStyle MatchBenchStyle() {
  using eng::ui::Color;
  brimble::MatchTableStyle s;
  s.surface = Color::FromRgba(0x35266Bff);
  s.surfaceRaised = Color::FromRgba(0x47358Aff);
  s.primary = Color::FromRgba(0x2FB36Eff);
  s.danger = Color::FromRgba(0xE5484Dff);
  s.warning = Color::FromRgba(0xF5B83Dff);
  s.text = Color::White();
  s.gold = Color::FromRgba(0xFFC83Dff);
  s.panel = eng::render::RoundedRectSprite(40);
  s.button = eng::render::RoundedRectSprite(28);
  s.pill = eng::render::RoundedRectSprite(60);
  s.circle = eng::render::CircleSprite(128);
  s.outline = eng::render::RoundedOutlineSprite(28, 4);
  return s;
}
