#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "account/search/match_making_player.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/ui/button.h"
#include "engine/ui/event.h"
#include "engine/ui/text.h"
#include "foundation/model/records.h"

namespace platform::device {
class Device;
}

namespace brimble {

// Logged when the page is built without two reels a side.
inline constexpr std::string_view kTeamPageMisconfigured =
    "Invalid operation: the team search page needs exactly two reels per side";

// The waiting screen of a 2v2 search: the local player and the teammate on one side, two
// opponents on the other, each an avatar reel. A teammate chosen among friends shows at once;
// otherwise that reel spins until the server forms the teams. When the match is reported, each
// found player's reel stops on the side of their seat (seats 0 and 2 against 1 and 3). The
// page never talks to the server: its owner starts it and handles its cancel.
class TeamMatchmakingPage : public eng::Component {
 public:
  static constexpr double kHintStepSeconds = 0.6;
  static constexpr double kHintCycleSeconds = 2.4;
  static constexpr double kVibrateAfterSeconds = 9;
  static constexpr double kReelStopGapSeconds = 0.2;

  std::vector<eng::Handle<MatchMakingPlayer>> myTeam;        // exactly 2: me, the teammate
  std::vector<eng::Handle<MatchMakingPlayer>> opponentTeam;  // exactly 2
  eng::Handle<eng::ui::Text> hint;
  std::vector<eng::Handle<eng::ui::Button>> backButtons;
  platform::device::Device* device = nullptr;

  double elapsedTime = 0;
  std::optional<int64_t> friendId;
  bool isStarted = false;
  eng::ui::Event<> CancelClicked;

  void BeginMatchMaking(int32_t myAvatar, std::optional<int32_t> friendAvatar,
                        std::optional<int64_t> friendId);
  // The found-players animation; the menu runs it.
  eng::Task MatchFound(std::vector<GameStartPlayerModel> players,
                       std::function<void()> onAnimationEnd);
  void StopSearching();

  // False when the scene gave either side other than two reels; such a page never starts.
  bool IsConfigured() const { return configured_; }
  bool IsVisible() const { return isActiveAndEnabled(); }

  void Awake() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

 private:
  eng::Task Hint();
  static eng::Task PlayStartAnimation(eng::Handle<TeamMatchmakingPage> self,
                                      std::vector<GameStartPlayerModel> players,
                                      std::function<void()> onAnimationEnd);

  bool configured_ = false;
};

}  // namespace brimble
