#pragma once
#include "account/login/login.h"
#include "engine/core/game_object.h"
#include "foundation/ui/popups/popup_style.h"

namespace brimble {

// The parts of the sign-in screen that the panel's references do not already reach.
struct LoginScreenParts {
  Login* login = nullptr;
  CustomButton* emailButton = nullptr;  // opens the e-mail panel
  CustomButton* requestCodeButton = nullptr;
  CustomButton* submitCodeButton = nullptr;
  CustomButton* editEmailButton = nullptr;
};

// The sign-in screen as scene 0 lays it out, under `parent`, which it covers: the guest and
// Google buttons, the guest account panel and the e-mail code panel, with every control wired
// to the panel. The guest account panel and the e-mail panel start hidden; the new-guest button
// shows until the lookup finds a guest account.
LoginScreenParts BuildLoginScreen(eng::GameObject& parent, const PopupStyle& style);

}  // namespace brimble
