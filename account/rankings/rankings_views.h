#pragma once
#include <array>

#include "account/rankings/leaderboard.h"
#include "account/rankings/league.h"
#include "account/rankings/remaining_time_displayer.h"
#include "engine/core/game_object.h"
#include "foundation/ui/avatar/avatar_holder.h"
#include "foundation/ui/buttons/custom_button.h"
#include "foundation/ui/popups/popup_style.h"

// The leagues page and the leaderboard panel as the menu lays them out, in code: each is a
// hidden full-screen panel under the given parent, with its rows, tabs and lists wired.
namespace brimble {

struct LeaguePageParts {
  League* league = nullptr;  // on the page's root, hidden
  CustomButton* closeButton = nullptr;
  std::array<CustomButton*, 5> tabs{};  // by LeagueTab
};

struct LeaderboardParts {
  Leaderboard* leaderboard = nullptr;  // on the panel's root, hidden
  LeaderBoardObjectManager* top = nullptr;
  LeaderBoardObjectManager* nearby = nullptr;
  CustomButton* topTab = nullptr;
  CustomButton* nearbyTab = nullptr;
  CustomButton* closeButton = nullptr;
};

// The rows hold `profile` for their avatars' taps (none: a tap does nothing).
LeaguePageParts BuildLeaguePage(eng::GameObject& parent, const PopupStyle& style,
                                const AvatarHolder::OpenProfileAction& profile, int poolSize = 14);

// Each list has a pool of `poolSize` rows; the top list fetches up to `lastAvailablePage`.
LeaderboardParts BuildLeaderboardPanel(eng::GameObject& parent, const PopupStyle& style,
                                       const AvatarHolder::OpenProfileAction& profile, int poolSize,
                                       int lastAvailablePage);

// The four-field countdown of `tab`'s period in a box of `width` under `parent` at `y`.
RemainingTimeDisplayer* BuildRemainingTime(eng::GameObject& parent, const PopupStyle& style,
                                           LeagueTab tab, float y, float width);

}  // namespace brimble
