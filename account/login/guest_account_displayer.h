#pragma once
#include "account/login/login_models.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "foundation/ui/avatar/avatar_holder.h"
#include "foundation/ui/buttons/custom_button.h"

namespace brimble {

// The panel that shows the device's guest account and asks the player to confirm either
// logging into it or replacing it with a new guest account. Hidden until a guest button shows
// it.
class GuestAccountDisplayer : public eng::Component {
 public:
  eng::Handle<eng::ui::Text> displayName;
  eng::Handle<eng::ui::Text> level;
  eng::Handle<AvatarHolder> avatarHolder;
  eng::Handle<eng::GameObject> overrideInfo;
  eng::Handle<eng::GameObject> loginInfo;
  eng::Handle<CustomButton> deleteAccount;
  eng::Handle<CustomButton> dontDeleteAccount;
  eng::Handle<CustomButton> loginToAccount;
  eng::Handle<CustomButton> dontLoginToAccount;

  void GetGuestAccountData(const GuestAccountResponseModel& account);
  // Shows the panel asking to log into the guest account.
  void ActivateLoginAsGuestAccountPanel();
  // Shows the panel asking to replace the guest account with a new one.
  void ActivateOverrideGuestAccountPanel();

 private:
  void Show(bool overriding);
};

}  // namespace brimble
