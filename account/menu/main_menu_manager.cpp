/*
 * Owns the hub client and turns its messages, and the reply to a bot game request, into menu
 * actions and scene changes. A match begins in one of two ways: the hub calls StartGame, which
 * stores the match data, starts the found-players reel and charges the fee, or StartBotGame posts
 * a request that OnBotGameResult answers. While the manager lives, each way enters the match
 * through EnterMatch. The match scene gets its table through the player prefs, and longer work
 * runs on the component that Runner picks.
 */
#include "account/menu/main_menu_manager.h"

#include <utility>

#include "engine/core/bind_alive.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "foundation/net/api_data.h"
#include "foundation/net/request_handler_calls.h"
#include "foundation/player/result_code_name.h"
#include "foundation/player/wealth_manager.h"
#include "foundation/services/analytics/analytics_names.h"
#include "foundation/services/analytics/game_analytics_manager.h"
#include "foundation/services/audio/audio_clip_manager.h"
#include "foundation/startup/app_services.h"
#include "foundation/startup/singleton.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/ui/errors/error_displayer.h"
#include "foundation/ui/errors/error_handler.h"
#include "foundation/ui/names.h"
#include "platform/json/json.h"

namespace brimble {

// Prefers the handler set on this component, then the displayer's. The result is null when neither
// exists, so a caller that uses it directly has to test it.
ErrorHandler* MainMenuManager::Errors() const {
  if (ErrorHandler* handler = errorHandler.get()) return handler;
  ErrorDisplayer* displayer = ErrorDisplayer::InstanceOrNull();
  return displayer ? displayer->ErrorHandler() : nullptr;
}

// Hiding a component stops its tasks, so work that should outlast the menu object runs on the
// external starter. Without one it runs here and shares the menu's life.
eng::Component& MainMenuManager::Runner() {
  if (ExternalCoroutineStarter* starter = ExternalCoroutineStarter::InstanceOrNull())
    return *starter;
  return *this;
}

void MainMenuManager::Start() {
  if (AudioClipManager* audio = AudioClipManager::Instance()) audio->StopAllAudios();
}

void MainMenuManager::StartSignalR(std::function<void()> onStart) {
  // Without ApiData there is no hub address, so nothing is created and `onStart` never runs.
  if (!apiData) {
    eng::Log::Error("MainMenuManager has no ApiData");
    return;
  }
  // The client keeps these callbacks, so they are bound to the manager's life instead of holding a
  // bare pointer to it.
  auto closed = eng::BindAlive(this, [](MainMenuManager* self) {
    if (ErrorHandler* errors = self->Errors())
      errors->ShowErrorMessageWithPriority(Names::SignalDisconnectedError());
  });
  auto count = eng::BindAlive(this, &MainMenuManager::UpdateRankedGameSearchingPlayersCount);
  auto started = eng::BindAlive(this, &MainMenuManager::StartGame);
  auto stopped = eng::BindAlive(this, &MainMenuManager::SearchStopped);
  auto joined = eng::BindAlive(this, &MainMenuManager::JoinedGroup);
  auto kicked = eng::BindAlive(this, &MainMenuManager::KickedFromGroup);
  // A second call destroys the previous client at this assignment, so a pointer taken earlier from
  // mainHub() must not be kept across it.
  signalRClient_ = std::make_unique<MainHubSignalR>(
      apiData->SignalRMainHubUrl(), Prefs().GetAccessToken(), std::move(closed), std::move(count),
      std::move(started), std::move(stopped), std::move(joined), std::move(kicked));
  HubCreated.Invoke(*signalRClient_);
  // The start and failure callbacks are set before the connecting task starts, so even an
  // immediate outcome finds them in place.
  signalRClient_->OnConnectionStarted = std::move(onStart);
  signalRClient_->ConnectionFailed = eng::BindAlive(this, [](MainMenuManager* self) {
    RaiseError(self->Errors(), Names::SignalConnectError(), ErrorType::Restart);
  });
  Runner().StartTask(signalRClient_->StartConnectionAsync());
}

void MainMenuManager::DisposeSignalR(std::function<void()> callBack) {
  // The client is disposed but not released, so mainHub() still returns it afterwards. With no
  // client, `callBack` runs before this method returns.
  if (signalRClient_) {
    signalRClient_->Dispose(std::move(callBack));
  } else if (callBack) {
    callBack();
  }
}

void MainMenuManager::UpdateRankedGameSearchingPlayersCount(int32_t count) {
  if (StartRankedGame* screen = RankedGameSearching.get()) screen->ShowSearchingCount(count);
}

void MainMenuManager::SearchStopped() {
  if (StartRankedGame* screen = RankedGameSearching.get()) screen->gameObject().SetActive(false);
  // The type needs its namespace here because the member of the same name hides it inside the
  // class.
  if (brimble::TeamMatchmakingPage* page = TeamMatchmakingPage.get())
    page->gameObject().SetActive(false);
  RaiseError(Errors(), Names::CantSearchRightNow(), ErrorType::Close);
}

std::optional<TableInfo> MainMenuManager::MatchTable(GameType gameType) const {
  if (gameType == GameType::Ranked || gameType == GameType::Event) {
    // The stored choice is written only when the search's own reply arrives, which may come
    // after the match start or belong to an earlier search.
    if (const StartRankedGame* screen = RankedGameSearching.get()) {
      // A screen that holds no searched table falls through to the stored choice, as does a match
      // of any other type.
      if (screen->SearchedTable()) return screen->SearchedTable();
    }
  }
  return Prefs().GetTableInfo();
}

void MainMenuManager::StartGame(GameType gameType, std::vector<GameStartPlayerModel> players) {
  eng::Log::Info(platform::json::ToJson(players));
  PlayerPrefsManager& prefs = Prefs();
  prefs.StoreInitialMatchData(players);
  prefs.SetGameType(gameType);
  // `players` is moved away here, so the log line and the stored seats have to come before it.
  Runner().StartTask(StartGameAnimation(eng::Handle<MainMenuManager>(this), std::move(players)));

  const std::optional<TableInfo> table = MatchTable(gameType);
  if (!table) return;
  // The match scene reads the table it is played at from here.
  prefs.SetTableInfo(*table);
  // A table without a cost is still stored for the match scene, but no coins are taken and no
  // spending is reported. With a cost of 500, both the wealth manager and the analytics get 500.
  if (!table->Cost) return;
  const int32_t cost = *table->Cost;
  if (WealthManager* wealth = WealthManager::InstanceOrNull()) wealth->DecreaseCoins(cost);
  if (GameAnalyticsManager* analytics = GameAnalyticsManager::InstanceOrNull()) {
    analytics->Sink(AssetType::Coin, cost, GameAnalyticsManager::SinkType::MatchStart,
                    EnumName(table->Type) + " match started");
  }
}

eng::Task MainMenuManager::StartGameAnimation(eng::Handle<MainMenuManager> self,
                                              std::vector<GameStartPlayerModel> players) {
  MainMenuManager* menu = self.get();
  if (!menu) co_return;
  // Holds a handle because the reel takes time and the manager may be gone when it ends. In that
  // case scene 1 is loaded directly, without the entry animation.
  auto loadMatch = [self] {
    if (MainMenuManager* m = self.get()) {
      m->EnterMatch();
    } else {
      ChangeScene(1);
    }
  };
  StartRankedGame* ranked = menu->RankedGameSearching.get();
  brimble::TeamMatchmakingPage* team = menu->TeamMatchmakingPage.get();
  // The ranked screen is asked first, so it plays the reel if both are visible. The raw pointers
  // above are not used after a wait, when they might no longer be valid.
  if (ranked && ranked->IsVisible()) {
    co_await ranked->UsersFound(std::move(players), loadMatch);
  } else if (team && team->IsVisible()) {
    co_await team->MatchFound(std::move(players), loadMatch);
  } else {
    // A match the server started is played even when no search screen is on show.
    eng::Log::Warning("The match started with no search screen on show");
    loadMatch();
  }
}

void MainMenuManager::JoinedGroup() {
  // The action is copied before the call, so it may clear or replace its own link while it runs.
  if (auto accepted = groupManager.JoinRequestAccepted) accepted();
}

void MainMenuManager::KickedFromGroup() {
  if (auto kicked = groupManager.KickedFromGroup) kicked();
}

void MainMenuManager::StartBotGame() {
  RequestHandler* requests = RequestHandler::InstanceOrNull();
  if (!requests) {
    eng::Log::Error("No REST client for the bot game");
    return;
  }
  auto result = eng::BindAlive(this, &MainMenuManager::OnBotGameResult);
  auto fail = eng::BindAlive(this, &MainMenuManager::OnBotGameFailed);
  Runner().StartTask(requests->PostHttpRequest(startBotGameApi, std::optional<int32_t>{},
                                               std::move(fail), {}, std::move(result)));
}

void MainMenuManager::OnBotGameResult(ResultCode code, const std::string& message) {
  // A reply other than Ok joins the path of a failed request, so a refusal by the server is
  // reported in the same way.
  if (code != ResultCode::Ok) {
    OnBotGameFailed(message + ResultCodeName(code), HttpErrorCode::UnknownError);
    return;
  }
  if (GameAnalyticsManager* analytics = GameAnalyticsManager::InstanceOrNull())
    analytics->StartedBotGame();
  // Replaces the table left from an earlier search with a bot table that has no cost. This has to
  // precede EnterMatch, which may load the scene at once.
  Prefs().SetTableInfo(TableInfo{std::nullopt, TableType::Bot});
  EnterMatch();
}

void MainMenuManager::EnterMatch() {
  if (enterMatch) {
    enterMatch();
  } else {
    ChangeScene(1);
  }
}

void MainMenuManager::OnBotGameFailed(const std::string& text, HttpErrorCode error) {
  ErrorHandler* errors = Errors();
  if (!errors) {
    eng::Log::Error(text);
    return;
  }
  // StartBotGame goes along as a callback that sends a fresh request; nothing of the failed
  // attempt is kept for it.
  errors->ShowErrorMessage(text, error, eng::BindAlive(this, &MainMenuManager::StartBotGame), {});
}

void MainMenuManager::OnApplicationQuit() {
  // No callback is passed, since nothing here waits for the close.
  if (signalRClient_) signalRClient_->Dispose();
}

void MainMenuManager::QuitApp() {
  engine().Quit();
}

}  // namespace brimble
