#pragma once
#include "engine/core/game_object.h"
#include "foundation/player/game_data_manager.h"
#include "foundation/ui/errors/error_handler.h"
#include "foundation/ui/popups/popup_style.h"
#include "shop/weekly/weekly_page_layout.h"

namespace brimble {

class AppRuntime;

struct WeeklyMenuParts {
  WeeklyQuestManager* manager = nullptr;
  CustomButton* button = nullptr;
  WeeklyTaskHint* hint = nullptr;
};

// The weekly quests in the menu: their button with its badge in the top bar, the page
// under `screens` and the menu's first-time hint, wired to the player data store (which shows
// the badge and the hint at start-up) and to the configured routes.
WeeklyMenuParts BuildWeeklyMenu(eng::GameObject& topBar, eng::GameObject& screens,
                                const PopupStyle& style, AppRuntime& runtime, GameDataManager& data,
                                ErrorHandler& errors);

}  // namespace brimble
