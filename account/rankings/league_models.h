#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/model/game_enums.h"
#include "platform/json/fields.h"

namespace brimble {

// One player's standing in a league period.
struct PlayerRankStats {
  std::string Avatar;  // the avatar id in decimal digits
  std::string DisplayName;
  int32_t Rank = 0;  // 1-based; 0: unranked
  int32_t Score = 0;
  int64_t Id = 0;
  int32_t Level = 0;
  std::optional<int32_t> CrownId;
};
BRIMBLE_JSON(PlayerRankStats, Avatar, DisplayName, Rank, Score, Id, Level, CrownId)

// The prize of one rank.
struct TopRankPrizeModel {
  std::optional<int32_t> Coins;
  std::optional<int32_t> Gems;
  int32_t PictureId = 0;
  int32_t Rank = 0;
  std::optional<int32_t> Tickets;
};
BRIMBLE_JSON(TopRankPrizeModel, Coins, Gems, PictureId, Rank, Tickets)

// A league period's table: its players in rank order, the prizes by rank and the player's own
// standing (none when the player has none).
struct LeagueResponseModel {
  std::vector<PlayerRankStats> TopUsers;
  std::vector<TopRankPrizeModel> TopRankPrizes;
  std::optional<PlayerRankStats> User;
};
BRIMBLE_JSON(LeagueResponseModel, TopUsers, TopRankPrizes, User)

}  // namespace brimble
