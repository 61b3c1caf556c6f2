#pragma once
#include "app/menu_pages.h"
#include "app/theme.h"
#include "engine/core/game_object.h"
#include "foundation/ui/popups/popup_style.h"
#include "shop/catalogue/shop_page_layout.h"

namespace brimble {

class AppRuntime;

// The shop on page 0 of the menu, its popups under `popups` and its hint over the bottom bar's
// shop button, wired to the menu's bar and player data store and to the server in use.
ShopPageParts BuildShopMenuPage(const MenuPages& pages, eng::GameObject& popups, const Theme& theme,
                                const PopupStyle& style, AppRuntime& runtime);

}  // namespace brimble
