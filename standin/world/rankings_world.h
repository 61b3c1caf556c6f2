#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "standin/world/world_state.h"

namespace standin {

class Server;

// Routes of the rankings world under the API version.
namespace rankings_routes {
inline constexpr const char* kTopUsers = "Leaderboards/GetTopUsers";        // ?page=N
inline constexpr const char* kNearbyUsers = "Leaderboards/GetNearbyUsers";  // the caller's
inline constexpr const char* kDailyLeague = "Leaderboards/GetDailyTopUsers";
inline constexpr const char* kWeeklyLeague = "Leaderboards/GetWeeklyTopUsers";
inline constexpr const char* kMonthlyLeague = "Leaderboards/GetMonthlyTopUsers";
inline constexpr const char* kSeasonalLeague = "Leaderboards/GetSeasonalTopUsers";
inline constexpr const char* kAllTimeLeague = "Leaderboards/GetAllTimeTopUsers";
}  // namespace rankings_routes

// The leaderboards and leagues of the default world, in its own wire terms. The overall
// leaderboard ranks thousands of made-up players and every account of the world by score, in
// pages; the nearby list is the caller's neighbourhood in it. Each league period (day, week,
// month, season; page 1 the current one, 2 the previous) has its own made-up players and
// prizes for ranks 1 to 3; the caller stands in the current period (after every player who has
// scored in it) and not in the previous one. The all-time league is the overall ranking.
class RankingsWorld {
 public:
  struct Options {
    std::string apiVersion = "api/v1/";
    int players = 5000;        // made-up players of the overall leaderboard
    int pageSize = 50;         // players of one leaderboard page
    int nearbyReach = 12;      // players on either side of the caller in the nearby list
    int leagueSize = 100;      // players a league table lists
    int leaguePlayers = 2000;  // made-up players of each league period
  };

  RankingsWorld(std::shared_ptr<WorldState> state, Options options);
  void Register(Server& server, const std::shared_ptr<RankingsWorld>& self);

  // As served (members as on the wire).
  nlohmann::ordered_json TopUsersPage(int page) const;
  nlohmann::ordered_json NearbyUsers(int64_t accountId) const;
  // `period` 0 to 4: daily, weekly, monthly, seasonal, all time.
  nlohmann::ordered_json League(int period, int page, int64_t accountId) const;
  // The account's place in the overall leaderboard (1-based); none for an unknown account.
  std::optional<int> RankOf(int64_t accountId) const;
  const Options& options() const { return options_; }

 private:
  struct Standing {
    int64_t id = 0;
    std::string name;
    int avatar = 1;
    int level = 1;
    std::optional<int> crown;
    int score = 0;
  };
  // Everyone of the overall leaderboard, best first.
  std::vector<Standing> Overall() const;
  Standing MadeUp(int index) const;  // 0-based

  std::shared_ptr<WorldState> state_;
  Options options_;
};

std::shared_ptr<RankingsWorld> RegisterRankingsWorld(Server& server,
                                                     std::shared_ptr<WorldState> state,
                                                     RankingsWorld::Options options = {});

}  // namespace standin
