#include "account/login/login_links.h"

#include "engine/core/handle.h"

namespace brimble {
namespace {

eng::Task Ended() {
  co_return;
}

}  // namespace

void FillStartUpLinks(Login& login, StartUpLinks& links) {
  eng::Handle<Login> panel(&login);
  links.getGuestAccount = [panel]() -> eng::Task {
    return panel ? panel->GetGuestAccount() : Ended();
  };
  links.guestLookup = [panel] { return panel ? panel->Lookup() : GuestLookup::Failed; };
  links.requestGuestLogin = [panel] {
    if (panel) panel->RequestGuestLogin();
  };
  links.requestNewGuestLogin = [panel] {
    if (panel) panel->RequestNewGuestLogin();
  };
  links.enableLoginPanel = [panel] {
    if (panel) panel->gameObject().SetActive(true);
  };
}

}  // namespace brimble
