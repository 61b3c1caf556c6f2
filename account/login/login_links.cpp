/*
 * Connects start-up to the sign-in panel through callbacks that tolerate the panel's destruction.
 */
#include "account/login/login_links.h"

#include "engine/core/bind_alive.h"
#include "engine/core/handle.h"

namespace brimble {
namespace {

// An already finished task, so a caller awaiting the lookup continues even without a panel.
eng::Task Ended() {
  co_return;
}

}  // namespace

void FillStartUpLinks(Login& login, StartUpLinks& links) {
  eng::Handle<Login> panel(&login);
  links.getGuestAccount = [panel]() -> eng::Task {
    return panel ? panel->GetGuestAccount() : Ended();
  };
  // Failed, not NotFound: a missing panel proves nothing about the device's account.
  links.guestLookup = [panel] { return panel ? panel->Lookup() : GuestLookup::Failed; };
  links.requestGuestLogin = eng::BindAlive(&login, &Login::RequestGuestLogin);
  links.requestNewGuestLogin = eng::BindAlive(&login, &Login::RequestNewGuestLogin);
  links.enableLoginPanel =
      eng::BindAlive(&login, [](Login* panel) { panel->gameObject().SetActive(true); });
}

}  // namespace brimble
