#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/menu/main_hub_signalr.h"
#include "account/search/start_ranked_game.h"
#include "account/search/team_matchmaking_page.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/ui/event.h"
#include "foundation/model/game_enums.h"
#include "foundation/model/records.h"
#include "foundation/startup/scene_loader.h"

namespace brimble {

struct ApiData;
class ErrorHandler;

// The group manager's side of the hub's membership messages; an unset action drops the message.
struct GroupMembershipLinks {
  std::function<void()> JoinRequestAccepted;
  std::function<void()> KickedFromGroup;
};

// The main menu's manager in scene 0. It owns the lobby hub client for the life of the scene
// and turns its messages into menu actions: searches the server ends, the searching-player
// count, the start of a match (seats and type stored, the entry fee deducted, the found-players
// reel, then the match scene), group membership changes, and bot games.
class MainMenuManager : public eng::Component, public SceneHubOwner {
 public:
  eng::Handle<StartRankedGame> RankedGameSearching;
  eng::Handle<brimble::TeamMatchmakingPage> TeamMatchmakingPage;
  const ApiData* apiData = nullptr;
  eng::Handle<ErrorHandler> errorHandler;  // unset: the error access point's popup
  GroupMembershipLinks groupManager;
  std::string startBotGameApi = "Games/StartBotGame";
  // The match-entry animation, whose end loads the match; unset: the match loads at once.
  std::function<void()> enterMatch;
  // Raised with each new hub client before it connects, for the screens that bind its messages
  // (the friends page).
  eng::ui::Event<MainHubSignalR&> HubCreated;

  // Connects the main hub with the stored access token; `onStart` runs on the main thread once
  // it is connected. A failed connection shows the connect error with restart; a connection
  // that closes later shows the disconnect error above every other.
  void StartSignalR(std::function<void()> onStart);
  // Closes the hub client when there is one, then runs `callBack`.
  void DisposeSignalR(std::function<void()> callBack) override;

  // The server found the match: stores the seats and the game type, deducts the entry fee of
  // the table it was found for, plays the found-players reel on the search screen on show and
  // loads the match scene. With neither search screen on show the match scene loads at once.
  void StartGame(GameType gameType, std::vector<GameStartPlayerModel> players);
  // The server ended the search: both search screens close and the player is told.
  void SearchStopped();
  void UpdateRankedGameSearchingPlayersCount(int32_t count);
  void JoinedGroup();
  void KickedFromGroup();
  // Asks the server for a match against bots; on Ok the match scene loads at once.
  void StartBotGame();
  void QuitApp();

  MainHubSignalR* mainHub() const { return signalRClient_.get(); }

  void Start() override;
  void OnApplicationQuit() override;

 private:
  void EnterMatch();
  ErrorHandler* Errors() const;
  eng::Component& Runner();
  // The table whose fee the match costs: the ranked screen's searched table for a ranked or
  // event match, else the stored choice (team searches store theirs).
  std::optional<TableInfo> MatchTable(GameType gameType) const;
  static eng::Task StartGameAnimation(eng::Handle<MainMenuManager> self,
                                      std::vector<GameStartPlayerModel> players);
  void OnBotGameResult(ResultCode code, const std::string& message);
  void OnBotGameFailed(const std::string& text, HttpErrorCode error);

  std::unique_ptr<MainHubSignalR> signalRClient_;
};

}  // namespace brimble
