#pragma once
#include "app/theme.h"
#include "engine/core/game_object.h"
#include "foundation/player/levelup_animation.h"
#include "foundation/ui/popups/popup_style.h"

namespace brimble {

// The level-up panel over `canvas`, hidden until a level-up reward waits: the new level, the
// coins, and the claim button.
LevelupAnimation* BuildLevelupPanel(eng::GameObject& canvas, const Theme& theme,
                                    const PopupStyle& style);

}  // namespace brimble
