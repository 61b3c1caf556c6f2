#pragma once
#include "engine/core/game_object.h"

namespace brimble {

class AppRuntime;
class ErrorHandler;
class GameDataManager;
class GroupManager;
class MainMenuManager;
class Notice;
struct MenuPages;
struct PopupStyle;

// What the groups page of scene 0 is wired to.
struct GroupsPageTargets {
  eng::GameObject* canvas = nullptr;  // the chat input, the toast and the editor go above the menu
  eng::GameObject* features = nullptr;  // where the menu's managers live
  GameDataManager* data = nullptr;
  MainMenuManager* mainMenu = nullptr;  // passes the main hub's membership messages on
};

// Menu page 3: the group page with its feed and chat, the group popups (details, create and
// edit with the badge editor, search, member options), the group requests with their configured
// routes, the unseen-messages badge on the bar's groups icon, the toast, and the group manager
// that runs them.
GroupManager* BuildGroupsPage(const MenuPages& pages, const GroupsPageTargets& targets,
                              const PopupStyle& style, AppRuntime& runtime);
// The scene's error popup and notice, built above the menu after it.
void SetGroupsPopups(GroupManager& groups, ErrorHandler* errors, Notice* notice);

}  // namespace brimble
