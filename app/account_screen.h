#pragma once
#include "account/login/login.h"
#include "account/signin/account_views.h"
#include "account/signin/google_login_handler.h"
#include "app/theme.h"
#include "engine/core/game_object.h"
#include "foundation/player/game_data_manager.h"
#include "foundation/ui/errors/error_handler.h"
#include "foundation/ui/errors/notice.h"
#include "foundation/ui/popups/popup_style.h"

namespace brimble {

class AppRuntime;

// What scene 0's account screens are built into and wired to.
struct AccountScreenTargets {
  eng::GameObject* layer = nullptr;   // covers the canvas, below the notice and the error popup
  eng::GameObject* topBar = nullptr;  // where the account button goes
  GameDataManager* data = nullptr;
  Login* login = nullptr;  // its Google button starts the browser sign-in
  ErrorHandler* errors = nullptr;
  Notice* notice = nullptr;
};

struct AccountScreen {
  GoogleLoginHandler* google = nullptr;
  AccountPopups popups;
  CustomButton* accountButton = nullptr;  // on the top bar; opens the account popup
};

// The menu's account button on the top bar and the popups it opens, the browser sign-in that
// the sign-in screen and the account popup share, and (in a development build) the test of the
// authentication service.
AccountScreen BuildAccountScreen(const AccountScreenTargets& targets, const Theme& theme,
                                 const PopupStyle& style, AppRuntime& runtime);

}  // namespace brimble
