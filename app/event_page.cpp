/*
 * Builds the event page inside the menu's page object, then wires the returned parts to their
 * routes, the bottom bar, the search screen and the page to go home to. The look is filled first
 * because the page builder takes it as input.
 */
#include "app/event_page.h"

#include "app/runtime.h"

namespace brimble {

EventPageParts BuildEventMenuPage(const MenuPages& pages, const MenuScreens& screens,
                                  eng::GameObject& popups, const Theme& theme,
                                  const PopupStyle& style, AppRuntime& runtime) {
  const AppConfig& config = runtime.config();
  EventPageLook look;
  look.style = style;
  look.coinAccent = theme.gold;
  look.cardTextures = screens.cardTextures;
  look.dataManager = pages.data;
  EventPageParts parts = BuildEventPage(pages.pages[kEventPage]->gameObject(), popups, look);

  EventRequestHandler& controller = *parts.controller;
  // Each route is stored just as the config returns it, even when it is empty.
  controller.getEventApi = config.Route("EventRequestHandler", "getEventApi");
  controller.startSearchApi = config.Route("EventRequestHandler", "startSearchApi");
  controller.bottomBarBehaviour = pages.bar;
  controller.matchMakingPage = screens.ranked;
  controller.homePage = kTablesPage;
  parts.resetPanel->resetApi = config.Route("ConfirmLossResetPanel", "resetApi");
  parts.topUsers->topUsersApi = config.Route("EventTopUsers", "topUsersApi");

  GameDataManager& data = *pages.data;
  // The link runs both ways: the page got the data store through the look, and the store now gets
  // the page's gate panel and text.
  data.eventGatePanel = parts.gatePanel;
  data.eventGateText = parts.gateText;
  return parts;
}

}  // namespace brimble
