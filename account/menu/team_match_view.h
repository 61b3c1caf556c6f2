#pragma once
#include "account/menu/team_match_make_controller.h"
#include "engine/core/game_object.h"
#include "foundation/ui/popups/popup_style.h"

// Lays out the team match's start button, its popups and the invitation banner in code.
namespace brimble {

// The controller on `page` with the team start button there; under `screens` (a full-screen
// node above the menu) the quick-match or teammate choice, the teammate picker, the waiting
// popup and, on top, the invitation banner at the top edge. The caller gives it the search
// page, the carousel, the game data and the friends source.
TeamMatchMakeController* BuildTeamMatch(eng::GameObject& page, eng::GameObject& screens,
                                        const PopupStyle& style);

}  // namespace brimble
