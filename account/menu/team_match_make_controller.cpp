#include "account/menu/team_match_make_controller.h"

#include <utility>

#include "account/menu/match_make_request_handler.h"
#include "account/tables/table.h"
#include "engine/core/log.h"
#include "foundation/player/wealth_manager.h"
#include "foundation/services/analytics/game_analytics_manager.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/ui/errors/error_displayer.h"
#include "foundation/ui/errors/notice.h"
#include "foundation/ui/names.h"

namespace brimble {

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
  eng::Handle<TeamMatchMakeController> self(this);
  matchMakeRepository = std::make_unique<MatchMakeRequestHandler>([self]() -> ErrorSink* {
    return self ? self->Errors() : ErrorDisplayer::CurrentErrorSink();
  });
}

ErrorSink* TeamMatchMakeController::Errors() const {
  return errorHandler ? errorHandler() : ErrorDisplayer::CurrentErrorSink();
}

void TeamMatchMakeController::Awake() {
  eng::Handle<TeamMatchMakeController> self(this);
  auto bind = [self](const eng::Handle<eng::ui::Button>& button,
                     void (TeamMatchMakeController::*action)()) {
    if (eng::ui::Button* b = button.get()) {
      b->onClick().AddListener([self, action] {
        if (TeamMatchMakeController* c = self.get()) (c->*action)();
      });
    }
  };
  bind(startTeamMatchButton, &TeamMatchMakeController::StartButtonClicked);
  bind(quickMatchButton, &TeamMatchMakeController::QuickMatchButtonClicked);
  bind(selectTeammateButton, &TeamMatchMakeController::SelectTeammateButtonClicked);
  if (ChooseTeammatePopup* popup = chooseTeammatePopup.get()) {
    popup->OnTeammateChosen = [self](const FriendModel& teammate) {
      if (TeamMatchMakeController* c = self.get()) c->TeammateChosen(teammate);
    };
  }
  if (MatchInviteNotif* banner = matchInviteNotif.get()) {
    banner->Initialize(
        [self](const TeamMatchInviteUserModel& invite) {
          if (TeamMatchMakeController* c = self.get()) c->AcceptInvite(invite);
        },
        [self](const TeamMatchInviteUserModel& invite) {
          if (TeamMatchMakeController* c = self.get()) c->RejectInvite(invite);
        });
  }
  if (brimble::TeamMatchmakingPage* page = teamMatchmakingPage.get()) {
    page->CancelClicked.AddListener([self] {
      if (TeamMatchMakeController* c = self.get()) c->CancelSearch();
    });
  }
}

void TeamMatchMakeController::SetSignalR(MainHubSignalR& client) {
  eng::Handle<TeamMatchMakeController> self(this);
  client.OnTeamMatchInviteCanceled.AddListener([self](int64_t inviter) {
    if (TeamMatchMakeController* c = self.get()) c->InviteCanceled(inviter);
  });
  client.OnTeamMatchInviteRejected.AddListener([self](const std::string& reason) {
    if (TeamMatchMakeController* c = self.get()) c->InviteRejected(reason);
  });
  client.OnTeamRankedGameSearchStopped.AddListener([self](const std::string& reason) {
    if (TeamMatchMakeController* c = self.get()) c->SearchStopped(reason);
  });
  client.OnTeamRankedGameSearchStarted.AddListener([self] {
    if (TeamMatchMakeController* c = self.get()) c->SearchStarted();
  });
  client.OnTeamRankedGameSearchStarted.AddListener([self] {
    if (TeamMatchMakeController* c = self.get()) c->TeamRankedStarted();
  });
  client.OnInvitedToTeamMatch.AddListener([self](const TeamMatchInviteUserModel& invite) {
    if (TeamMatchMakeController* c = self.get()) c->InvitedToTeamMatch(invite);
  });
  // The count concerns the ranked search; the team page has nowhere to show it.
  client.RankedGameSearchingPlayerCountUpdated.AddListener([](int32_t) {});
}

// A. The team tables.
void TeamMatchMakeController::StartButtonClicked() {
  if (ChooseTablePage* page = chooseTablePage.get()) page->gameObject().SetActive(true);
  eng::Handle<TeamMatchMakeController> self(this);
  matchMakeRepository->GetTeamTables(
      [self](const std::vector<TableModel>& tables) {
        TeamMatchMakeController* c = self.get();
        if (!c) return;
        ChooseTablePage* page = c->chooseTablePage.get();
        if (!page) return;
        page->GetTables(tables);
        page->OnTableClicked = [self](Table& table) {
          if (TeamMatchMakeController* ctl = self.get()) ctl->TableClicked(table);
        };
      },
      [self] {
        if (TeamMatchMakeController* c = self.get()) c->HideTablePage();
      });
}

// B. A table picked.
void TeamMatchMakeController::TableClicked(const Table& table) {
  if (!HasEnoughCoins(table.Entry)) return;
  if (eng::GameObject* popup = selectTeammatePopup.get()) popup->SetActive(true);
  selectedTable = SelectedTable{table.Entry, table.TableType()};
}

// C. A search alone.
void TeamMatchMakeController::QuickMatchButtonClicked() {
  if (!selectedTable) return;
  const SelectedTable table = *selectedTable;
  eng::Handle<TeamMatchMakeController> self(this);
  matchMakeRepository->StartSearchingTeamMatchSolo(
      table.tableType,
      [self, table](bool) {
        TeamMatchMakeController* c = self.get();
        if (!c) return;
        if (eng::GameObject* popup = c->selectTeammatePopup.get()) popup->SetActive(false);
        if (brimble::TeamMatchmakingPage* page = c->teamMatchmakingPage.get())
          page->BeginMatchMaking(c->OwnAvatar(), std::nullopt, std::nullopt);
        StoreTableInfo(table.Entry, table.tableType);
      },
      {});
}

// D. Choosing a teammate.
void TeamMatchMakeController::SelectTeammateButtonClicked() {
  if (eng::GameObject* popup = selectTeammatePopup.get()) popup->SetActive(false);
  eng::Handle<TeamMatchMakeController> self(this);
  auto result = [self](const ApiResultModel<GetFriendsResponseModel>& reply) {
    if (TeamMatchMakeController* c = self.get()) c->GetFriendsResult(reply);
  };
  if (ChooseTeammatePopup* popup = chooseTeammatePopup.get()) {
    popup->Open([self, result] {
      TeamMatchMakeController* c = self.get();
      if (c && c->friendsRepository) c->friendsRepository->GetFriends(result, {});
    });
  }
  if (!friendsRepository) {
    eng::Log::Error("The teammate picker has no friends source");
    return;
  }
  friendsRepository->GetFriends(result, [self] {
    if (TeamMatchMakeController* c = self.get()) c->CloseTeammatePopup();
  });
}

void TeamMatchMakeController::GetFriendsResult(
    const ApiResultModel<GetFriendsResponseModel>& reply) {
  if (reply.Code == ResultCode::Ok) {
    if (ChooseTeammatePopup* popup = chooseTeammatePopup.get()) popup->SetFriends(reply.Model);
    return;
  }
  eng::Handle<TeamMatchMakeController> self(this);
  RaiseError(Errors(), reply.Message.value_or(""), ErrorType::Close, {}, [self] {
    if (TeamMatchMakeController* c = self.get()) c->CloseTeammatePopup();
  });
}

// E. Inviting the chosen friend.
void TeamMatchMakeController::TeammateChosen(const FriendModel& teammate) {
  if (!selectedTable) return;
  eng::Handle<TeamMatchMakeController> self(this);
  matchMakeRepository->InviteToTeamMatch(
      teammate.Id, selectedTable->tableType,
      [self, teammate](bool) {
        TeamMatchMakeController* c = self.get();
        if (!c) return;
        c->activeInvite = teammate;
        if (WaitingForTeammatePopup* waiting = c->waitingForTeammatePopup.get()) {
          waiting->OpenPopup(teammate.DisplayName, teammate.Avatar, teammate.CrownId, [self] {
            if (TeamMatchMakeController* ctl = self.get()) ctl->CancelInvite();
          });
        }
      },
      {});
}

// F. Withdrawing the invitation: the popup closes whatever the outcome.
void TeamMatchMakeController::CancelInvite() {
  eng::Handle<TeamMatchMakeController> self(this);
  auto close = [self] {
    TeamMatchMakeController* c = self.get();
    if (!c) return;
    c->activeInvite.reset();
    c->HideWaiting();
  };
  matchMakeRepository->CancelTeamMatchInvite([close](bool) { close(); }, close);
}

// G. Accepting an invitation.
void TeamMatchMakeController::AcceptInvite(const TeamMatchInviteUserModel& invite) {
  if (!HasEnoughCoins(invite.Entry)) return;
  eng::Handle<TeamMatchMakeController> self(this);
  matchMakeRepository->AcceptTeamMatchInvite(
      invite.Id,
      [self, invite](bool) {
        TeamMatchMakeController* c = self.get();
        if (!c) return;
        const int32_t entry = invite.Entry;
        c->matchMakeRepository->GetTeamTables(
            [entry](const std::vector<TableModel>& tables) {
              for (const TableModel& table : tables) {
                if (table.Entry != entry) continue;
                StoreTableInfo(entry, table.Type);
                return;
              }
              if (GameAnalyticsManager* analytics = GameAnalyticsManager::InstanceOrNull())
                analytics->BugEvent(GameAnalyticsManager::Error, "Invited table not found");
              StoreTableInfo(entry, GameTableType::professional);
            },
            [entry] { StoreTableInfo(entry, GameTableType::professional); });
        if (brimble::TeamMatchmakingPage* page = c->teamMatchmakingPage.get())
          page->BeginMatchMaking(c->OwnAvatar(), invite.Avatar, invite.Id);
      },
      {});
}

// H. Refusing an invitation.
void TeamMatchMakeController::RejectInvite(const TeamMatchInviteUserModel& invite) {
  eng::Handle<TeamMatchMakeController> self(this);
  const int64_t inviter = invite.Id;
  matchMakeRepository->RejectTeamMatchInvite(
      inviter,
      [self, inviter](bool) {
        TeamMatchMakeController* c = self.get();
        if (!c) return;
        if (MatchInviteNotif* banner = c->matchInviteNotif.get())
          banner->MatchInviteCanceled(inviter);
      },
      {});
}

// J. The player ends the search.
void TeamMatchMakeController::CancelSearch() {
  eng::Handle<TeamMatchMakeController> self(this);
  matchMakeRepository->StopSearchingTeamMatch(
      [self](bool) {
        if (TeamMatchMakeController* c = self.get()) c->HideSearch();
      },
      [self] {
        if (TeamMatchMakeController* c = self.get())
          RaiseError(c->Errors(), Names::UnexpectedError(), ErrorType::Restart);
      });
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

void TeamMatchMakeController::SearchStopped(const std::string& reason) {
  HideSearch();
  Announce(reason);
}

// I. The invited friend accepted: the inviter's search screen opens with them.
void TeamMatchMakeController::SearchStarted() {
  if (!activeInvite) {
    eng::Log::Error(kNoActiveInvite);
    return;
  }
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
  Notice* popup = notice.get();
  if (!popup)
    if (ErrorDisplayer* displayer = ErrorDisplayer::InstanceOrNull()) popup = displayer->Notice();
  if (popup) {
    popup->Announcement(text, {});
  } else {
    eng::Log::Info(text);
  }
}

int32_t TeamMatchMakeController::OwnAvatar() const {
  const GameDataManager* data = gameDataManager.get();
  if (data && data->avatarHolder) return data->avatarHolder->AvatarId;
  return 0;
}

bool TeamMatchMakeController::HasEnoughCoins(int32_t entry) const {
  WealthManager* wealth = WealthManager::InstanceOrNull();
  return !wealth || wealth->HasEnoughCoins(entry);
}

void TeamMatchMakeController::StoreTableInfo(int32_t entry, GameTableType type) {
  Prefs().SetTableInfo(TableInfo{entry, TeamTableType(type)});
}

}  // namespace brimble
