/*
 * Builds the whole start scene under one canvas and ties its screens together. Objects put on the
 * canvas later are drawn above earlier ones, so the order of the calls in BuildStartScene is also
 * the stacking order, from the menu at the bottom to the error popup on top. Some screens need
 * parts that are built after them, so their links are set once both ends exist. Callbacks between
 * screens hold handles and look the target up at each call. The start-up chain is wired last.
 */
#include "app/start_scene.h"

#include <string>

#include "account/login/login.h"
#include "account/login/login_view.h"
#include "account/menu/main_menu_manager.h"
#include "account/profile/change_name.h"
#include "account/prompts/rate.h"
#include "app/account_screen.h"
#include "app/app_version.h"
#include "app/card_guide_screen.h"
#include "app/currency_popups.h"
#include "app/event_page.h"
#include "app/groups_page.h"
#include "app/levelup_panel.h"
#include "app/match_entry.h"
#include "app/menu_friends_page.h"
#include "app/menu_pages.h"
#include "app/menu_shortcuts.h"
#include "app/menu_tables_page.h"
#include "app/menu_team_match.h"
#include "app/profile_screens.h"
#include "app/runtime.h"
#include "app/settings_popup.h"
#include "app/shop_page.h"
#include "app/start_screen.h"
#include "app/start_up_wiring.h"
#include "app/top_bar.h"
#include "app/weekly_page.h"
#include "engine/ui/ui_tree.h"
#include "foundation/player/game_data_manager.h"
#include "foundation/services/assets/addressable_manager.h"
#include "foundation/ui/errors/error_views.h"
#include "foundation/ui/names.h"
#include "foundation/ui/popups/popup_parts.h"
#include "social/friends/friends_controller.h"
#include "social/groups/group_manager.h"

namespace brimble {
namespace {

using eng::GameObject;

template <class T>
T* HiddenPanel(GameObject& parent, const char* name) {
  GameObject* panel = popup_parts::Filler(parent, name);
  panel->SetActive(false);
  return panel->AddComponent<T>();
}

void WireMenuLinks(GameDataManager& data, ChangeName& rename, Rate& rate, GroupManager& groups,
                   FriendsController& friends, ErrorHandler& errors) {
  MenuLinks& links = data.links;
  // The links are stored in the data manager and may be called after their target is gone. A
  // handle then gives null, where a captured reference would dangle.
  eng::Handle<ChangeName> renameHandle(&rename);
  links.openNameChangePanel = [renameHandle](bool firstTime) {
    if (ChangeName* r = renameHandle.get()) r->OpenNameChangePanel(firstTime);
  };
  eng::Handle<Rate> rateHandle(&rate);
  links.openRatingPanel = [rateHandle] {
    if (Rate* r = rateHandle.get()) r->OpenRatingPanel();
  };
  eng::Handle<GroupManager> groupsHandle(&groups);
  links.initializeGroups = [groupsHandle](bool hasGroup, std::function<void()> onComplete) {
    if (GroupManager* g = groupsHandle.get()) {
      g->Initialize(hasGroup, std::move(onComplete));
    } else if (onComplete) {
      // Without a group manager the completion still runs, so a caller waiting for the groups is
      // not left hanging.
      onComplete();
    }
  };
  eng::Handle<FriendsController> friendsHandle(&friends);
  links.initializeFriends = [friendsHandle](const GameDataResponseModel& gameData) {
    if (FriendsController* f = friendsHandle.get()) f->Initialize(gameData);
  };
  eng::Handle<ErrorHandler> errorsHandle(&errors);
  // Gives null once the error handler is gone, so whoever asks for the sink has to check it.
  links.errorSink = [errorsHandle]() -> ErrorSink* { return errorsHandle.get(); };
}

// Entering a match plays the entry animation, whose end loads the match; the remote pictures
// go along.
void ConnectMatchEntry(MainMenuManager& menu, SceneLoadingManager& entry) {
  // Without an AddressableManager, remoteAssets keeps the value it had.
  if (AddressableManager* assets = AddressableManager::InstanceOrNull())
    entry.remoteAssets = &assets->gameObject();
  eng::Handle<SceneLoadingManager> handle(&entry);
  menu.enterMatch = [handle] {
    if (SceneLoadingManager* e = handle.get()) {
      e->LoadSceneWithAnimation();
    } else {
      // With the entry component gone, scene 1 is loaded at once, without the animation.
      ChangeScene(1);
    }
  };
}

// Wraps the start of a bot game in a function, so the card guide can offer it without knowing the
// menu manager. It does nothing once the manager is gone.
std::function<void()> BotGameAction(MainMenuManager& menu) {
  eng::Handle<MainMenuManager> handle(&menu);
  return [handle] {
    if (MainMenuManager* m = handle.get()) m->StartBotGame();
  };
}

// A card of a table's deck opens the guide page at that card.
void WireCardGuide(const CardGuideScreen& guide, const MenuScreens& screens) {
  eng::Handle<CardGuidePanel> page(guide.page);
  // Without a deck grid nothing is wired and the guide page is simply not reachable from a deck
  // card.
  if (CardsInfoDisplayer* deck = screens.deckGrid.get()) {
    deck->cardGuidePanel = [page](CardType type) {
      if (CardGuidePanel* p = page.get()) p->ShowCardInfo(type);
    };
  }
}

}  // namespace

void BuildStartScene(GameObject& canvas, const Theme& theme, const PopupStyle& style,
                     AppRuntime& runtime) {
  const AppConfig& config = runtime.config();
  GameObject* menu = popup_parts::Filler(canvas, "Menu");
  MenuPages pages = BuildMenuPages(*menu, theme, style);
  // This component sits on the top bar's object, which is why data->gameObject() is passed as the
  // bar further down.
  GameDataManager* data = pages.data;
  data->gameDataApi = config.Route("GameDataManager", "gameDataApi");
  data->SetNotificationTokenApi = config.Route("GameDataManager", "SetNotificationTokenApi");

  GameObject* features = eng::ui::CreateUiObject(*menu, "Features");
  auto* mainMenu = features->AddComponent<MainMenuManager>();
  mainMenu->apiData = &runtime.apiData();
  // The screens that lead into a match sit above the menu and its bars.
  GameObject* screens = popup_parts::Filler(canvas, "MenuScreens");
  FriendsController* friends =
      BuildMenuFriendsPage(pages.pages[kFriendsPage]->gameObject(), *screens, style, *pages.bar,
                           pages.friendsBadge, *mainMenu, runtime.device());
  // Comes before the team match, the card guide and the event page, which all take parts from
  // menuScreens; the guide uses its card textures, for example.
  MenuScreens menuScreens = BuildTablesPage(pages.pages[kTablesPage]->gameObject(), *screens,
                                            canvas, theme, style, runtime, *data, *pages.bar);
  ConnectMenuScreens(*mainMenu, menuScreens);
  BuildMenuTeamMatch(pages.pages[kTablesPage]->gameObject(), *screens, style, menuScreens, *data,
                     *mainMenu);
  WireCardGuide(
      BuildCardGuideScreen(pages.pages[kTablesPage]->gameObject(), *screens, canvas, theme, style,
                           menuScreens.cardTextures, BotGameAction(*mainMenu)),
      menuScreens);
  ShopPageParts shop = BuildShopMenuPage(pages, *screens, theme, style, runtime);
  BuildFlyIns(*popup_parts::Filler(canvas, "FlyIns"), *data, theme);
  // This popup came with the tables page, before the shop existed, so its link is set here. It
  // gets the shop's view, while the start-up wiring at the end gets the controller.
  if (NotEnoughCurrency* notEnough = menuScreens.notEnough.get())
    notEnough->shopController = shop.view;
  BuildEventMenuPage(pages, menuScreens, *screens, theme, style, runtime);
  // After a gem check failed in a match, the menu leads to the shop's gems.
  GemBuyReminder* gemReminder = BuildGemBuyReminder(*screens, theme, style);
  gemReminder->BottomBarBehaviour = pages.bar;
  gemReminder->ShopController = shop.view;
  data->gemReminder = &gemReminder->gameObject();
  // Comes before the menu shortcuts, which take the settings' parts.
  const SettingsParts settings = BuildSettings(data->gameObject(), canvas, theme, style);
  ConnectMatchEntry(*mainMenu, *BuildMatchEntry(canvas, theme, style));
  GroupManager* groups =
      BuildGroupsPage(pages, {&canvas, features, data, mainMenu}, style, runtime);
  MenuShortcuts shortcuts = BuildMenuShortcuts(pages.pages[kTablesPage]->gameObject(), *screens,
                                               theme, style, runtime, *data, settings);
  Rate* rate = shortcuts.rate.rate;

  // Put on the canvas after the menu and its screens, so it covers them during start-up.
  StartScreen start = BuildStartScreen(canvas, theme, style);
  // The sign-in screen waits hidden above the start-up screen: the guest road never shows it.
  Login* login = BuildLoginScreen(canvas, style).login;
  ConfigureLogin(*login, config);
  login->platform = kPublishPlatform;
  login->platformVersion = kAppVersion;
  login->gameObject().SetActive(false);
  // The account popups sit above the menu and below the notice and the error popup.
  GameObject* accountLayer = popup_parts::Filler(canvas, "Account");
  // Put on the canvas after the account layer, so it covers the account popups but stays under the
  // notice and the error popup.
  LevelupAnimation* levelup = BuildLevelupPanel(canvas, theme, style);
  levelup->onClaimApi = config.Route("LevelupAnimation", "onClaimApi");
  levelup->gameDataManager = data;
  data->levelupAnimation = levelup;
  Notice* notice = BuildNotice(canvas, style, &runtime.device());
  // The last popup put straight on the canvas. The screens built after it are given layers that
  // already have their place below, so errors stay on top.
  ErrorHandler* errors = BuildErrorPopup(canvas, style);
  // The friends page was built before the notice, so it gets it only now; the groups get their
  // popups the same way below.
  friends->notice = notice;
  // A page address from the server opens only by the device's link rule; a refusal says so.
  eng::Handle<ErrorHandler> linkErrors(errors);
  if (LinkButton* link = notice->linkOpener.get())
    link->errorSink = [linkErrors]() -> ErrorSink* { return linkErrors.get(); };
  if (LinkButton* link = shortcuts.newsLinks)
    link->errorSink = [linkErrors]() -> ErrorSink* { return linkErrors.get(); };
  SetGroupsPopups(*groups, errors, notice);

  BuildAccountScreen({accountLayer, &data->gameObject(), data, login, errors, notice}, theme, style,
                     runtime);
  // Takes the groups, the friends, the error popup and the notice, so it has to follow all of
  // them.
  ProfileScreens profile =
      BuildProfileScreensFor({accountLayer, data, groups, friends, errors, notice}, style, runtime);
  ChangeName* rename = profile.rename;
  // The avatar panel's and the rename's own, drawn above them.
  NotEnoughCurrency* profileShort = BuildNotEnoughCurrencyPopup(*accountLayer, theme, style);
  profileShort->shopController = shop.view;
  profileShort->bottomBarBehaviour = pages.bar;
  profile.avatars->notEnoughCurrencyPanel = profileShort;
  rename->notEnoughResources = profileShort;
  BuildWeeklyMenu(data->gameObject(), *screens, style, runtime, *data, *errors);
  // Takes its targets by reference, so it has to wait for the last of them, the rename panel.
  WireMenuLinks(*data, *rename, *rate, *groups, *friends, *errors);
  eng::Handle<LoadBar> bar(start.loadBar);
  // A load bar that is gone counts as 100 percent, so a reader does not wait for a bar that no
  // longer exists.
  data->loadedPercent = [bar] { return bar ? static_cast<float>(bar->LoadedPercent) : 100.0f; };
  mainMenu->errorHandler = errors;
  eng::Handle<ErrorHandler> loginErrors(errors);
  login->errorSink = [loginErrors]() -> ErrorSink* { return loginErrors.get(); };
  // Reuses the sign-in screen's sink, so it has to follow the line that sets it.
  levelup->errorHandler = login->errorSink;

  BuildChanger& serverSwitch = *start.buildChanger;
  serverSwitch.errorHandler = errors;
  serverSwitch.defaultServer = config.serverBase;
  serverSwitch.testServer = config.testServer;
  // The switch is enabled in development builds only.
  serverSwitch.enabled = kDevelopmentBuild;

  // Comes last, when the menu, the shop and the sign-in screen handed to the chain have their own
  // links set.
  StartUp& startUp = *start.startUp;
  startUp.noticeBoard = notice;
  startUp.error = errors;
  startUp.gameDataManager = data;
  WireStartUp(startUp, runtime, {mainMenu, shop.controller, login});
}

}  // namespace brimble
