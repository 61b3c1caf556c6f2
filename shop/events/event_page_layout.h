#pragma once
#include <memory>

#include "account/tables/cards_info_displayer.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "foundation/player/game_data_manager.h"
#include "foundation/ui/buttons/custom_button.h"
#include "foundation/ui/popups/popup_style.h"
#include "match/engine/card_textures.h"
#include "shop/events/confirm_loss_reset_panel.h"
#include "shop/events/current_attempt_panel.h"
#include "shop/events/event_data_assigner.h"
#include "shop/events/event_help_button.h"
#include "shop/events/event_leaderboard.h"
#include "shop/events/event_remaining_time.h"
#include "shop/events/event_request_handler.h"
#include "shop/events/event_top_users.h"
#include "shop/events/last_event_data_assigner.h"

namespace brimble {

// What the event page draws with.
struct EventPageLook {
  PopupStyle style;
  eng::ui::Color coinAccent{0.98f, 0.78f, 0.2f, 1};
  eng::ui::Color gemAccent{0.35f, 0.85f, 0.95f, 1};
  std::shared_ptr<CardTextures> cardTextures;
  GameDataManager* dataManager = nullptr;  // the player's balances and own leaderboard row
};

// What BuildEventPage made, for the scene to wire to its neighbours (the bottom bar, the search
// screen, the player data store, the error popup, the server's routes).
struct EventPageParts {
  EventRequestHandler* controller = nullptr;
  EventDataAssigner* page = nullptr;
  CurrentAttemptPanel* attempt = nullptr;
  EventLeaderboard* leaderboard = nullptr;
  EventRemainingTime* progress = nullptr;
  ConfirmLossResetPanel* resetPanel = nullptr;
  LastEventDataAssigner* history = nullptr;
  EventHelpButton* help = nullptr;
  EventTopUsers* topUsers = nullptr;
  CardsInfoDisplayer* deckGrid = nullptr;
  CustomButton* startButton = nullptr;
  CustomButton* helpButton = nullptr;
  CustomButton* topUsersButton = nullptr;
  eng::GameObject* gatePanel = nullptr;  // over the page while the player's level is too low
  eng::ui::Text* gateText = nullptr;
};

// Lays the event page out in `page` (page 4 of the menu): the running event's body, the
// no-event panel and the level gate over them. Its popups (the history, the help, the top users,
// the loss reset and the deck grid) go under `popups`, above the menu's bars.
EventPageParts BuildEventPage(eng::GameObject& page, eng::GameObject& popups,
                              const EventPageLook& look);

}  // namespace brimble
