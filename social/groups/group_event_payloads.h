#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"
#include "foundation/model/group_enums.h"
#include "platform/json/fields.h"
#include "social/groups/group_models.h"

namespace brimble {

// The payloads of the feed's events, read from GroupEventModel::Event by its type.

struct GroupJoiningRequestEventData {
  std::string Message;  // the applicant's note
  GroupEventUserData User;
};
BRIMBLE_JSON(GroupJoiningRequestEventData, Message, User)

struct GroupJoiningResultEventData {
  GroupJoiningResult Status = GroupJoiningResult::Accepted;
  GroupEventUserData User;   // the applicant
  GroupEventUserData Admin;  // who decided
};
BRIMBLE_JSON(GroupJoiningResultEventData, Status, User, Admin)

// Joined, Left and GroupEdited.
struct GroupActionEventData {
  GroupEventUserData User;
};
BRIMBLE_JSON(GroupActionEventData, User)

struct GroupMessageEventData {
  struct UserData {
    int32_t Avatar = 0;
    std::optional<int32_t> CrownId;
    std::string DisplayName;
    brimble::GroupRole GroupRole =
        brimble::GroupRole::Member;  // the author's role when the message was sent
    int64_t Id = 0;
    int32_t Level = 0;
  };
  std::string Message;
  MessageType Type = MessageType::Text;
  UserData User;
};
BRIMBLE_JSON(GroupMessageEventData::UserData, Avatar, CrownId, DisplayName, GroupRole, Id, Level)
BRIMBLE_JSON(GroupMessageEventData, Message, Type, User)

struct GroupChangeRoleEventData {
  struct UserData {
    std::string DisplayName;
    brimble::GroupRole GroupRole = brimble::GroupRole::Member;
    int64_t Id = 0;
  };
  GroupRole NewGroupRole = GroupRole::Member;
  UserData User;
};
BRIMBLE_JSON(GroupChangeRoleEventData::UserData, DisplayName, GroupRole, Id)
BRIMBLE_JSON(GroupChangeRoleEventData, NewGroupRole, User)

struct GroupKickEventData {
  GroupEventUserData KickedUser;
  GroupEventUserData KickerUser;
};
BRIMBLE_JSON(GroupKickEventData, KickedUser, KickerUser)

// The user a tap in the feed or in a member list is about: what the member options need.
struct GroupPlayerData {
  eng::Handle<eng::ui::RectTransform> transform;  // where the tap happened
  std::optional<int32_t> AvatarId;
  int64_t UserId = 0;
  // A member row: the member's role now. A chat message: its author's role when it was sent.
  std::optional<GroupRole> Role;
  std::string DisplayName;
  std::optional<int64_t> MessageId;  // the feed event of a tapped chat message
  bool IsGroupMessage = false;       // any feed item
};

}  // namespace brimble
