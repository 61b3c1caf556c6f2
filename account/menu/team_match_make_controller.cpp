/*
 * Steers the team match from picking a table to the search screen, for the inviting and the
 * invited player. A click on a table fills selectedTable, which the solo search and the invitation
 * both need. A successful invitation fills activeInvite, and the hub's search-started message uses
 * it up to open the search page with that friend. Awake connects the buttons, popups and banner,
 * while SetSignalR connects the hub, whose messages can arrive between a request and its reply.
 */
#include "account/menu/team_match_make_controller.h"

#include <utility>

#include "account/menu/match_make_request_handler.h"
#include "account/tables/table.h"
#include "engine/core/bind_alive.h"
#include "engine/core/log.h"
#include "foundation/player/wealth_manager.h"
#include "foundation/services/analytics/game_analytics_manager.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/ui/errors/error_displayer.h"
#include "foundation/ui/errors/notice.h"
#include "foundation/ui/names.h"

namespace brimble {

// StoreTableInfo passes the kind through here before saving, so a kind without a team counterpart
// is saved as None and not refused.
TableType TeamTableType(GameTableType type) {
  switch (type) {
    case GameTableType::beginner:
      return TableType::BeginnerTeam;
    case GameTableType::professional:
      return TableType::ProTeam;
    case GameTableType::royal:
      return TableType::RoyalTeam;
    default:
      return TableType::None;
  }
}

TeamMatchMakeController::TeamMatchMakeController() {
  // Requests can outlive this component, so the error source holds a handle and tests it when a
  // failure happens. While the controller lives its own errorHandler decides; afterwards the
  // current scene's sink takes the error.
  eng::Handle<TeamMatchMakeController> self(this);
  matchMakeRepository = std::make_unique<MatchMakeRequestHandler>([self]() -> ErrorSink* {
    return self ? self->Errors() : ErrorDisplayer::CurrentErrorSink();
  });
}

// errorHandler is read on every call, so it may be set or replaced after construction.
ErrorSink* TeamMatchMakeController::Errors() const {
  return errorHandler ? errorHandler() : ErrorDisplayer::CurrentErrorSink();
}

// An empty handle is skipped and not tried again later, so the buttons, popups, banner and search
// page must be assigned before this runs.
void TeamMatchMakeController::Awake() {
  auto bind = [this](const eng::Handle<eng::ui::Button>& button,
                     void (TeamMatchMakeController::*action)()) {
    if (eng::ui::Button* b = button.get()) b->onClick().AddListener(eng::BindAlive(this, action));
  };
  bind(startTeamMatchButton, &TeamMatchMakeController::StartButtonClicked);
  bind(quickMatchButton, &TeamMatchMakeController::QuickMatchButtonClicked);
  bind(selectTeammateButton, &TeamMatchMakeController::SelectTeammateButtonClicked);
  if (ChooseTeammatePopup* popup = chooseTeammatePopup.get()) {
    popup->OnTeammateChosen = eng::BindAlive(this, &TeamMatchMakeController::TeammateChosen);
  }
  if (MatchInviteNotif* banner = matchInviteNotif.get()) {
    banner->Initialize(eng::BindAlive(this, &TeamMatchMakeController::AcceptInvite),
                       eng::BindAlive(this, &TeamMatchMakeController::RejectInvite));
  }
  if (brimble::TeamMatchmakingPage* page = teamMatchmakingPage.get()) {
    page->CancelClicked.AddListener(eng::BindAlive(this, &TeamMatchMakeController::CancelSearch));
  }
}

// Listeners are added and none is removed here, so one call per client is expected; a second call
// on the same client would add them all again.
void TeamMatchMakeController::SetSignalR(MainHubSignalR& client) {
  client.OnTeamMatchInviteCanceled.AddListener(
      eng::BindAlive(this, &TeamMatchMakeController::InviteCanceled));
  client.OnTeamMatchInviteRejected.AddListener(
      eng::BindAlive(this, &TeamMatchMakeController::InviteRejected));
  client.OnTeamRankedGameSearchStopped.AddListener(
      eng::BindAlive(this, &TeamMatchMakeController::SearchStopped));
  // The started message has two listeners on purpose of their separate conditions: SearchStarted
  // returns early without an active invite, while TeamRankedStarted closes the picker and the
  // waiting popup in either case. Neither reads what the other changes, so their order does not
  // matter.
  client.OnTeamRankedGameSearchStarted.AddListener(
      eng::BindAlive(this, &TeamMatchMakeController::SearchStarted));
  client.OnTeamRankedGameSearchStarted.AddListener(
      eng::BindAlive(this, &TeamMatchMakeController::TeamRankedStarted));
  client.OnInvitedToTeamMatch.AddListener(
      eng::BindAlive(this, &TeamMatchMakeController::InvitedToTeamMatch));
  // The count concerns the ranked search; the team page has nowhere to show it.
  client.RankedGameSearchingPlayerCountUpdated.AddListener([](int32_t) {});
}

// A. The team tables.
void TeamMatchMakeController::StartButtonClicked() {
  // The page opens before the tables are there, which is why the failure action has to hide it
  // again.
  if (ChooseTablePage* page = chooseTablePage.get()) page->gameObject().SetActive(true);
  matchMakeRepository->GetTeamTables(
      eng::BindAlive(this,
                     [](TeamMatchMakeController* c, const std::vector<TableModel>& tables) {
                       // The page is fetched anew when the reply arrives, as it may have gone in
                       // the meantime.
                       ChooseTablePage* page = c->chooseTablePage.get();
                       if (!page) return;
                       page->GetTables(tables);
                       // Assigned, not added: opening the page several times still leaves one
                       // click handler.
                       page->OnTableClicked =
                           eng::BindAlive(c, &TeamMatchMakeController::TableClicked);
                     }),
      eng::BindAlive(this, &TeamMatchMakeController::HideTablePage));
}

// B. A table picked.
void TeamMatchMakeController::TableClicked(const Table& table) {
  // With too few coins nothing changes: the popup stays shut and an earlier selectedTable is kept.
  if (!HasEnoughCoins(table.Entry)) return;
  if (eng::GameObject* popup = selectTeammatePopup.get()) popup->SetActive(true);
  selectedTable = SelectedTable{table.Entry, table.TableType()};
}

// C. A search alone.
void TeamMatchMakeController::QuickMatchButtonClicked() {
  if (!selectedTable) return;
  // The copy ties the reply to the table that was searched for. If the player starts at a table
  // with entry 500 and picks one with entry 1000 before the reply, 500 is still what gets stored.
  const SelectedTable table = *selectedTable;
  matchMakeRepository->StartSearchingTeamMatchSolo(
      table.tableType,
      eng::BindAlive(this,
                     [table](TeamMatchMakeController* c, bool) {
                       if (eng::GameObject* popup = c->selectTeammatePopup.get())
                         popup->SetActive(false);
                       // No teammate is known in a solo search, so both the avatar and the id are
                       // passed as nullopt.
                       if (brimble::TeamMatchmakingPage* page = c->teamMatchmakingPage.get())
                         page->BeginMatchMaking(c->OwnAvatar(), std::nullopt, std::nullopt);
                       StoreTableInfo(table.Entry, table.tableType);
                     }),
      {});
}

// D. Choosing a teammate.
void TeamMatchMakeController::SelectTeammateButtonClicked() {
  if (eng::GameObject* popup = selectTeammatePopup.get()) popup->SetActive(false);
  // Kept in a variable because two requests share it: the one sent below and the one in the action
  // given to Open.
  auto result = eng::BindAlive(this, &TeamMatchMakeController::GetFriendsResult);
  if (ChooseTeammatePopup* popup = chooseTeammatePopup.get()) {
    // This request has no failure action, so a failed transfer leaves the picker open, whereas the
    // request below closes it.
    popup->Open(eng::BindAlive(this, [result](TeamMatchMakeController* c) {
      if (c->friendsRepository) c->friendsRepository->GetFriends(result, {});
    }));
  }
  if (!friendsRepository) {
    eng::Log::Error("The teammate picker has no friends source");
    return;
  }
  friendsRepository->GetFriends(result,
                                eng::BindAlive(this, &TeamMatchMakeController::CloseTeammatePopup));
}

void TeamMatchMakeController::GetFriendsResult(
    const ApiResultModel<GetFriendsResponseModel>& reply) {
  // The friends source delivers replies of any code, so the check for a refusal is made here,
  // unlike the matchmaking requests, whose handler filters them first.
  if (reply.Code == ResultCode::Ok) {
    if (ChooseTeammatePopup* popup = chooseTeammatePopup.get()) popup->SetFriends(reply.Model);
    return;
  }
  // The error gets the same closing action as a failed transfer, so the player is not left with a
  // picker that has no list.
  RaiseError(Errors(), reply.Message.value_or(""), ErrorType::Close, {},
             eng::BindAlive(this, &TeamMatchMakeController::CloseTeammatePopup));
}

// E. Inviting the chosen friend.
void TeamMatchMakeController::TeammateChosen(const FriendModel& teammate) {
  // The invitation names the kind of table, so without a picked table there is nothing to send.
  if (!selectedTable) return;
  matchMakeRepository->InviteToTeamMatch(
      teammate.Id, selectedTable->tableType,
      eng::BindAlive(this,
                     [teammate](TeamMatchMakeController* c, bool) {
                       // Set after the server took the invitation, and before the waiting popup
                       // opens. The friend is captured by value because the reference belongs to
                       // the picker's call and the reply comes later.
                       c->activeInvite = teammate;
                       if (WaitingForTeammatePopup* waiting = c->waitingForTeammatePopup.get()) {
                         waiting->OpenPopup(
                             teammate.DisplayName, teammate.Avatar, teammate.CrownId,
                             eng::BindAlive(c, &TeamMatchMakeController::CancelInvite));
                       }
                     }),
      {});
}

// F. Withdrawing the invitation: the popup closes whatever the outcome.
void TeamMatchMakeController::CancelInvite() {
  // One action serves both outcomes; the success side merely drops the bool. Clearing activeInvite
  // matters beyond the popup: a search-started message that still arrives then finds no friend and
  // does not open the search page with the one just uninvited.
  auto close = eng::BindAlive(this, [](TeamMatchMakeController* c) {
    c->activeInvite.reset();
    c->HideWaiting();
  });
  matchMakeRepository->CancelTeamMatchInvite([close](bool) { close(); }, close);
}

// G. Accepting an invitation.
void TeamMatchMakeController::AcceptInvite(const TeamMatchInviteUserModel& invite) {
  // Checked before anything is sent, against the entry the invitation carries, since the invited
  // player has picked no table.
  if (!HasEnoughCoins(invite.Entry)) return;
  matchMakeRepository->AcceptTeamMatchInvite(
      invite.Id,
      eng::BindAlive(
          this,
          [invite](TeamMatchMakeController* c, bool) {
            const int32_t entry = invite.Entry;
            // The table's kind is found by comparing entries, so the table list is requested
            // first. These callbacks capture just the entry and call a static method, so they can
            // finish even when the controller is gone.
            c->matchMakeRepository->GetTeamTables(
                [entry](const std::vector<TableModel>& tables) {
                  for (const TableModel& table : tables) {
                    // The first match wins: for an invitation of 500 and tables with entries 100,
                    // 500 and 500, the second one's kind is stored and the third is not looked at.
                    if (table.Entry != entry) continue;
                    StoreTableInfo(entry, table.Type);
                    return;
                  }
                  // Reached when no table has that entry. The kind falls back to professional, as
                  // it does after a failed transfer, so the invited entry is stored all the same.
                  if (GameAnalyticsManager* analytics = GameAnalyticsManager::InstanceOrNull())
                    analytics->BugEvent(GameAnalyticsManager::Error, "Invited table not found");
                  StoreTableInfo(entry, GameTableType::professional);
                },
                [entry] { StoreTableInfo(entry, GameTableType::professional); });
            // Opens without waiting for the table list; the table information is stored whenever
            // that reply comes.
            if (brimble::TeamMatchmakingPage* page = c->teamMatchmakingPage.get())
              page->BeginMatchMaking(c->OwnAvatar(), invite.Avatar, invite.Id);
          }),
      {});
}

// H. Refusing an invitation.
void TeamMatchMakeController::RejectInvite(const TeamMatchInviteUserModel& invite) {
  // The id alone is enough for the reply. The banner is told to drop the invitation after the
  // server's Ok, through the same call that handles one withdrawn by its sender.
  const int64_t inviter = invite.Id;
  matchMakeRepository->RejectTeamMatchInvite(
      inviter,
      eng::BindAlive(this,
                     [inviter](TeamMatchMakeController* c, bool) {
                       if (MatchInviteNotif* banner = c->matchInviteNotif.get())
                         banner->MatchInviteCanceled(inviter);
                     }),
      {});
}

// J. The player ends the search.
void TeamMatchMakeController::CancelSearch() {
  // The search page stays up until the server confirms the stop. After a failed transfer it is not
  // hidden; an error of type Restart is raised instead.
  matchMakeRepository->StopSearchingTeamMatch(
      eng::BindAlive(this, [](TeamMatchMakeController* c, bool) { c->HideSearch(); }),
      eng::BindAlive(this, [](TeamMatchMakeController* c) {
        RaiseError(c->Errors(), Names::UnexpectedError(), ErrorType::Restart);
      }));
}

void TeamMatchMakeController::InviteCanceled(int64_t inviterId) {
  if (MatchInviteNotif* banner = matchInviteNotif.get()) banner->MatchInviteCanceled(inviterId);
}

// The friend refused, or the server ended the invitation: another friend may be invited.
void TeamMatchMakeController::InviteRejected(const std::string& reason) {
  activeInvite.reset();
  HideWaiting();
  Announce(reason);
}

// The hub reports a search that has already ended, so the page is hidden at once and no stop
// request is sent.
void TeamMatchMakeController::SearchStopped(const std::string& reason) {
  HideSearch();
  Announce(reason);
}

// I. The invited friend accepted: the inviter's search screen opens with them.
void TeamMatchMakeController::SearchStarted() {
  // Also catches a repeated message: the first one clears activeInvite, so a second is logged and
  // does not begin the matchmaking page again.
  if (!activeInvite) {
    eng::Log::Error(kNoActiveInvite);
    return;
  }
  // Copied out before the reset, which destroys the stored friend; the page still needs the avatar
  // and the id.
  const FriendModel teammate = *activeInvite;
  // Answered: a later invitation starts afresh.
  activeInvite.reset();
  if (brimble::TeamMatchmakingPage* page = teamMatchmakingPage.get())
    page->BeginMatchMaking(OwnAvatar(), teammate.Avatar, teammate.Id);
  if (selectedTable) StoreTableInfo(selectedTable->Entry, selectedTable->tableType);
}

void TeamMatchMakeController::TeamRankedStarted() {
  CloseTeammatePopup();
  HideWaiting();
}

void TeamMatchMakeController::InvitedToTeamMatch(const TeamMatchInviteUserModel& invite) {
  if (MatchInviteNotif* banner = matchInviteNotif.get()) banner->AddInvite(invite);
}

void TeamMatchMakeController::CloseTeammatePopup() {
  if (ChooseTeammatePopup* popup = chooseTeammatePopup.get()) popup->Close();
}

void TeamMatchMakeController::HideTablePage() {
  if (ChooseTablePage* page = chooseTablePage.get()) page->gameObject().SetActive(false);
}

void TeamMatchMakeController::HideWaiting() {
  if (WaitingForTeammatePopup* waiting = waitingForTeammatePopup.get()) waiting->Hide();
}

void TeamMatchMakeController::HideSearch() {
  if (brimble::TeamMatchmakingPage* page = teamMatchmakingPage.get())
    page->gameObject().SetActive(false);
}

void TeamMatchMakeController::Announce(const std::string& text) {
  // The controller's own notice comes first, then the error displayer's. With neither, the text
  // goes to the log so that the reason is not lost.
  Notice* popup = notice.get();
  if (!popup)
    if (ErrorDisplayer* displayer = ErrorDisplayer::InstanceOrNull()) popup = displayer->Notice();
  if (popup) {
    popup->Announcement(text, {});
  } else {
    eng::Log::Info(text);
  }
}

// Gives 0 when the game data or its avatar holder is not there, so the search page can open
// regardless.
int32_t TeamMatchMakeController::OwnAvatar() const {
  const GameDataManager* data = gameDataManager.get();
  if (data && data->avatarHolder) return data->avatarHolder->AvatarId;
  return 0;
}

// Without a wealth manager the answer is yes: the request then goes out and the reply decides.
bool TeamMatchMakeController::HasEnoughCoins(int32_t entry) const {
  WealthManager* wealth = WealthManager::InstanceOrNull();
  return !wealth || wealth->HasEnoughCoins(entry);
}

void TeamMatchMakeController::StoreTableInfo(int32_t entry, GameTableType type) {
  Prefs().SetTableInfo(TableInfo{entry, TeamTableType(type)});
}

}  // namespace brimble
