#pragma once
#include "engine/core/game_object.h"
#include "foundation/ui/buttons/bottom_bar_behaviour.h"
#include "foundation/ui/popups/popup_style.h"
#include "social/friends/friends_controller.h"

namespace brimble {

class MainMenuManager;

// The friends page on menu page `page`, its popups and chat box under `overlay`, wired to the
// menu: the bottom bar's page changes and its friends dot, the main hub the main menu makes, and
// the system clipboard. The notice popup and the profile are the scene's, set when built.
FriendsController* BuildMenuFriendsPage(eng::GameObject& page, eng::GameObject& overlay,
                                        const PopupStyle& style, BottomBarBehaviour& bar,
                                        eng::GameObject* friendsBadge, MainMenuManager& mainMenu,
                                        platform::device::Device& device);

}  // namespace brimble
