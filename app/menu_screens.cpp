#include "app/menu_screens.h"

#include "account/menu/main_menu_manager.h"

namespace brimble {

void ConnectMenuScreens(MainMenuManager& manager, const MenuScreens& screens) {
  (void)manager;
  (void)screens;
}

}  // namespace brimble
