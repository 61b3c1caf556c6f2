#pragma once
#include "account/signin/account_popup.h"
#include "account/signin/submit_phone_number_popup.h"
#include "engine/core/game_object.h"
#include "foundation/ui/popups/confirmation_popup.h"
#include "foundation/ui/popups/popup_style.h"

namespace brimble {

// The account popups as the menu lays them out, hidden, each covering `parent`: the account
// popup, the input popup above it and the question above both, with every control wired and
// the account popup's references set (the Google handler, the player data store and the links
// are the caller's).
struct AccountPopups {
  AccountPopup* account = nullptr;
  SubmitPhoneNumberPopup* input = nullptr;
  ConfirmationPopup* question = nullptr;
  eng::GameObject* accountBox = nullptr;  // the account popup's box
};
AccountPopups BuildAccountPopups(eng::GameObject& parent, const PopupStyle& style);

}  // namespace brimble
