#pragma once
#include <memory>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "match/engine/card_behaviour.h"
#include "match/engine/circular_time_displayer.h"
#include "match/engine/favor_manager.h"
#include "match/engine/match_table_builder.h"
#include "match/engine/place_bomb_panel.h"
#include "match/engine/turn_indicators.h"

// Builds the match screen's panels over the table: the countdown ring, the place-bomb panel,
// the favor panel, the see-the-future view, the turn direction, the your-turn banner, the exit
// button with its leave confirmation and penalty notice, and the special-draw button. They are
// wired to the table's hands, piles and seats; WireMatchDriver ties both to the driver.
namespace brimble {

class GameplayManager;

struct MatchPanelsParts {
  CircularTimeDisplayer* ring = nullptr;
  PlaceBombPanel* placeBombPanel = nullptr;
  FavorManager* favorManager = nullptr;
  CardBehaviour* cardBehaviour = nullptr;
  TurnDirectionIndicator* turnDirection = nullptr;
  eng::GameObject* yourTurn = nullptr;
  eng::ui::Button* exitButton = nullptr;
  eng::GameObject* confirmLeavePanel = nullptr;
  eng::ui::Button* confirmLeave = nullptr;
  eng::ui::Button* cancelLeave = nullptr;
  eng::GameObject* leavePenalty = nullptr;
  eng::ui::Text* leavePenaltyAmount = nullptr;
  eng::ui::Button* specialDrawButton = nullptr;
};

// Builds the panels under `canvas`, above the table already built there.
MatchPanelsParts BuildMatchPanels(eng::GameObject& canvas, const MatchTableStyle& style,
                                  const MatchTableParts& table,
                                  std::shared_ptr<CardTextures> textures);

// The driver's side of the table and the panels: seats, hands, piles and panels reach the
// driver and it reaches them; the match's sounds go through one audio link on the driver.
void WireMatchDriver(GameplayManager& driver, const MatchTableParts& table,
                     const MatchPanelsParts& panels);

}  // namespace brimble
