#pragma once
#include <array>

#include "app/theme.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/player/game_data_manager.h"
#include "foundation/ui/buttons/bottom_bar_behaviour.h"
#include "foundation/ui/buttons/custom_button.h"
#include "foundation/ui/buttons/two_direction_scroll.h"
#include "foundation/ui/popups/popup_style.h"

namespace brimble {

// The menu's pages by the bottom bar's index.
constexpr int kShopPage = 0;
constexpr int kFriendsPage = 1;
constexpr int kTablesPage = 2;  // the start page
constexpr int kGroupsPage = 3;
constexpr int kEventPage = 4;
constexpr int kMenuPageCount = 5;

struct MenuPages {
  TwoDirectionScroll* pager = nullptr;
  BottomBarBehaviour* bar = nullptr;
  eng::ui::ScrollRect* pagesView = nullptr;
  eng::ui::RectTransform* strip = nullptr;
  std::array<eng::ui::RectTransform*, kMenuPageCount> pages{};  // left to right
  std::array<CustomButton*, kMenuPageCount> icons{};            // the bar's, left to right
  eng::GameObject* friendsBadge = nullptr;                      // on the friends icon, hidden
  GameDataManager* data = nullptr;                              // on the top bar
};

// The main menu under `menu`, which it fills: the pager's strip of five pages (each titled, the
// tables page in the middle as the start page), the top bar over them and the bottom bar with
// one button per page. Pages whose screens come later show only their title.
MenuPages BuildMenuPages(eng::GameObject& menu, const Theme& theme, const PopupStyle& style);

}  // namespace brimble
