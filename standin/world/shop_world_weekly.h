#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "standin/world/shop_world.h"
#include "standin/world/world_state.h"

namespace standin {

class Server;

namespace weekly_routes {
inline constexpr const char* kGetWeeklyQuests = "Quests/GetWeeklyQuests";
inline constexpr const char* kClaimWeeklyQuest = "Quests/ClaimWeeklyQuest";
}  // namespace weekly_routes

// The weekly quests, in their own wire terms: each player has a set of quests with a target,
// progress so far and a reward in coins, gems or both, and one main quest, the weekly chest,
// whose progress moves one step with every claim. A quest whose progress reaches its target is
// claimable; claiming pays its reward into the player's balance. Tests move progress on.
class WeeklyQuestWorld {
 public:
  enum Status : int32_t { InProgress = 0, Claimable = 1, Claimed = 2 };

  struct Quest {
    int32_t id = 0;
    std::string title;
    int32_t target = 1;
    int32_t progress = 0;
    std::optional<int32_t> coins, gems;
    Status status = InProgress;
  };

  static constexpr int32_t kChestId = 100;
  // The starting quests that the shop counts.
  static constexpr int32_t kBuyAvatarQuest = 4;
  static constexpr int32_t kDailyRewardQuest = 5;

  explicit WeeklyQuestWorld(std::shared_ptr<WorldState> state);

  void Register(Server& server, const std::shared_ptr<WeeklyQuestWorld>& self,
                const std::string& apiVersion);

  // The quests every new player starts the week with; the chest's target is their count.
  static std::vector<Quest> StartingQuests();

  // Moves a quest's progress on by `steps` (not past its target); it turns claimable there.
  void Advance(int64_t accountId, int32_t questId, int32_t steps = 1);
  // Replaces a player's quests (the chest keeps its id; its target is the quests' count unless
  // given).
  void SetQuests(int64_t accountId, std::vector<Quest> quests,
                 std::optional<int32_t> chestTarget = std::nullopt);
  std::optional<Quest> QuestOf(int64_t accountId, int32_t questId);
  std::vector<int32_t> ClaimableIds(int64_t accountId);

  // Scripts the next requests of a weekly route (as the shop world's scripts).
  void Script(std::string_view route, ShopScript script);

 private:
  struct Week {
    Quest chest;
    std::vector<Quest> quests;
  };

  // Under mutex_.
  Week& WeekOf(int64_t accountId);
  nlohmann::ordered_json WireLocked(int64_t accountId);
  Reply ClaimLocked(int64_t accountId, const Request& request);
  std::optional<Reply> Scripted(std::string_view route, bool& takeFirst);

  std::shared_ptr<WorldState> state_;
  std::mutex mutex_;
  std::map<int64_t, Week> weeks_;
  std::map<std::string, ShopScript, std::less<>> scripts_;
};

std::shared_ptr<WeeklyQuestWorld> RegisterWeeklyQuestWorld(Server& server,
                                                           std::shared_ptr<WorldState> state);

}  // namespace standin
