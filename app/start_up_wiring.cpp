/*
 * Copies the addresses, routes and version into the start-up chain, then hands it callbacks into
 * the menu and the shop, so that it drives both through plain functions. The callbacks hold
 * handles, because they run after this function has returned.
 */
#include "app/start_up_wiring.h"

#include <utility>

#include "account/login/login_links.h"
#include "account/menu/main_menu_manager.h"
#include "app/app_version.h"
#include "app/runtime.h"
#include "shop/catalogue/shop_controller.h"

namespace brimble {

void WireStartUp(StartUp& startUp, AppRuntime& runtime, const StartUpTargets& targets) {
  const AppConfig& config = runtime.config();
  startUp.apiData = &runtime.apiData();
  startUp.startUpAPI = config.Route("StartUp", "startUpAPI");
  startUp.appVersion = kAppVersion;
  startUp.platform = kPublishPlatform;
  startUp.serverDirectoryUrl = config.serverDirectoryUrl;
  startUp.connectivityProbeUrl = config.connectivityProbeUrl;

  StartUpLinks& links = startUp.links;
  if (targets.login) FillStartUpLinks(*targets.login, links);
  eng::Handle<MainMenuManager> menu = targets.mainMenuManager;
  if (MainMenuManager* m = menu.get())
    m->startBotGameApi = config.Route("MainMenuManager", "startBotGameApi");
  // The handle is looked up at each call, so once the menu is gone the call does nothing and
  // onConnected is dropped without running.
  links.startSignalR = [menu](std::function<void()> onConnected) {
    if (MainMenuManager* m = menu.get()) m->StartSignalR(std::move(onConnected));
  };
  eng::Handle<ShopController> shop = targets.shopController;
  links.initializeShop = [shop](std::function<void()> onLoaded) {
    if (ShopController* s = shop.get()) s->Initialize(std::move(onLoaded));
  };
}

}  // namespace brimble
