#pragma once
#include "app/menu_screens.h"
#include "engine/core/game_object.h"
#include "foundation/player/game_data_manager.h"
#include "foundation/ui/popups/popup_style.h"

namespace brimble {

class MainMenuManager;
class TeamMatchMakeController;

// The team match on the tables page and its popups under `screens`, wired to the search
// screens, the game data, the friends REST client and each new main hub client.
TeamMatchMakeController* BuildMenuTeamMatch(eng::GameObject& page, eng::GameObject& screens,
                                            const PopupStyle& style, const MenuScreens& menu,
                                            GameDataManager& data, MainMenuManager& mainMenu);

}  // namespace brimble
