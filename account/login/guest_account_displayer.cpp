/*
 * Fills the guest account panel and switches it between two questions, log in or replace.
 * GetGuestAccountData only writes the widgets; the two Activate methods make the panel visible
 * through Show, so the data should be written first.
 */
#include "account/login/guest_account_displayer.h"

#include <string>

#include "engine/text/text_engine.h"

namespace brimble {
namespace {

template <class T>
void SetShown(const eng::Handle<T>& handle, bool shown) {
  if (!handle) return;
  // The test is made at compile time, so a GameObject handle never needs a gameObject() member.
  if constexpr (std::is_same_v<T, eng::GameObject>) {
    handle->SetActive(shown);
  } else {
    handle->gameObject().SetActive(shown);
  }
}

}  // namespace

void GuestAccountDisplayer::GetGuestAccountData(const GuestAccountResponseModel& account) {
  // The name is the player's own text: it must not be read as markup.
  if (displayName) displayName->SetText(eng::text::EscapeRichText(account.DisplayName));
  if (avatarHolder) avatarHolder->SetAvatar(account.Avatar, std::nullopt);
  if (level) level->SetText(std::to_string(account.Level));
}

void GuestAccountDisplayer::ActivateLoginAsGuestAccountPanel() {
  Show(false);
}

void GuestAccountDisplayer::ActivateOverrideGuestAccountPanel() {
  Show(true);
}

void GuestAccountDisplayer::Show(bool overriding) {
  gameObject().SetActive(true);
  // The two groups are exact opposites: BuildGuestPanel lays them over the same spots.
  SetShown(loginInfo, !overriding);
  SetShown(loginToAccount, !overriding);
  SetShown(dontLoginToAccount, !overriding);
  SetShown(overrideInfo, overriding);
  SetShown(deleteAccount, overriding);
  SetShown(dontDeleteAccount, overriding);
}

}  // namespace brimble
