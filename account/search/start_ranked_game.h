#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "account/search/match_making_player.h"
#include "account/tables/table_model.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/ui/text.h"
#include "foundation/model/game_enums.h"
#include "foundation/model/records.h"
#include "foundation/net/result_codes.h"
#include "foundation/player/game_data_manager.h"
#include "foundation/ui/error_sink.h"
#include "foundation/ui/errors/not_enough_currency_popup.h"
#include "platform/json/fields.h"

namespace platform::device {
class Device;
}

namespace brimble {

class ChooseTablePage;
class Table;

// Body of the ranked search start.
struct RequestRankedGameModel {
  brimble::GameTableType GameTableType = GameTableType::beginner;
};
BRIMBLE_JSON(RequestRankedGameModel, GameTableType)

// The screen shown while the server looks for opponents, for a ranked table and for an event:
// the fee check and the search request, a dotted hint with the number of players searching,
// four avatar reels (the local player fixed in the first), the stop by the player or at pause,
// and, once the server reports the match, one reel stopping on each found player.
class StartRankedGame : public eng::Component {
 public:
  static constexpr double kHintStepSeconds = 0.6;
  static constexpr double kHintCycleSeconds = 2.4;
  static constexpr double kVibrateAfterSeconds = 9;
  static constexpr double kReelStopGapSeconds = 0.2;

  std::string startRankedGameApi = "RankedGames/StartSearching";
  std::string stopRankedGameApi = "RankedGames/StopSearching";
  std::string stopEventSearchApi = "Events/StopSearching";
  // The scene's error popup; unset: the error access point's.
  std::function<ErrorSink*()> errorHandler;
  std::vector<eng::Handle<MatchMakingPlayer>> playerList;
  eng::Handle<GameDataManager> gameDataManager;
  std::vector<eng::Handle<eng::GameObject>> backButtons;
  // Unset: the error access point's.
  eng::Handle<NotEnoughCurrencyPopup> notEnoughCurrencyPanel;
  eng::Handle<ChooseTablePage> tableSelectionPage;
  eng::Handle<eng::ui::Text> hint;
  platform::device::Device* device = nullptr;  // vibrates when a long search ends

  int32_t searchingPlayerCount = 1;
  double elapsedTime = 0;  // seconds, in whole hint cycles
  bool isStarted = false;
  brimble::GameType GameType = GameType::Ranked;

  // Starts a ranked search at a table of the carousel (or again, from the try-again).
  void RequestRankedGameMatchMaking(const Table& table);
  void RequestRankedGameMatchMaking(int32_t entry, GameTableType type);
  void SetOriginalState(brimble::GameType gameType);
  void StopSearching();
  // The found-players animation; the menu runs it. `onComplete` runs once the last found
  // player's reel has stopped.
  eng::Task UsersFound(std::vector<GameStartPlayerModel> players, std::function<void()> onComplete);
  void ShowSearchingCount(int32_t count) { searchingPlayerCount = count; }
  void PlayerLeft(int index);

  // The table of the search under way, kept from the moment it was asked for: the match the
  // server reports belongs to it, so its fee is the one to deduct. Event searches have no fee.
  const std::optional<TableInfo>& SearchedTable() const { return searchedTable_; }

  bool IsVisible() const;

  void OnEnable() override;
  void OnApplicationPause(bool paused) override;

 private:
  bool HasEnoughCoins(int32_t entry);
  void Hide();
  void Stop(std::string route);
  ErrorSink* Errors() const;
  eng::Component& Runner();
  eng::Task Hint();
  static eng::Task StopReels(eng::Handle<StartRankedGame> self,
                             std::vector<GameStartPlayerModel> players,
                             std::function<void()> onComplete);

  std::optional<TableInfo> searchedTable_;
};

}  // namespace brimble
