#pragma once
#include "engine/core/game_object.h"
#include "match/engine/match_table_builder.h"

namespace brimble {

// The developer screen of the match views: a table with four seats in their states (on turn
// with a running timer and turns owed, disconnected, left), a fanned hand of face-up cards of
// several types with the description of one of them, the opponents' card backs, and both piles.
// Built under `canvas`, which it fills.
MatchTableParts BuildMatchViewsGallery(eng::GameObject& canvas, const MatchTableStyle& style);

}  // namespace brimble
