#pragma once
#include <functional>
#include <vector>

#include "account/menu/invite_friend_item.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "foundation/model/friend_records.h"

namespace brimble {

// The friend list a teammate is picked from. While it is open it asks for the list again every
// few seconds, so friends coming online or leaving a match show as they do. Rows are made as
// the list grows and reused; surplus rows are hidden.
class ChooseTeammatePopup : public eng::Component {
 public:
  static constexpr double kRefreshSeconds = 3;

  eng::Handle<eng::GameObject> friendHolder;
  // Makes one hidden row under the holder.
  std::function<InviteFriendItem*(eng::GameObject& holder)> inviteFriendPrefab;

  std::vector<eng::Handle<InviteFriendItem>> generatedFriends;
  std::function<void(const FriendModel& teammate)> OnTeammateChosen;

  void Open(std::function<void()> refresh);
  void SetFriends(const GetFriendsResponseModel& model);
  void Close();

  bool IsOpen() const { return isActiveAndEnabled(); }

 private:
  void GenerateEnoughObjects(size_t count);
  static eng::Task Refresh(eng::Handle<ChooseTeammatePopup> self, std::function<void()> refresh);

  eng::TaskHandle refreshTask_;
};

}  // namespace brimble
