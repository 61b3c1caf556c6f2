#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "account/menu/choose_teammate_popup.h"
#include "account/menu/main_hub_signalr.h"
#include "account/menu/match_invite_notif.h"
#include "account/menu/match_make_repository.h"
#include "account/menu/team_friends_source.h"
#include "account/menu/waiting_for_teammate_popup.h"
#include "account/search/team_matchmaking_page.h"
#include "account/tables/choose_table_page.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "foundation/model/friend_records.h"
#include "foundation/player/game_data_manager.h"
#include "foundation/ui/error_sink.h"

namespace brimble {

// Logged when a team search starts with no invite to take the teammate from.
inline constexpr std::string_view kNoActiveInvite = "no active invite found";

class Notice;

// The team (two against two) match of the main menu: the team tables, a search alone or with a
// friend invited as teammate, the answers to incoming invitations, and the main hub's team
// messages. The start of the match itself is the main menu's.
class TeamMatchMakeController : public eng::Component {
 public:
  // The table last picked in the carousel.
  struct SelectedTable {
    int32_t Entry = 0;
    GameTableType tableType = GameTableType::beginner;
  };

  eng::Handle<brimble::TeamMatchmakingPage> teamMatchmakingPage;
  eng::Handle<eng::ui::Button> startTeamMatchButton;
  eng::Handle<eng::GameObject> selectTeammatePopup;
  eng::Handle<eng::ui::Button> quickMatchButton;
  eng::Handle<eng::ui::Button> selectTeammateButton;
  eng::Handle<ChooseTablePage> chooseTablePage;
  eng::Handle<ChooseTeammatePopup> chooseTeammatePopup;
  eng::Handle<WaitingForTeammatePopup> waitingForTeammatePopup;
  eng::Handle<GameDataManager> gameDataManager;
  eng::Handle<MatchInviteNotif> matchInviteNotif;
  // Unset: the error access point's.
  std::function<ErrorSink*()> errorHandler;
  eng::Handle<Notice> notice;

  std::optional<FriendModel> activeInvite;  // the friend whose answer is awaited
  std::unique_ptr<IMatchMakeRepository> matchMakeRepository;
  std::unique_ptr<ITeamFriendsSource> friendsRepository;  // the app hands it in
  std::optional<SelectedTable> selectedTable;

  TeamMatchMakeController();

  // Binds the team messages of a new main hub client, before it connects.
  void SetSignalR(MainHubSignalR& client);

  void StartButtonClicked();
  void TableClicked(const Table& table);
  void QuickMatchButtonClicked();
  void SelectTeammateButtonClicked();
  void TeammateChosen(const FriendModel& teammate);
  void CancelInvite();
  void AcceptInvite(const TeamMatchInviteUserModel& invite);
  void RejectInvite(const TeamMatchInviteUserModel& invite);
  void CancelSearch();

  // The hub's messages.
  void InviteCanceled(int64_t inviterId);
  void InviteRejected(const std::string& reason);
  void SearchStopped(const std::string& reason);
  void SearchStarted();
  void TeamRankedStarted();
  void InvitedToTeamMatch(const TeamMatchInviteUserModel& invite);

  void Awake() override;

 private:
  void GetFriendsResult(const ApiResultModel<GetFriendsResponseModel>& reply);
  void CloseTeammatePopup();
  void HideTablePage();
  void HideWaiting();
  void HideSearch();
  void Announce(const std::string& text);
  int32_t OwnAvatar() const;
  bool HasEnoughCoins(int32_t entry) const;
  static void StoreTableInfo(int32_t entry, GameTableType type);
  ErrorSink* Errors() const;
};

// The stored table kind of a team table: the three team kinds, None for anything else.
TableType TeamTableType(GameTableType type);

}  // namespace brimble
