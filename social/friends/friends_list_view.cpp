/*
 * Keeps a copy of the friends model and draws it through a pooled list, with AssignDataToFriend as
 * the filler for each row. A new model or a removed friend changes that copy first and then lays
 * out the whole list again, so rows are filled from current data. A tap on a row leaves through
 * OnFriendClicked.
 */
#include "social/friends/friends_list_view.h"

#include <string>

#include "engine/core/bind_alive.h"
#include "engine/text/text_engine.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "social/friends/friend_rows.h"

namespace brimble {

void FriendsListView::ShowFriends(const GetFriendsResponseModel& model) {
  Model = model;
  LayOut();
}

void FriendsListView::FriendRemoved(int64_t userId) {
  if (!Model) return;
  EraseFirst(Model->Friends, userId, [](const FriendModel& f) { return f.Id; });
  LayOut();
}

void FriendsListView::LayOut() {
  if (Model)
    LayOutRows(*this, objectPooler.get(), Model->Friends.size(),
               &FriendsListView::AssignDataToFriend);
}

float FriendsListView::AssignDataToFriend(int index, FriendItem& row) {
  const float height = RowHeight(row.gameObject());
  // The list counts rows from 1, so index 1 reads Friends[0]. An index outside 1 to size leaves
  // the row untouched but still reports its height.
  if (!Model || index < 1 || index > static_cast<int>(Model->Friends.size())) return height;
  const FriendModel& f = Model->Friends[static_cast<size_t>(index - 1)];
  if (AvatarHolder* a = row.avatar.get()) a->SetAvatar(f.Avatar, f.CrownId);
  if (auto* t = row.displayName.get()) t->SetText(eng::text::EscapeRichText(f.DisplayName));
  if (auto* t = row.levelDisplayer.get()) t->SetText(std::to_string(f.Level));
  ShowPresence(f.IsOnline, f.IsInGame, row.isOnlineIndicator, row.isInGameIndicator);
  if (CustomButton* b = row.button.get()) {
    // The listener holds its own copy of the friend and a handle to the row, so a later change to
    // Model cannot alter what a tap reports.
    eng::Handle<FriendItem> item(&row);
    UiExtensions::AddListener(
        b->onClick(),
        eng::BindAlive(this,
                       [item, f](FriendsListView* self) {
                         if (!item) return;
                         // Read at the tap, not at filling, because scrolling moves the row in
                         // between.
                         const eng::ui::Vec3 at =
                             eng::ui::RectTransform::Of(item->gameObject())->position();
                         self->OnFriendClicked.Invoke(f.Id, f.Avatar, at.x, at.y, f.DisplayName);
                       }),
        true);
  }
  return height;
}

}  // namespace brimble
