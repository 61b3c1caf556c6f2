#pragma once
#include "app/theme.h"
#include "engine/core/game_object.h"
#include "foundation/player/game_data_manager.h"
#include "foundation/ui/popups/popup_style.h"

namespace brimble {

// The menu's top bar along the top of `canvas`: the player's avatar, name and level, and the
// coin and gem balances, with the player data store that writes them.
GameDataManager* BuildTopBar(eng::GameObject& canvas, const Theme& theme, const PopupStyle& style);

// The coin and gem icons that fly into the top bar's counters when a reward is added, under
// `layer`, which lies above the screens they fly from.
void BuildFlyIns(eng::GameObject& layer, GameDataManager& data, const Theme& theme);

}  // namespace brimble
