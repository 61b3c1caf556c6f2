#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/model/group_enums.h"
#include "platform/json/fields.h"
#include "social/groups/group_models.h"

namespace brimble {

// The bodies of the group requests, members written in this order with nulls.

struct SearchGroupRequestModel {
  bool CanJoin = false;  // only groups the player may join
  int32_t MaxMemberCount = 0;
  int32_t MaxScore = 0;
  int32_t MinMemberCount = 0;
  int32_t MinScore = 0;
  std::optional<GroupJoiningStatus> JoiningStatus;  // null: any
  std::string Title;
};
BRIMBLE_JSON(SearchGroupRequestModel, CanJoin, MaxMemberCount, MaxScore, MinMemberCount, MinScore,
             JoiningStatus, Title)

struct CreateGroupRequestModel {
  BadgeModel Badge;
  std::string Description;
  GroupJoiningStatus JoiningStatus = GroupJoiningStatus::Open;
  int32_t MinLevelToJoin = 0;
  int32_t MinScoreToJoin = 0;
  std::string Title;
};
BRIMBLE_JSON(CreateGroupRequestModel, Badge, Description, JoiningStatus, MinLevelToJoin,
             MinScoreToJoin, Title)

// An edit sends the same six members as a creation.
using EditGroupRequestModel = CreateGroupRequestModel;

struct JoinGroupRequestModel {
  int64_t GroupId = 0;
};
BRIMBLE_JSON(JoinGroupRequestModel, GroupId)

struct JoiningGroupRequestModel {
  int64_t GroupId = 0;
  std::string Message;  // the player's note to the group
};
BRIMBLE_JSON(JoiningGroupRequestModel, GroupId, Message)

struct SetJoinGroupResultRequestModel {
  bool Accepted = false;
  int64_t GroupEventId = 0;  // the join request's event
};
BRIMBLE_JSON(SetJoinGroupResultRequestModel, Accepted, GroupEventId)

struct KickRequestModel {
  int64_t UserId = 0;
};
BRIMBLE_JSON(KickRequestModel, UserId)

struct ChangeRoleRequestModel {
  GroupRole Role = GroupRole::Member;  // the new role
  int64_t UserId = 0;
};
BRIMBLE_JSON(ChangeRoleRequestModel, Role, UserId)

struct SendMessageRequestModel {
  std::string Message;
  MessageType Type = MessageType::Text;
};
BRIMBLE_JSON(SendMessageRequestModel, Message, Type)

// Names the chat message's event; deleting and reporting both send it.
struct DeleteMessageRequestModel {
  int64_t GroupEventId = 0;
};
BRIMBLE_JSON(DeleteMessageRequestModel, GroupEventId)

}  // namespace brimble
