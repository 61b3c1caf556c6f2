#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "foundation/ui/buttons/custom_button.h"
#include "foundation/ui/chat/chat_box.h"
#include "social/groups/badge.h"
#include "social/groups/group_event_manager.h"
#include "social/groups/group_models.h"

namespace brimble {

// The groups page of the menu. Without a group: buttons to find a group or create one. With
// one: the group's badge, name and online count, a button to its details, the feed with the
// group chat and a button that opens the chat input. When the group cannot be reached, a
// try-again. The page shows what the group manager gives it and hands its buttons back.
class GroupMainPage : public eng::Component {
 public:
  using GroupAction = std::function<void(int64_t groupId)>;
  using EventAction = std::function<void(int64_t eventId)>;
  using UserClicked = std::function<void(const GroupPlayerData&, std::optional<GroupRole> myRole)>;

  static constexpr float kScrollDownSeconds = 0.6f;
  static constexpr float kNearBottom = 0.1f;  // normalised; below it the feed is at its end
  static constexpr float kLongFeedScreens = 3;

  // Scene data.
  eng::Handle<eng::GameObject> groupView, noGroupView, unavailableView;
  eng::Handle<Badge> badge;
  eng::Handle<eng::ui::Text> groupName, groupOnlineCount;
  std::vector<eng::Handle<CustomButton>> searchGroupsButtons;
  eng::Handle<CustomButton> groupInfoButton, createGroupButton, tryAgainButton;
  eng::Handle<GroupEventManager> messageHistoryManager;
  eng::Handle<ChatBox> chatBox;
  eng::Handle<CustomButton> openChatBoxButton, scrollDownButton;
  eng::Handle<eng::ui::ScrollRect> scrollRect;

  // Binds the page for a player with or without a group; every binding replaces the earlier.
  void Setup(bool hasGroup, GroupAction requestGroupDetails, std::function<void()> openGroupSearch,
             std::function<void()> openCreateGroup,
             std::function<void(const std::string&)> sendMessage, EventAction onRejectJoin,
             EventAction onAcceptJoin, UserClicked onUserClicked);
  // The player has a group that could not be reached; the page offers `tryAgain`.
  void ShowUnavailable(std::function<void()> tryAgain);
  // The group's data as the manager holds it; the page changes it as pushes come. The first
  // data after an empty page builds the feed; later data refreshes the header and the role.
  void SetGroupData(std::shared_ptr<GroupDataResponseModel> data);
  void ClearGroupEvents();
  // Pushes of the group hub; each does nothing while the page holds no group data.
  void GroupEventReceived(const GroupEventModel& eventModel);
  void MessageDeleted(int64_t id);
  void GroupEdited(const EditGroupModel& editModel);
  void OnlineMemberCountChanged(int32_t count);
  void ChangeOnlineCount(int32_t count);
  void ShowMessagesHistory(const std::vector<GroupEventModel>& history);
  void GetGroupDetails(const GroupAction& requestGroupDetails);

  const std::shared_ptr<GroupDataResponseModel>& groupData() const { return groupData_; }
  bool unavailable() const { return unavailable_; }

  void Start() override;

 private:
  void ShowViews();
  void OnScrolled();

  std::shared_ptr<GroupDataResponseModel> groupData_;
  bool hasGroup_ = false;
  bool unavailable_ = false;
  float screenSize_ = 2520;
};

}  // namespace brimble
