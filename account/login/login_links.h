#pragma once
#include "account/login/login.h"
#include "foundation/startup/start_up_links.h"

namespace brimble {

// Hands start-up the sign-in panel's entry points. Each link holds the panel weakly: once the
// panel is gone, the lookup ends at once as Failed and the other links do nothing.
void FillStartUpLinks(Login& login, StartUpLinks& links);

}  // namespace brimble
