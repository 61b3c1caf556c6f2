#pragma once
#include "account/prompts/accept_rules.h"
#include "account/prompts/news.h"
#include "account/prompts/notification_request_handler.h"
#include "account/prompts/rate.h"
#include "account/prompts/toggle_voice.h"
#include "engine/core/game_object.h"
#include "foundation/ui/buttons/custom_button.h"
#include "foundation/ui/popups/popup_style.h"

// The news panel and the menu's prompts as the menu lays them out, in code: each is made
// hidden under the given parent, which it covers, with its references wired.
namespace brimble {

struct NewsParts {
  News* news = nullptr;  // on the panel's root
  CustomButton* closeButton = nullptr;
};
NewsParts BuildNewsPanel(eng::GameObject& parent, const PopupStyle& style);
// One inbox row under `parent`, as the news panel's template makes them.
NewsTab* BuildNewsTab(eng::GameObject& parent, const PopupStyle& style);

struct RateParts {
  Rate* rate = nullptr;  // on the popup's root
  std::array<CustomButton*, 5> stars{};
  CustomButton* submit = nullptr;
  CustomButton* sendReason = nullptr;
  CustomButton* close = nullptr;
};
RateParts BuildRatePopup(eng::GameObject& parent, const PopupStyle& style);

struct TermsParts {
  AcceptRules* rules = nullptr;  // on the popup's root
  CustomButton* accept = nullptr;
};
TermsParts BuildTermsPopup(eng::GameObject& parent, const PopupStyle& style);

// The voice-chat switch and the daily-reward reminder, which asks through `notifications`,
// added at the bottom of the settings box `box`, which grows to hold them.
struct PromptSettingsParts {
  ToggleVoice* voice = nullptr;  // on the switch's row
  CustomButton* reminder = nullptr;
};
PromptSettingsParts AddPromptSettings(eng::GameObject& box, const PopupStyle& style,
                                      NotificationRequestHandler& notifications);

}  // namespace brimble
