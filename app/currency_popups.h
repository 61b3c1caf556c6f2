#pragma once
#include <string_view>

#include "app/theme.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "foundation/player/gem_buy_reminder.h"
#include "foundation/ui/popups/popup_button.h"
#include "foundation/ui/popups/popup_style.h"

namespace brimble {

// The look the currency popups share: a hidden modal popup over `parent` with the currency's
// round mark, a message, a button that leads to the shop and a close button.
struct CurrencyPopupLayout {
  eng::GameObject* root = nullptr;
  eng::ui::Text* message = nullptr;
  PopupButton* goToShop = nullptr;
  eng::ui::Text* buttonText = nullptr;
};
CurrencyPopupLayout LayOutCurrencyPopup(eng::GameObject& parent, const char* name,
                                        eng::ui::Color mark, std::string_view message,
                                        std::string_view button, const Theme& theme,
                                        const PopupStyle& style);

// The gem-buy reminder over `parent`, hidden: after a gem check failed in a match, the menu
// shows it; its button leads to the shop's gem section.
GemBuyReminder* BuildGemBuyReminder(eng::GameObject& parent, const Theme& theme,
                                    const PopupStyle& style);

}  // namespace brimble
