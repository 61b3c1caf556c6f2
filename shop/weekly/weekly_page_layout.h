#pragma once
#include <memory>

#include "engine/core/game_object.h"
#include "foundation/ui/buttons/custom_button.h"
#include "foundation/ui/popups/popup_style.h"
#include "shop/weekly/weekly_quest_hint_panel.h"
#include "shop/weekly/weekly_quest_manager.h"
#include "shop/weekly/weekly_task_hint.h"

namespace brimble {

// What BuildWeeklyQuestPage made, for the menu to wire to its neighbours.
struct WeeklyPageParts {
  WeeklyQuestManager* manager = nullptr;  // on the page's root, hidden
  MainWeeklyQuest* chest = nullptr;
  WeeklyQuestHintPanel* hint = nullptr;
  CustomButton* closeButton = nullptr;
};

// The weekly quest page laid out full screen under `parent`, hidden: its title and close
// button, the week's countdown, the chest, the scrolling list the rows are made in, and the
// first-time hint over them. `coin` and `gem` are the reward pictures.
WeeklyPageParts BuildWeeklyQuestPage(eng::GameObject& parent, const PopupStyle& style,
                                     std::shared_ptr<eng::render::Sprite> coin,
                                     std::shared_ptr<eng::render::Sprite> gem);

// One quest row, as the page makes them.
WeeklyQuest* BuildWeeklyQuestRow(eng::GameObject& parent, const PopupStyle& style);

// The menu's button that opens the page, with its badge (hidden) of the rewards that wait.
struct WeeklyButtonParts {
  CustomButton* button = nullptr;
  eng::GameObject* badge = nullptr;
  eng::ui::Text* badgeCount = nullptr;
};
WeeklyButtonParts BuildWeeklyQuestButton(eng::GameObject& parent, eng::ui::Vec2 at,
                                         const PopupStyle& style);

// The menu's weekly hint: a popup over `parent` with a copy of the button the copy builder
// lays out, tapping which runs `open`. Hidden.
WeeklyTaskHint* BuildWeeklyTaskHint(eng::GameObject& parent, eng::GameObject& originalButton,
                                    const PopupStyle& style, std::function<void()> open);

}  // namespace brimble
