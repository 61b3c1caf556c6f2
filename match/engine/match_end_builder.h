#pragma once
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "match/engine/game_result.h"
#include "match/engine/match_table_builder.h"
#include "match/engine/reporting.h"

// Builds the match's end-of-match window with its four rows and team frames, the way back to
// the menu, and the report-a-player popup that the seats' report buttons open.
namespace brimble {

struct MatchEndParts {
  GameResult* result = nullptr;
  eng::ui::Button* backToMenu = nullptr;
  eng::ui::Button* watch = nullptr;
  Reporting* reporting = nullptr;
};

// Builds both under `canvas`, above everything built there before; both start hidden.
MatchEndParts BuildMatchEnd(eng::GameObject& canvas, const MatchTableStyle& style);

}  // namespace brimble
