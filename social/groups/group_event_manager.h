#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/ui/rect_transform.h"
#include "foundation/ui/avatar/avatar_holder.h"
#include "foundation/ui/lists/expandable_object_pooling_for_scroll.h"
#include "social/groups/group_event.h"
#include "social/groups/group_models.h"

namespace brimble {

// The group feed: the group's events oldest first, with the group-created marker at the top
// when the whole history came, drawn by an animated list of pooled GroupEvent items. The feed
// keeps its own list, so the marker never enters the group data others read, and a removed
// event stays in it: the list's rows refill by position. The elapsed times refresh every 5 s
// while the feed is shown, and the feed rises with the on-screen keyboard.
class GroupEventManager : public eng::Component {
 public:
  static constexpr double kRefreshSeconds = 5;
  static constexpr int kFullHistory = 100;  // a history this long may not reach the creation
  static constexpr float kKeyboardThreshold = 15;

  eng::Handle<ExpandableObjectPoolingForScroll> objectPooler;
  AvatarHolder::OpenProfileAction profile;

  GroupEvent::EventAction onRejectJoinRequest, onAcceptJoinRequest;
  GroupEvent::UserAction onUserClicked;
  std::function<void(GroupRole)> onMyRoleChanged;

  void Setup(GroupEvent::EventAction rejectJoinRequest, GroupEvent::EventAction acceptJoinRequest,
             GroupEvent::UserAction userClicked);
  // Builds the feed from `history`, newest first as the server sends it.
  void GetFullEvent(const std::vector<GroupEventModel>& history);
  // Adds the newest event at the end.
  void GetNewEvent(const GroupEventModel& model);
  // Removes the item of the event; the feed's list keeps the event, so later rows stay aligned.
  void RemoveEvent(int64_t id);
  void ClearEvents();
  // The local player's role, for every item drawn now and later.
  void SetUserRole(GroupRole role);
  void KeyboardSizeChanged(float keyboardSize);

  const std::optional<std::vector<GroupEventModel>>& events() const { return events_; }

  void Start() override;
  void OnEnable() override;

 private:
  void FillItem(int index, GroupEvent& item);
  void TakeOriginalPosition();
  eng::Task RefreshTimes();

  std::optional<std::vector<GroupEventModel>> events_;
  std::optional<GroupRole> userRole_;
  eng::Handle<eng::ui::RectTransform> objectPoolerRect_;
  float originalAnchoredPosY_ = 0;
  bool positionTaken_ = false;
};

}  // namespace brimble
