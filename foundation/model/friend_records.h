#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/fields.h"

namespace brimble {

// A friend as the friend list carries it; the friends page and the teammate picker both show it.
struct FriendModel {
  int32_t Avatar = 0;
  std::optional<int32_t> CrownId;
  std::string DisplayName;
  int64_t Id = 0;
  bool IsOnline = false;
  int32_t Level = 0;
  bool IsInGame = false;
};
BRIMBLE_JSON(FriendModel, Avatar, CrownId, DisplayName, Id, IsOnline, Level, IsInGame)

struct GetFriendsResponseModel {
  std::vector<FriendModel> Friends;
};
BRIMBLE_JSON(GetFriendsResponseModel, Friends)

}  // namespace brimble
