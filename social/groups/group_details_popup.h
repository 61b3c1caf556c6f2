#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "foundation/ui/buttons/custom_button.h"
#include "foundation/ui/lists/object_pooling_for_scroll.h"
#include "foundation/ui/popups/popup_behaviour.h"
#include "social/groups/badge.h"
#include "social/groups/group_member.h"
#include "social/groups/group_popup_views.h"

namespace platform::device {
class Device;
}

namespace brimble {

// Any group's details: badge, name, description, capacity against members, joining policy,
// the score needed to join, the public code with its copy button, and the members. A player
// without a group may join an open group or ask to join one that takes requests; the group's
// leader and co-leader may edit it; its members may leave it. A tap on a member opens the
// member options with the local player's role in this group.
class GroupDetailsPopup : public PopupBehaviour, public GroupDetailsView {
 public:
  static constexpr float kCopyFeedbackSeconds = 1;

  // Scene data.
  eng::Handle<CustomButton> editButton, leaveButton;
  eng::Handle<ObjectPoolingForScroll> objectPooler;
  eng::Handle<Badge> badge;
  eng::Handle<eng::ui::Text> title, description, membersCapacity, uniqueId, requiredScore,
      joiningStatus;
  eng::Handle<CustomButton> copyUniqueIdButton;
  eng::Handle<CustomButton> joinButton;
  eng::Handle<eng::ui::Text> joinButtonText;
  eng::Handle<eng::GameObject> joinRequestPopup;
  eng::Handle<eng::ui::InputField> joinRequestText;
  eng::Handle<CustomButton> joinRequestSubmit;
  eng::Handle<eng::GameObject> leaveGroupConfirmation;
  eng::Handle<CustomButton> confirmLeaveButton;
  platform::device::Device* device = nullptr;  // the clipboard

  void Setup(bool hasGroup, std::function<void(int64_t groupId)> joinGroupListener,
             std::function<void(int64_t, const std::string&)> requestJoinGroupListener,
             std::function<void()> requestEditGroup, std::function<void()> leaveGroup,
             GroupUserClicked onUserClicked) override;
  void Open() override;
  void Close() override { ClosePopup(); }
  bool IsOpen() const override;
  void SetGroupDetails(std::shared_ptr<GroupDetailsResponseModel> data) override;
  void EditGroupDetails(const EditGroupRequestModel& model) override;
  void PlayerGotKicked(int64_t playerId) override;
  void PlayerRoleChanged(GroupRole role, int64_t playerId) override;

  void CopyUniqueId();

  const std::shared_ptr<GroupDetailsResponseModel>& groupData() const { return groupData_; }
  std::optional<GroupRole> userRole() const { return userRole_; }

  void Awake() override;

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  void HideContents();
  void SetJoiningStatus(GroupJoiningStatus status);
  void OnJoinClicked();
  void SubmitJoinRequest();
  void ShowLeaveConfirmation(bool shown);
  float AssignMember(int index, GroupMember& row);
  void ShowCode();

  std::shared_ptr<GroupDetailsResponseModel> groupData_;
  std::optional<GroupRole> userRole_;
  bool hasGroup_ = false;
  GroupUserClicked onUserClicked_;
  std::function<void(int64_t)> joinGroup_;
  std::function<void(int64_t, const std::string&)> requestJoinGroup_;
  std::optional<GroupJoiningStatus> shownStatus_;
  eng::TaskHandle copyFeedback_;
};

}  // namespace brimble
