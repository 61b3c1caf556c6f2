#pragma once
#include "account/profile/avatar_panel.h"
#include "account/profile/change_name.h"
#include "account/profile/profile.h"
#include "account/profile/send_gift_popup.h"
#include "engine/core/game_object.h"
#include "foundation/ui/popups/popup_style.h"

namespace brimble {

struct ProfileScreens {
  Profile* profile = nullptr;
  SendGiftPopup* sendGift = nullptr;
  AvatarPanel* avatars = nullptr;  // absent where the player's own profile cannot be changed
  ChangeName* rename = nullptr;
  // Where the group line's badge widget goes (the app puts one there).
  eng::GameObject* groupBadgeHolder = nullptr;
  CustomButton* changeAvatarButton = nullptr;
  CustomButton* changeNameButton = nullptr;
  CustomButton* supportButton = nullptr;
};

// The profile popup with its send-gift popup, and, with `ownAccount`, the avatar panel and the
// rename popup that the player's own profile leads to. All hidden; each wired to the others.
ProfileScreens BuildProfileScreens(eng::GameObject& layer, const PopupStyle& style,
                                   bool ownAccount);

}  // namespace brimble
