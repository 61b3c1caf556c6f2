#pragma once
#include <cstdint>
#include <optional>

#include "account/profile/profile.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/event.h"
#include "engine/ui/text.h"
#include "foundation/ui/avatar/avatar_holder.h"
#include "foundation/ui/buttons/custom_button.h"
#include "foundation/ui/lists/object_pooling_for_scroll.h"
#include "social/friends/friend_models.h"

namespace brimble {

// One player asking for friendship, with accept and reject.
class RequestFriendShipItem : public eng::Component {
 public:
  eng::Handle<AvatarHolder> avatar;
  eng::Handle<eng::ui::Text> displayName;
  eng::Handle<eng::ui::Text> level;  // may be missing
  eng::Handle<eng::GameObject> isOnlineIndicator;
  eng::Handle<eng::GameObject> isInGameIndicator;
  eng::Handle<CustomButton> button;  // opens the requester's profile
  eng::Handle<CustomButton> acceptButton;
  eng::Handle<CustomButton> rejectButton;
};

// The requests tab: the players who asked the local player, in a recycling list.
class PendingRequestsView : public eng::Component {
 public:
  eng::Handle<ObjectPoolingForScroll> objectPooler;
  eng::Handle<Profile> profile;
  std::optional<GetPendingFriendRequestsResponseModel> Model;
  // Requester's id; true for accept.
  eng::ui::Event<int64_t, bool> OnAcceptOrRejectClicked;

  void ShowRequests(const GetPendingFriendRequestsResponseModel& model);
  void RequestResolved(int64_t userId);
  // The requester's profile, with the avatar of the request while it is still listed.
  void OpenProfile(int64_t userId);

 private:
  float AssignDataToRequestFriendShipItem(int index, RequestFriendShipItem& row);
  void LayOut();
  void AcceptOrReject(int64_t userId, bool accepted);
};

}  // namespace brimble
