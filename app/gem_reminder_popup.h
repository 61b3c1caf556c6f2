#pragma once
#include "app/theme.h"
#include "engine/core/game_object.h"
#include "foundation/player/gem_buy_reminder.h"
#include "foundation/ui/popups/popup_style.h"

namespace brimble {

// The gem-buy reminder over `parent`, hidden: after a gem check failed in a match, the menu
// shows it; its button leads to the shop's gem section.
GemBuyReminder* BuildGemBuyReminder(eng::GameObject& parent, const Theme& theme,
                                    const PopupStyle& style);

}  // namespace brimble
