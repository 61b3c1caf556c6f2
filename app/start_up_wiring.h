#pragma once
#include "engine/core/handle.h"
#include "foundation/startup/start_up.h"

namespace brimble {

class AppRuntime;
class Login;
class MainMenuManager;
class ShopController;

// What scene 0 gives the start-up chain to drive.
struct StartUpTargets {
  eng::Handle<MainMenuManager> mainMenuManager;
  eng::Handle<ShopController> shopController;
  Login* login = nullptr;  // the sign-in panel; without it the guest links stay unset
};

// Sets the chain's addresses, routes and version from the app's settings and fills its links
// to the features above the foundation. The one place where those links are made.
void WireStartUp(StartUp& startUp, AppRuntime& runtime, const StartUpTargets& targets);

}  // namespace brimble
