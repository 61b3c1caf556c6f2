/*
 * Lists incoming friend requests from its own copy of the reply. ShowRequests stores that copy and
 * RequestResolved takes an entry out; both then lay out the list, whose rows
 * AssignDataToRequestFriendShipItem fills. A tap on accept or reject only raises
 * OnAcceptOrRejectClicked, so the request stays listed until the owner reports it through
 * RequestResolved.
 */
#include "social/friends/pending_requests_view.h"

#include <algorithm>
#include <string>

#include "engine/core/bind_alive.h"
#include "engine/text/text_engine.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "social/friends/friend_rows.h"

namespace brimble {

void PendingRequestsView::ShowRequests(const GetPendingFriendRequestsResponseModel& model) {
  Model = model;
  LayOut();
}

void PendingRequestsView::RequestResolved(int64_t userId) {
  if (!Model) return;
  EraseFirst(Model->Requests, userId, [](const FriendModel& f) { return f.Id; });
  LayOut();
}

void PendingRequestsView::AcceptOrReject(int64_t userId, bool accepted) {
  OnAcceptOrRejectClicked.Invoke(userId, accepted);
}

void PendingRequestsView::OpenProfile(int64_t userId) {
  Profile* popup = profile.get();
  if (!popup) return;
  std::optional<int32_t> avatar;
  if (Model) {
    auto it = std::find_if(Model->Requests.begin(), Model->Requests.end(),
                           [userId](const FriendModel& f) { return f.Id == userId; });
    if (it != Model->Requests.end()) avatar = it->Avatar;
  }
  popup->OpenProfile(userId, avatar);
}

void PendingRequestsView::LayOut() {
  if (Model)
    LayOutRows(*this, objectPooler.get(), Model->Requests.size(),
               &PendingRequestsView::AssignDataToRequestFriendShipItem);
}

float PendingRequestsView::AssignDataToRequestFriendShipItem(int index,
                                                             RequestFriendShipItem& row) {
  const float height = RowHeight(row.gameObject());
  // Indexes count from 1: with three requests 1 to 3 are valid, and 1 reads element 0. Any other
  // index changes nothing in the row and only reports its height.
  if (!Model || index < 1 || index > static_cast<int>(Model->Requests.size())) return height;
  const FriendModel& f = Model->Requests[static_cast<size_t>(index - 1)];
  if (AvatarHolder* a = row.avatar.get()) a->SetAvatar(f.Avatar, f.CrownId);
  // Names are escaped so that markup typed into one shows as plain text.
  if (auto* t = row.displayName.get()) t->SetText(eng::text::EscapeRichText(f.DisplayName));
  if (auto* t = row.level.get()) t->SetText(std::to_string(f.Level));
  ShowPresence(f.IsOnline, f.IsInGame, row.isOnlineIndicator, row.isInGameIndicator);
  // Copied out because `f` points into Model, which may have changed by the time a button is
  // tapped. Rows are reused, so each fill binds the buttons to the player now shown.
  const int64_t id = f.Id;
  if (CustomButton* b = row.button.get())
    UiExtensions::AddListener(b->onClick(),
                              eng::BindAlive(this, &PendingRequestsView::OpenProfile, id), true);
  for (bool accepted : {true, false}) {
    CustomButton* b = (accepted ? row.acceptButton : row.rejectButton).get();
    if (!b) continue;
    UiExtensions::AddListener(
        b->onClick(), eng::BindAlive(this, &PendingRequestsView::AcceptOrReject, id, accepted),
        true);
  }
  return height;
}

}  // namespace brimble
