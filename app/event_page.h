#pragma once
#include "app/menu_pages.h"
#include "app/menu_screens.h"
#include "app/theme.h"
#include "engine/core/game_object.h"
#include "foundation/ui/popups/popup_style.h"
#include "shop/events/event_page_layout.h"

namespace brimble {

class AppRuntime;

// The event page on page 4 of the menu, its popups under `popups`, wired to the menu's bar, the
// player data store (balances and the level gate), the search screen that event searches share
// with ranked ones, and the server's routes.
EventPageParts BuildEventMenuPage(const MenuPages& pages, const MenuScreens& screens,
                                  eng::GameObject& popups, const Theme& theme,
                                  const PopupStyle& style, AppRuntime& runtime);

}  // namespace brimble
