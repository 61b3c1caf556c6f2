#include "app/menu_screens.h"

#include "account/menu/main_menu_manager.h"

namespace brimble {

// The one place where scene 0 hands its search screens to the main menu's manager; the manager
// on this branch keeps none of them yet, so nothing is handed over.
void ConnectMenuScreens(MainMenuManager&, const MenuScreens&) {}

}  // namespace brimble
