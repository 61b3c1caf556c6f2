#pragma once
#include <cstdint>
#include <optional>
#include <string>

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

// One friend of the friends tab.
class FriendItem : public eng::Component {
 public:
  eng::Handle<AvatarHolder> avatar;
  eng::Handle<eng::ui::Text> displayName;
  eng::Handle<eng::ui::Text> levelDisplayer;  // may be missing
  eng::Handle<eng::GameObject> isOnlineIndicator;
  eng::Handle<eng::GameObject> isInGameIndicator;
  eng::Handle<CustomButton> button;
};

// The friends tab: the player's friends in a recycling list.
class FriendsListView : public eng::Component {
 public:
  eng::Handle<ObjectPoolingForScroll> objectPooler;
  std::optional<GetFriendsResponseModel> Model;
  // Friend's id, avatar, the tapped row's world position (x, y) and name.
  eng::ui::Event<int64_t, int32_t, float, float, const std::string&> OnFriendClicked;

  void ShowFriends(const GetFriendsResponseModel& model);
  void FriendRemoved(int64_t userId);

 private:
  float AssignDataToFriend(int index, FriendItem& row);
  void LayOut();
};

}  // namespace brimble
