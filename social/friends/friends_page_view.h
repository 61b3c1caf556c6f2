#pragma once
#include "engine/core/game_object.h"
#include "foundation/ui/popups/popup_style.h"
#include "social/friends/friends_controller.h"

namespace brimble {

struct FriendsPageParts {
  FriendsController* controller = nullptr;
  ChatView* chat = nullptr;
  SearchView* search = nullptr;
  ChatBox* chatBox = nullptr;
};

// Rows in each pooled list of the page: more than a screen of the tallest list holds.
inline constexpr int kFriendRowPool = 12;

// The friends page on `page` (a menu page as tall as the screen, under the top bar and above the
// bottom bar): the player's code and the search button, the three tabs with their dots, lists
// and empty-list notes, the search panel and the chat window, wired to the page's controller.
// The friend options, the confirmation and the chat box go under `overlay`, above the menu.
FriendsPageParts BuildFriendsPage(eng::GameObject& page, eng::GameObject& overlay,
                                  const PopupStyle& style);

}  // namespace brimble
