/*
 * Switches a panel between two ranked lists and loads the one being shown. Opening the panel or
 * choosing a tab sets which list is visible and then goes through Fetch, which runs one request at
 * a time. A reply is handed to GetPlayersRankData of the list it was made for; a failure, or a
 * reply without a list, goes to the error popup, whose return action closes the panel.
 */
#include "account/rankings/leaderboard.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/bind_alive.h"
#include "engine/core/log.h"
#include "foundation/net/request_handler_calls.h"
#include "foundation/player/result_code_name.h"
#include "foundation/services/analytics/game_analytics_manager.h"
#include "foundation/services/audio/audio_clip_manager.h"
#include "foundation/ui/errors/error_displayer.h"

namespace brimble {
namespace {

using Entries = std::optional<std::vector<TopUserModel>>;

void PlayTab() {
  if (AudioClipManager* audio = AudioClipManager::Instance()) audio->PlayAudio(AudioName::Tab);
}

bool Visible(const LeaderBoardObjectManager* list) {
  return list && list->gameObject().activeSelf();
}

}  // namespace

ErrorSink* Leaderboard::Errors() const {
  return errorHandler ? errorHandler() : ErrorDisplayer::CurrentErrorSink();
}

void Leaderboard::ShowList(LeaderBoardObjectManager* list, bool visible) {
  if (list) list->gameObject().SetActive(visible);
}

void Leaderboard::OnEnable() {
  OpenTopUsersPanel();
}

void Leaderboard::OpenTopUsersPanel() {
  LeaderBoardObjectManager* top = leaderboardObjectManager.get();
  LeaderBoardObjectManager* nearby = nearbyLeaderboardObjectManager.get();
  ShowList(top, true);
  ShowList(nearby, false);
  if (nearby) nearby->ResetToDefault();
  // Page 1 starts the list afresh, so a second opening does not add it again.
  if (top) top->ResetToDefault();
  RequestLeaderboard(1);
}

void Leaderboard::SelectTopUsersPanel() {
  // Without this check a tap on the open tab would drop the held entries and load page 1 again.
  if (Visible(leaderboardObjectManager.get())) return;
  OpenTopUsersPanel();
  PlayTab();
}

void Leaderboard::SelectNearbyUsersPanel() {
  LeaderBoardObjectManager* top = leaderboardObjectManager.get();
  LeaderBoardObjectManager* nearby = nearbyLeaderboardObjectManager.get();
  if (Visible(nearby)) return;
  ShowList(nearby, true);
  ShowList(top, false);
  // Only the top list is emptied here; the nearby list resets itself when its reply arrives.
  if (top) top->ResetToDefault();
  RequestNearbyLeaderboard();
  PlayTab();
}

// Also the return action of both error popups, so the lists are emptied after a failed load as
// well.
void Leaderboard::CloseLeaderBoard() {
  gameObject().SetActive(false);
  if (LeaderBoardObjectManager* top = leaderboardObjectManager.get()) top->ResetToDefault();
  if (LeaderBoardObjectManager* nearby = nearbyLeaderboardObjectManager.get())
    nearby->ResetToDefault();
}

// Passes no retry, unlike ShowFailure: the server did answer, and its code and message make up the
// text.
void Leaderboard::ShowMissingList(ResultCode code, const std::string& message) {
  RaiseError(Errors(), MissingModelText(code, message), ErrorType::Close, {},
             eng::BindAlive(this, &Leaderboard::CloseLeaderBoard));
}

void Leaderboard::ShowFailure(const std::string& text, HttpErrorCode error,
                              std::function<void()> retry) {
  RaiseError(Errors(), text, error, std::move(retry),
             eng::BindAlive(this, &Leaderboard::CloseLeaderBoard));
}

// The page number is bound into both callbacks, so the reply is stored under the page that was
// asked for and a retry asks for that same page.
void Leaderboard::RequestLeaderboard(int32_t page) {
  Fetch(topUsersApi + "?page=" + std::to_string(page), false,
        eng::BindAlive(this,
                       [page](Leaderboard* panel, const std::vector<TopUserModel>& entries) {
                         if (LeaderBoardObjectManager* top = panel->leaderboardObjectManager.get())
                           top->GetPlayersRankData(entries, page);
                       }),
        eng::BindAlive(this, &Leaderboard::RequestLeaderboard, page));
}

void Leaderboard::RequestNearbyLeaderboard() {
  Fetch(nearbyUsersApi, true,
        eng::BindAlive(this,
                       [](Leaderboard* panel, const std::vector<TopUserModel>& entries) {
                         if (LeaderBoardObjectManager* nearby =
                                 panel->nearbyLeaderboardObjectManager.get())
                           nearby->GetPlayersRankData(entries);
                       }),
        eng::BindAlive(this, &Leaderboard::RequestNearbyLeaderboard));
}

void Leaderboard::Fetch(std::string route, bool nearby, ListStep apply,
                        std::function<void()> retry) {
  // Stops the other tab's request too, so that its reply does not land in a list that has just
  // been emptied. This comes before the checks below, so the old request ends even when no new one
  // can start.
  StopTask(request_);
  RequestHandler* requests = RequestHandler::InstanceOrNull();
  // On this path neither apply nor retry is called and no popup appears; the log line is the only
  // sign.
  if (!requests || !isActiveAndEnabled()) {
    eng::Log::Error("No REST client for the leaderboard");
    return;
  }
  // The code comes before the list: kept for the text of a reply without one.
  auto code = std::make_shared<std::pair<ResultCode, std::string>>(ResultCode::Ok, "");
  // The code is shared because the callbacks run after Fetch has returned: one writes it and this
  // one reads it. If no code was reported, it stays Ok with an empty message.
  RequestHandler::ModelCallback<Entries> reply = eng::BindAlive(
      this, [code, nearby, apply = std::move(apply)](Leaderboard* panel, const Entries& list) {
        // Counted for each reply, so every page of the top list counts, and so does a reply
        // without a list; failures do not.
        if (auto* analytics = GameAnalyticsManager::InstanceOrNull())
          analytics->LeaderBoardChecked(nearby);
        if (!list) {
          panel->ShowMissingList(code->first, code->second);
          return;
        }
        apply(*list);
      });
  RequestHandler::FailCallback fail = eng::BindAlive(
      this,
      [retry = std::move(retry)](Leaderboard* panel, const std::string& text, HttpErrorCode error) {
        panel->ShowFailure(text, error, retry);
      });
  request_ = StartTask(
      requests->GetHttpRequest<Entries>(std::move(route), {}, std::move(reply), std::move(fail), {},
                                        [code](ResultCode c, const std::string& m) {
                                          *code = {c, m};
                                        }));
}

}  // namespace brimble
