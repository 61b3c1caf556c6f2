#pragma once
#include <cstdint>
#include <string>

#include "platform/json/fields.h"

namespace brimble {

// Group types that the text table words; the groups feature builds on them.

enum class GroupRole : int32_t { Leader = 0, CoLeader = 1, Member = 2 };

enum class GroupJoiningStatus : int32_t { Open = 0, RequestOnly = 1, Closed = 2 };

enum class GroupEventType : int32_t {
  RequestJoining = 0,
  JoiningResult = 1,
  Joined = 2,
  Left = 3,
  Message = 4,
  ChangedRole = 5,
  Kicked = 6,
  GroupEdited = 7,
  Notification = 8,
};

enum class GroupJoiningResult : int32_t {
  Accepted = 0,
  Rejected = 1,
  UserIsInGroup = 2,
  UserIsInAnotherGroup = 3,
};

// The user a group event is about.
struct GroupEventUserData {
  std::string DisplayName;
  int64_t Id = 0;
};
BRIMBLE_JSON(GroupEventUserData, DisplayName, Id)

// The colour of a group badge.
enum class BadgeColors : int32_t { Red = 0, Green = 1, Purple = 2, Yellow = 3, Cyan = 4 };

// A group's badge. `color` is lower case on the wire as declared.
struct BadgeModel {
  int32_t IconId = 0;
  int32_t FrameId = 0;
  BadgeColors color = BadgeColors::Red;
};
BRIMBLE_JSON(BadgeModel, IconId, FrameId, color)

}  // namespace brimble
