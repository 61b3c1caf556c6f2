#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/model/group_enums.h"
#include "platform/json/fields.h"

namespace brimble {

// One medal of a profile: how many the player has, the text of its bubble and its picture.
struct MedalModel {
  int32_t Count = 0;
  std::string Description;
  int32_t PictureId = 0;
};
BRIMBLE_JSON(MedalModel, Count, Description, PictureId)

// The group line of a profile.
struct GroupModel {
  BadgeModel Badge;
  int64_t Id = 0;
  std::string Title;
  std::string UniqueCode;
};
BRIMBLE_JSON(GroupModel, Badge, Id, Title, UniqueCode)

// Reply of the profile request.
struct GetProfileResponseModel {
  int32_t AvatarId = 0;
  std::string DisplayName;
  int32_t Level = 0;
  int32_t MaxLeagueScoreRecord = 0;
  int32_t MaxEventScoreRecord = 0;
  std::string PlayedTime;  // a time span as the server writes it; not shown
  std::optional<int32_t> Rank;
  std::optional<int32_t> Score;
  int32_t TeamWins = 0;
  std::string UniqueCode;
  int64_t UserId = 0;
  int32_t Wins = 0;
  std::optional<int32_t> CrownId;
  std::vector<MedalModel> Medals;
  std::optional<GroupModel> Group;
};
BRIMBLE_JSON(GetProfileResponseModel, AvatarId, DisplayName, Level, MaxLeagueScoreRecord,
             MaxEventScoreRecord, PlayedTime, Rank, Score, TeamWins, UniqueCode, UserId, Wins,
             CrownId, Medals, Group)

// Body of a rename.
struct ChangeNamePostModel {
  std::string displayName;
};
BRIMBLE_JSON(ChangeNamePostModel, displayName)

}  // namespace brimble
