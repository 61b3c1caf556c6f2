#pragma once
#include "app/menu_screens.h"
#include "app/theme.h"
#include "engine/core/game_object.h"
#include "foundation/player/game_data_manager.h"
#include "foundation/ui/buttons/bottom_bar_behaviour.h"
#include "foundation/ui/popups/popup_style.h"

namespace brimble {

class AppRuntime;

// The tables page's content on `page` (the ranked start button and its controller) and, under
// `screens` (a full-screen node above the menu), the carousel with its deck grid, the ranked
// search screen, the 2v2 search page and the not-enough-currency popup, wired to each other
// and configured from the app's settings. `canvas` is the scene's canvas node.
MenuScreens BuildTablesPage(eng::GameObject& page, eng::GameObject& screens,
                            eng::GameObject& canvas, const Theme& theme, const PopupStyle& style,
                            AppRuntime& runtime, GameDataManager& data, BottomBarBehaviour& bar);

// The not-enough-currency popup, hidden, under `parent`.
NotEnoughCurrency* BuildNotEnoughCurrencyPopup(eng::GameObject& parent, const Theme& theme,
                                               const PopupStyle& style);

}  // namespace brimble
