#pragma once
#include <memory>

#include "account/search/match_making_player.h"
#include "account/search/start_ranked_game.h"
#include "account/search/team_matchmaking_page.h"
#include "engine/core/game_object.h"
#include "engine/render/circle_cut.h"
#include "engine/ui/button.h"
#include "engine/ui/geometry.h"
#include "foundation/ui/popups/popup_style.h"

// Lays out the search screens and their avatar reels in code.
namespace brimble {

// Avatars on each reel's strip.
constexpr int kReelAvatars = 8;

// A reel one avatar of `size` wide at `position`. Its avatars are round, cut at their size;
// reels of one screen share `cuts` (a reel without one gets its own).
MatchMakingPlayer* BuildReel(eng::GameObject& parent, const char* name, eng::ui::Vec2 position,
                             float size, const PopupStyle& style,
                             std::shared_ptr<eng::render::CircleCuts> cuts = nullptr);

struct RankedSearchParts {
  StartRankedGame* screen = nullptr;  // hidden until a search starts
  eng::ui::Button* cancelButton = nullptr;
};

// The ranked search screen with four reels in a row, the hint above and the cancel button.
RankedSearchParts BuildRankedSearchScreen(eng::GameObject& parent, const PopupStyle& style);

struct TeamSearchParts {
  TeamMatchmakingPage* page = nullptr;  // hidden until a search starts
  eng::ui::Button* cancelButton = nullptr;
};

// The 2v2 search page: my team above, the opponents below.
TeamSearchParts BuildTeamMatchmakingPage(eng::GameObject& parent, const PopupStyle& style);

}  // namespace brimble
