#pragma once
#include <memory>
#include "account/search/start_ranked_game.h"
#include "account/search/team_matchmaking_page.h"
#include "account/tables/cards_info_displayer.h"
#include "account/tables/choose_table_page.h"
#include "account/tables/solo_game_controller.h"

#include "engine/core/handle.h"
#include "foundation/player/not_enough_currency.h"
#include "foundation/ui/buttons/custom_button.h"
#include "match/engine/card_textures.h"

namespace brimble {

class MainMenuManager;

// The screens of scene 0 that lead into a match, as the main menu's manager reaches them.
struct MenuScreens {
  eng::Handle<StartRankedGame> ranked;         // the ranked (and event) search screen
  eng::Handle<TeamMatchmakingPage> team;       // the 2v2 search screen
  eng::Handle<SoloGameController> solo;        // the ranked start button's controller
  eng::Handle<ChooseTablePage> tables;         // the table carousel
  eng::Handle<NotEnoughCurrency> notEnough;    // the not-enough-currency popup
  eng::Handle<CustomButton> rankedStart;       // the ranked start button on the tables page
  std::shared_ptr<CardTextures> cardTextures;  // the menu's card art
  eng::Handle<CardsInfoDisplayer> deckGrid;    // a table's deck, whose cards open the guide
};

// Hands the search screens to the main menu's manager.
void ConnectMenuScreens(MainMenuManager& manager, const MenuScreens& screens);

}  // namespace brimble
