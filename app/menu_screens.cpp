#include "app/menu_screens.h"

#include "account/menu/main_menu_manager.h"

namespace brimble {

// The one place where scene 0 hands its search screens to the main menu's manager.
void ConnectMenuScreens(MainMenuManager& manager, const MenuScreens& screens) {
  manager.RankedGameSearching = screens.ranked;
  manager.TeamMatchmakingPage = screens.team;
}

}  // namespace brimble
