#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/model/group_enums.h"
#include "platform/json/date_time.h"
#include "platform/json/fields.h"

namespace brimble {

// What the group hub pushes and the group replies carry. Enums travel as numbers; the hub's
// camel-case member names and the REST replies' names are both read without regard to case.

enum class MessageType : int32_t { Text = 0, Sticker = 1 };

// One event of a group's feed. `Event` is the event's own payload as JSON text, shaped by
// `EventType`; it is null only in the group-created marker the feed adds by itself.
struct GroupEventModel {
  platform::DateTime CreatedDate;
  std::optional<std::string> Event;
  GroupEventType EventType = GroupEventType::RequestJoining;
  int64_t Id = 0;
};
BRIMBLE_JSON(GroupEventModel, CreatedDate, Event, EventType, Id)

// The group's new look after an edit.
struct EditGroupModel {
  BadgeModel Badge;
  std::string Title;
};
BRIMBLE_JSON(EditGroupModel, Badge, Title)

// The local player's group. `Events` is the feed history, newest first.
struct GroupDataResponseModel {
  BadgeModel Badge;
  std::vector<GroupEventModel> Events;
  int64_t Id = 0;
  int32_t OnlineMemberCount = 0;
  std::string Title;
  // A reply without a role grants nothing: the feed's leader buttons stay hidden.
  GroupRole UserRole = GroupRole::Member;
  int32_t UnseenMessageCount = 0;
};
BRIMBLE_JSON(GroupDataResponseModel, Badge, Events, Id, OnlineMemberCount, Title, UserRole,
             UnseenMessageCount)

struct GroupMemberModel {
  int32_t Avatar = 0;
  std::optional<int32_t> CrownId;
  std::string DisplayName;
  int64_t Id = 0;
  bool IsOnline = false;
  int32_t Level = 0;
  int32_t Rank = 0;  // place within the group, 1 first
  GroupRole Role = GroupRole::Member;
  int32_t Score = 0;
};
BRIMBLE_JSON(GroupMemberModel, Avatar, CrownId, DisplayName, Id, IsOnline, Level, Rank, Role, Score)

// Any group's details and members, in the server's order.
struct GroupDetailsResponseModel {
  BadgeModel Badge;
  std::string Description;
  int64_t Id = 0;
  GroupJoiningStatus JoiningStatus = GroupJoiningStatus::Open;
  int32_t MemberCapacity = 0;
  std::vector<GroupMemberModel> Members;
  int32_t MinLevelToJoin = 0;
  int32_t MinScoreToJoin = 0;
  std::string Title;
  std::string UniqueId;  // the public code players share
};
BRIMBLE_JSON(GroupDetailsResponseModel, Badge, Description, Id, JoiningStatus, MemberCapacity,
             Members, MinLevelToJoin, MinScoreToJoin, Title, UniqueId)

// One row of a group search.
struct SearchGroupResponseModel {
  BadgeModel Badge;
  int64_t Id = 0;
  GroupJoiningStatus JoiningStatus = GroupJoiningStatus::Open;
  int32_t MemberCapacity = 0;
  int32_t MemberCount = 0;
  std::string Title;
};
BRIMBLE_JSON(SearchGroupResponseModel, Badge, Id, JoiningStatus, MemberCapacity, MemberCount, Title)

// Replies the client does not read: the new group, and the event of a sent message.
struct CreateGroupResponseModel {
  int64_t Id = 0;
  std::string UniqueId;
};
BRIMBLE_JSON(CreateGroupResponseModel, Id, UniqueId)

struct SendMessageResponseModel {
  int64_t GroupEventId = 0;
};
BRIMBLE_JSON(SendMessageResponseModel, GroupEventId)

}  // namespace brimble
