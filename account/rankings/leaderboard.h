#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "account/rankings/leader_board_object_manager.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "foundation/ui/error_sink.h"

namespace brimble {

// The leaderboard panel: the overall ranking in two tabs, the top players page by page as the
// player scrolls down, and the players around the player's own rank in one reply. Each time it
// is shown it opens the top tab at page 1.
class Leaderboard : public eng::Component {
 public:
  std::string topUsersApi = "Leaderboards/GetTopUsers";
  std::string nearbyUsersApi = "Leaderboards/GetNearbyUsers";
  // The scene's error popup; unset: the error access point's.
  std::function<ErrorSink*()> errorHandler;
  eng::Handle<LeaderBoardObjectManager> leaderboardObjectManager;
  eng::Handle<LeaderBoardObjectManager> nearbyLeaderboardObjectManager;

  // Shows the top list from page 1 (held entries are dropped first) and hides the nearby list.
  void OpenTopUsersPanel();
  // The tab buttons; a tap on the tab already shown does nothing.
  void SelectTopUsersPanel();
  void SelectNearbyUsersPanel();
  void CloseLeaderBoard();
  void RequestLeaderboard(int32_t page);
  void RequestNearbyLeaderboard();

  void OnEnable() override;

 private:
  using ListStep = std::function<void(const std::vector<TopUserModel>& entries)>;

  // GETs `route` as a task of the panel (stopping the one running) and hands the list on.
  void Fetch(std::string route, bool nearby, ListStep apply, std::function<void()> retry);
  ErrorSink* Errors() const;
  // A reply that came without its list: the error, whose return button closes the panel.
  void ShowMissingList(ResultCode code, const std::string& message);
  void ShowFailure(const std::string& text, HttpErrorCode error, std::function<void()> retry);
  static void ShowList(LeaderBoardObjectManager* list, bool visible);

  eng::TaskHandle request_;
};

}  // namespace brimble
