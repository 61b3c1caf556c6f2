#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "social/groups/group_event_payloads.h"
#include "social/groups/group_models.h"
#include "social/groups/group_request_models.h"

namespace brimble {

// What the group manager asks of the group popups. Each popup's component implements its view
// beside being a component; the manager finds it through its scene reference.

using GroupUserClicked = std::function<void(const GroupPlayerData&, std::optional<GroupRole>)>;

// Any group's details and members, with join, ask-to-join, edit and leave.
class GroupDetailsView {
 public:
  virtual ~GroupDetailsView() = default;
  virtual void Setup(bool hasGroup, std::function<void(int64_t groupId)> joinGroup,
                     std::function<void(int64_t groupId, const std::string& message)> requestJoin,
                     std::function<void()> requestEditGroup, std::function<void()> leaveGroup,
                     GroupUserClicked onUserClicked) = 0;
  // Shown at once, its contents hidden until the details arrive.
  virtual void Open() = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
  // The details the manager keeps as its last; the popup changes them as members change.
  virtual void SetGroupDetails(std::shared_ptr<GroupDetailsResponseModel> data) = 0;
  virtual void EditGroupDetails(const EditGroupRequestModel& model) = 0;
  virtual void PlayerGotKicked(int64_t playerId) = 0;
  virtual void PlayerRoleChanged(GroupRole role, int64_t playerId) = 0;
};

// The create-and-edit form.
class GroupEditorView {
 public:
  virtual ~GroupEditorView() = default;
  virtual void Setup(bool hasGroup, std::function<void(const EditGroupRequestModel&)> onSubmitEdit,
                     std::function<void(const CreateGroupRequestModel&)> onSubmitCreate) = 0;
  virtual void Open() = 0;
  virtual void Close() = 0;
  virtual void StartCreating() = 0;
  virtual void StartEditting(const GroupDetailsResponseModel* groupDetails) = 0;
};

// The group search.
class GroupSearchView {
 public:
  virtual ~GroupSearchView() = default;
  virtual void Setup(std::function<void(const SearchGroupRequestModel&)> onSearch,
                     std::function<void(int64_t groupId)> openGroup) = 0;
  virtual void Open() = 0;
  virtual void Close() = 0;
  virtual void GetSearchResult(const std::vector<SearchGroupResponseModel>& groups) = 0;
};

// The options a tap on a member or a feed item opens.
class GroupMemberOptionsView {
 public:
  virtual ~GroupMemberOptionsView() = default;
  virtual void Setup(
      std::function<void(GroupRole role, int64_t userId)> changeUserRole,
      std::function<void(int64_t userId)> kickUser,
      std::function<void(int64_t userId, std::optional<int32_t> avatarId)> openProfile,
      std::function<void(int64_t eventId)> deleteMessage,
      std::function<void(int64_t eventId)> reportMessage) = 0;
  virtual void ShowPlayerOptions(const GroupPlayerData& data, std::optional<GroupRole> myRole) = 0;
  virtual void HidePlayerOptions() = 0;
};

}  // namespace brimble
