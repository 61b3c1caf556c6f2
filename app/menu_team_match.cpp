/*
 * Builds the team match and joins it to screens made earlier, so `menu.team` and `menu.tables`
 * must be filled in before the call. The hub arrives later, through the main menu's event.
 */
#include "app/menu_team_match.h"

#include <memory>
#include <utility>

#include "account/menu/main_menu_manager.h"
#include "account/menu/team_match_view.h"
#include "social/friends/friend_chat_repository.h"

namespace brimble {
namespace {

// The team match's own friends REST client, seen through the view it needs.
class TeamFriends final : public ITeamFriendsSource {
 public:
  void GetFriends(std::function<void(const ApiResultModel<GetFriendsResponseModel>&)> result,
                  std::function<void()> onFail) override {
    // Both callbacks are moved on, so exactly one request takes them over.
    repository_.GetFriends(std::move(result), std::move(onFail));
  }

 private:
  FriendChatRepository repository_;
};

}  // namespace

TeamMatchMakeController* BuildMenuTeamMatch(eng::GameObject& page, eng::GameObject& screens,
                                            const PopupStyle& style, const MenuScreens& menu,
                                            GameDataManager& data, MainMenuManager& mainMenu) {
  TeamMatchMakeController* team = BuildTeamMatch(page, screens, style);
  team->teamMatchmakingPage = menu.team;
  team->chooseTablePage = menu.tables;
  team->gameDataManager = &data;
  // The controller owns this client, separate from any other friends client.
  team->friendsRepository = std::make_unique<TeamFriends>();
  eng::Handle<TeamMatchMakeController> handle(team);
  // Runs for each hub the main menu announces, so a new hub replaces the controller's earlier one.
  // The handle covers a controller that is already gone.
  mainMenu.HubCreated.AddListener([handle](MainHubSignalR& hub) {
    if (TeamMatchMakeController* t = handle.get()) t->SetSignalR(hub);
  });
  return team;
}

}  // namespace brimble
