#pragma once
#include <functional>
#include <string>

#include "account/prompts/prompts_views.h"
#include "account/rankings/rankings_views.h"
#include "app/settings_popup.h"
#include "app/theme.h"
#include "engine/core/game_object.h"
#include "foundation/player/game_data_manager.h"
#include "foundation/ui/buttons/link_button.h"
#include "foundation/ui/popups/confirmation_popup.h"
#include "foundation/ui/popups/popup_style.h"

namespace brimble {

class AppRuntime;

// What the tables page's shortcuts open, and the prompts the player data store shows.
struct MenuShortcuts {
  LeaguePageParts league;
  LeaderboardParts leaderboard;
  NewsParts news;
  PromptSettingsParts settings;     // in the menu's settings popup
  LinkButton* newsLinks = nullptr;  // opens the news rows' links
  RateParts rate;
  TermsParts terms;
  NotificationRequestHandler* notifications = nullptr;
  ConfirmationPopup* question = nullptr;              // the notification prompt's
  RemainingTimeDisplayer* weeklyCountdown = nullptr;  // on the league shortcut
};

// The row of shortcuts on the tables page (`page`): the leagues (with the weekly league's
// countdown), the leaderboard and the news (with its badge); the panels they open under
// `layer`, and there too the rating prompt and the terms popup, wired to the player data store
// `data` and to the server in use. The voice-chat switch and the reminder join `settings`.
MenuShortcuts BuildMenuShortcuts(eng::GameObject& page, eng::GameObject& layer, const Theme& theme,
                                 const PopupStyle& style, AppRuntime& runtime,
                                 GameDataManager& data, const SettingsParts& settings);

}  // namespace brimble
