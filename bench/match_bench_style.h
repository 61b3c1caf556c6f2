#pragma once
#include <memory>
#include <optional>

#include "engine/core/engine.h"
#include "engine/render/shapes.h"
#include "engine/text/text_engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "match/engine/card_art.h"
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

// The event system and canvas of a 1080 x 2520 match screen and the card art its text engine
// draws; called inside a construction scope.
inline eng::GameObject* MatchBenchCanvas(eng::Engine& engine,
                                         std::shared_ptr<brimble::CardTextures>& textures) {
  using namespace eng;
  auto* events = engine.CreateObject("EventSystem")->AddComponent<ui::EventSystem>();
  events->SetScreen(ui::ScreenInfo::Full(1080, 2520));
  events->SetTextEngine(text::TextEngine::CreateDefault());
  GameObject* root = engine.CreateObject("Canvas");
  ui::RectTransform::Of(*root);
  root->AddComponent<ui::Canvas>();
  textures = std::make_shared<brimble::CardTextures>(
      brimble::MakeCardArtEntries(events->textEngine()),
      [] { return std::optional<brimble::AbTestGroup>(brimble::AbTestGroup::A); });
  return root;
}
