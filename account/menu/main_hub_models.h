#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/json/fields.h"

namespace brimble {

// A team-match invitation as the main hub delivers it: who invites, and the table's stakes.
struct TeamMatchInviteUserModel {
  int32_t Avatar = 0;
  std::optional<int32_t> CrownId;
  std::string DisplayName;
  int64_t Id = 0;
  int32_t Level = 0;
  int32_t Entry = 0;  // the table's entry fee in coins
  int32_t Prize = 0;
};
BRIMBLE_JSON(TeamMatchInviteUserModel, Avatar, CrownId, DisplayName, Id, Level, Entry, Prize)

}  // namespace brimble
