#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/json/fields.h"

namespace brimble {

// One player of the overall leaderboard. Replies list them in rank order without gaps.
struct TopUserModel {
  std::string Avatar;  // the avatar id in decimal digits
  std::string DisplayName;
  int32_t Level = 0;
  int32_t Rank = 0;  // 1-based
  int64_t Id = 0;
  std::optional<int32_t> CrownId;
};
BRIMBLE_JSON(TopUserModel, Avatar, DisplayName, Level, Rank, Id, CrownId)

}  // namespace brimble
