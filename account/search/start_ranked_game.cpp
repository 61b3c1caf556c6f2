/*
 * Runs the ranked search from the coin check to the moment the reels stop on the found players. A
 * request posts the search and resets the reels, but the screen is shown only once the server
 * answers Ok. Cancelling, or pausing the app, posts a stop route and hides the screen when that
 * succeeds. Handlers for replies are bound to the screen, and a failed request can be retried from
 * its error message. UsersFound then gives the players to the free reels and reports when the last
 * one has stopped.
 */
#include "account/search/start_ranked_game.h"

#include <algorithm>
#include <utility>

#include "account/tables/choose_table_page.h"
#include "account/tables/table.h"
#include "engine/core/bind_alive.h"
#include "engine/core/log.h"
#include "foundation/net/request_handler_calls.h"
#include "foundation/player/result_code_name.h"
#include "foundation/player/wealth_manager.h"
#include "foundation/startup/app_services.h"
#include "foundation/startup/singleton.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/ui/errors/error_displayer.h"
#include "foundation/ui/names.h"
#include "platform/device/device.h"

namespace brimble {
namespace {

const char* const kDots[] = {"", ".", "..", "..."};

}  // namespace

// An injected `errorHandler` takes precedence over the shared sink.
ErrorSink* StartRankedGame::Errors() const {
  return errorHandler ? errorHandler() : ErrorDisplayer::CurrentErrorSink();
}

// The start request is posted while this screen is still hidden, and Hide may switch it off with a
// request pending, so a starter outside the screen is preferred.
eng::Component& StartRankedGame::Runner() {
  if (ExternalCoroutineStarter* starter = ExternalCoroutineStarter::InstanceOrNull())
    return *starter;
  return *this;
}

bool StartRankedGame::IsVisible() const {
  return isActiveAndEnabled();
}

void StartRankedGame::Hide() {
  gameObject().SetActive(false);
}

void StartRankedGame::OnEnable() {
  // The count begins with the local player.
  searchingPlayerCount = 1;
  elapsedTime = 0;
  StartTask(Hint());
}

eng::Task StartRankedGame::Hint() {
  while (true) {
    for (const char* dots : kDots) {
      if (eng::ui::Text* label = hint.get()) {
        label->SetText("<color=green>" + std::to_string(searchingPlayerCount) + "</color> " +
                       std::string(Names::SearchingPlayersText()) + dots);
      }
      co_await eng::Seconds{kHintStepSeconds};
    }
    // Time is added after a full pass over the dots, so it grows in whole cycles. StopReels
    // compares it with the vibration threshold.
    elapsedTime += kHintCycleSeconds;
    if (!IsVisible()) co_return;
  }
}

bool StartRankedGame::HasEnoughCoins(int32_t entry) {
  // Without player data the balance counts as 0, so only a free table passes.
  const int32_t coins = gameDataManager ? gameDataManager->Coins() : 0;
  if (coins >= entry) return true;
  // The message comes from the first source available: the screen's own popup, the shared popup,
  // the wealth manager, then a plain error.
  NotEnoughCurrencyPopup* popup = notEnoughCurrencyPanel.get();
  if (!popup) {
    if (ErrorDisplayer* access = ErrorDisplayer::InstanceOrNull())
      popup = access->NotEnoughCurrency();
  }
  if (popup) {
    popup->ShowNotEnoughCurrency(
        ShopType::Coin, eng::BindAlive(tableSelectionPage.get(), &ChooseTablePage::ClosePanel));
  } else if (WealthManager* wealth = WealthManager::InstanceOrNull()) {
    // Its own popup, or the error popup where the scene has none.
    wealth->HasEnoughCoins(entry);
  } else {
    RaiseError(Errors(), Names::NotEnoughCoins(), ErrorType::Close);
  }
  return false;
}

void StartRankedGame::RequestRankedGameMatchMaking(const Table& table) {
  RequestRankedGameMatchMaking(table.Entry, table.TableType());
}

void StartRankedGame::RequestRankedGameMatchMaking(int32_t entry, GameTableType type) {
  if (!HasEnoughCoins(entry)) return;
  RequestHandler* requests = RequestHandler::InstanceOrNull();
  if (!requests) {
    eng::Log::Error("No REST client for the ranked search");
    return;
  }
  // Captured by value, because the reply arrives after this call has returned.
  const TableInfo table{entry, RankedTableType(type)};
  auto result = eng::BindAlive(
      this, [table](StartRankedGame* screen, ResultCode code, const std::string& message) {
        if (code == ResultCode::Ok) {
          screen->gameObject().SetActive(true);
          // Stored only on success, so a refused search leaves the saved table as it was.
          Prefs().SetTableInfo(table);
          return;
        }
        // The server answered but refused, so there is no retry here, only a message that hides
        // the screen.
        RaiseError(screen->Errors(), message, ErrorType::Close, {},
                   eng::BindAlive(screen, &StartRankedGame::Hide));
      });
  auto fail = eng::BindAlive(
      this, [entry, type](StartRankedGame* screen, const std::string& text, HttpErrorCode error) {
        RaiseError(screen->Errors(), text, error,
                   eng::BindAlive(screen,
                                  [entry, type](StartRankedGame* s) {
                                    // Runs the whole request again, including the coin check,
                                    // since the balance may have changed in the meantime.
                                    s->RequestRankedGameMatchMaking(entry, type);
                                  }),
                   eng::BindAlive(screen, &StartRankedGame::Hide));
      });
  Runner().StartTask(requests->PostHttpRequest(startRankedGameApi, RequestRankedGameModel{type},
                                               std::move(fail), {}, std::move(result)));
  SetOriginalState(GameType::Ranked);
  // Must follow SetOriginalState, which clears the searched table; in the other order it would be
  // lost.
  searchedTable_ = table;
}

void StartRankedGame::SetOriginalState(brimble::GameType gameType) {
  GameType = gameType;
  searchedTable_.reset();
  // An event search has no entry price, hence the empty first value.
  if (gameType == GameType::Event) searchedTable_ = TableInfo{std::nullopt, TableType::Event};
  // All reels are reset before the front one is stopped, because the reset clears `Found`.
  for (const auto& reel : playerList)
    if (reel) reel->ReturnToOriginalState();
  if (!playerList.empty() && playerList.front()) {
    int32_t avatar = 0;
    if (gameDataManager && gameDataManager->avatarHolder) {
      avatar = gameDataManager->avatarHolder->AvatarId;
    }
    // Puts the local player on the front reel at once. Its `Found` flag also keeps StopReels from
    // giving that reel to somebody else.
    playerList.front()->UserFound(avatar);
  }
}

void StartRankedGame::StopSearching() {
  // Any type other than Event uses the ranked route.
  Stop(GameType == GameType::Event ? stopEventSearchApi : stopRankedGameApi);
}

// The screen stays visible until the server confirms the stop. The route is passed by value, so a
// retry posts the same one even if `GameType` has changed since.
void StartRankedGame::Stop(std::string route) {
  RequestHandler* requests = RequestHandler::InstanceOrNull();
  if (!requests) {
    eng::Log::Error("No REST client for the search stop");
    return;
  }
  auto hide = eng::BindAlive(this, &StartRankedGame::Hide);
  auto result = eng::BindAlive(
      this, [hide](StartRankedGame* screen, ResultCode code, const std::string& message) {
        if (code == ResultCode::Ok) {
          // Cleared only on Ok; after another code the screen is hidden but the table is kept.
          screen->searchedTable_.reset();
          screen->Hide();
          return;
        }
        const std::string text = message + "\n Code:" + ResultCodeName(code);
        RaiseError(screen->Errors(), text, ErrorType::Close, {}, hide);
      });
  auto fail = eng::BindAlive(
      this, [hide, route](StartRankedGame* screen, const std::string& text, HttpErrorCode error) {
        RaiseError(screen->Errors(), text, error,
                   eng::BindAlive(screen, &StartRankedGame::Stop, route), hide);
      });
  Runner().StartTask(requests->PostHttpRequest(route, std::optional<int32_t>{}, std::move(fail), {},
                                               std::move(result)));
}

void StartRankedGame::OnApplicationPause(bool paused) {
  // Once StopReels has set `isStarted`, a pause no longer cancels, because the players have been
  // found.
  if (paused && IsVisible() && !isStarted) StopSearching();
}

void StartRankedGame::PlayerLeft(int index) {
  if (index < 0 || index >= static_cast<int>(playerList.size())) return;
  if (MatchMakingPlayer* reel = playerList[static_cast<size_t>(index)].get()) {
    // The reel spins again, and with `Found` cleared it is free for another player.
    reel->ReturnToOriginalState();
  }
}

eng::Task StartRankedGame::UsersFound(std::vector<GameStartPlayerModel> players,
                                      std::function<void()> onComplete) {
  // Passes a handle instead of `this`, so the task can check that the screen still exists when it
  // begins to run.
  return StopReels(eng::Handle<StartRankedGame>(this), std::move(players), std::move(onComplete));
}

// Players and callback are taken by value, so they live as long as the task. After the first wait
// the loop reads only these and its own locals, not the screen, and looks up each reel's handle
// again before use.
eng::Task StartRankedGame::StopReels(eng::Handle<StartRankedGame> self,
                                     std::vector<GameStartPlayerModel> players,
                                     std::function<void()> onComplete) {
  StartRankedGame* screen = self.get();
  if (!screen) co_return;
  screen->isStarted = true;
  if (screen->elapsedTime >= kVibrateAfterSeconds && screen->device) screen->device->Vibrate();
  // The search can no longer be cancelled from here, so its controls disappear.
  for (const auto& control : screen->backButtons)
    if (control) control->SetActive(false);

  const int64_t me = Prefs().GetPlayerId();
  auto local = std::find_if(players.begin(), players.end(),
                            [me](const GameStartPlayerModel& p) { return p.Id == me; });
  // The local player already has the front reel and must not take a second one.
  if (local != players.end()) players.erase(local);

  // Which reel each entry stops: the free ones in order; an entry without one is skipped.
  std::vector<eng::Handle<MatchMakingPlayer>> reels(players.size());
  // The player count, one past the last index, stands for "no reel stops".
  size_t lastStopped = players.size();
  {
    size_t next = 0;
    for (size_t i = 0; i < players.size(); ++i) {
      // Skips missing reels and those already taken. With four reels and the front one found,
      // three players get reels 1, 2 and 3, and `lastStopped` ends at 2; a fourth player would get
      // none.
      while (next < screen->playerList.size() &&
             (!screen->playerList[next] || screen->playerList[next]->Found)) {
        ++next;
      }
      if (next == screen->playerList.size()) break;
      reels[i] = screen->playerList[next++];
      lastStopped = i;
    }
  }
  // The last stop ends the animation; when nothing stops, it ends at once.
  if (lastStopped == players.size()) {
    // The caller is told even when there is nothing to animate, so it does not wait for a stop
    // that never comes.
    if (onComplete) onComplete();
    co_return;
  }
  for (size_t i = 0; i <= lastStopped; ++i) {
    MatchMakingPlayer* reel = reels[i].get();
    if (!reel) continue;
    reel->UserFound(players[i].DisplayName, players[i].Avatar);
    // Added after UserFound but still in time, as the tween that raises the event is started by a
    // later Update.
    if (i == lastStopped && onComplete) reel->OnAnimationComplete.AddListener(onComplete);
    // Spaces out the stops, so the reels come to rest one after another.
    co_await eng::Seconds{kReelStopGapSeconds};
  }
}

}  // namespace brimble
