/*
 * Fills one row from a friend record and reports taps on it. The same row is refilled for
 * different friends, so its click listener is added once and reads Model and onClick at the moment
 * of the tap.
 */
#include "account/menu/invite_friend_item.h"

#include "engine/core/bind_alive.h"

#include <utility>

namespace brimble {

void InviteFriendItem::Awake() {
  Wire();
}

// Rows made while the menu runs wake before their parts are set, so the first fill wires too.
void InviteFriendItem::Wire() {
  eng::ui::Button* control = button.get();
  // wired_ stays false while the button is missing, so a later SetData tries again. Once it is
  // set, refills add no second listener, which would report one tap twice.
  if (wired_ || !control) return;
  wired_ = true;
  control->onClick().AddListener(eng::BindAlive(this, [](InviteFriendItem* row) {
    if (row->Model && row->onClick) row->onClick(*row->Model);
  }));
}

void InviteFriendItem::SetData(const FriendModel& friendModel, Click click) {
  gameObject().SetActive(true);
  Wire();
  Model = friendModel;
  onClick = std::move(click);
  if (eng::ui::Text* name = displayName.get()) name->SetText(friendModel.DisplayName);
  if (AvatarHolder* holder = avatar.get())
    holder->SetAvatar(friendModel.Avatar, friendModel.CrownId);
  // A friend online but in a match gives false here: the online mark goes off, the in-game mark
  // on, and the row turns grey.
  const bool available = IsAvailable(friendModel);
  if (eng::ui::Button* control = button.get()) control->SetInteractable(available);
  if (eng::GameObject* online = isOnlineIndicator.get()) online->SetActive(available);
  if (eng::GameObject* inGame = isInGameIndicator.get()) inGame->SetActive(friendModel.IsInGame);
  if (eng::ui::GreyEffect* grey = isNotAvailable.get()) grey->SetEnabled(!available);
}

}  // namespace brimble
