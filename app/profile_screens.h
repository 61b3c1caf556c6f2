#pragma once
#include "account/profile/profile_views.h"
#include "engine/core/game_object.h"
#include "foundation/ui/popups/popup_style.h"

namespace brimble {

class AppRuntime;
class ErrorHandler;
class FriendsController;
class GameDataManager;
class GroupManager;
class Notice;

struct ProfileTargets {
  eng::GameObject* layer = nullptr;
  GameDataManager* data = nullptr;  // absent in the match
  GroupManager* groups = nullptr;   // absent in the match
  FriendsController* friends = nullptr;
  ErrorHandler* errors = nullptr;
  Notice* notice = nullptr;
};

// The profile popup and what it leads to, wired to the scene: the menu's own avatar, the friends
// lists and the group members open it; it opens group details and sends gifts through the
// shop's client; in the menu it also holds the avatar panel and the rename popup.
ProfileScreens BuildProfileScreensFor(const ProfileTargets& targets, const PopupStyle& style,
                                      AppRuntime& runtime);

}  // namespace brimble
