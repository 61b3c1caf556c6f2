#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/texture.h"
#include "foundation/model/game_enums.h"
#include "platform/json/fields.h"

// The weekly quests as the server sends them and as the page shows them.
namespace brimble {

enum class ClaimState : int32_t { InProgress = 0, Claimable = 1, Claimed = 2 };

// The reply of the quest fetch: the weekly chest and the quests in the server's order.
struct WeeklyQuestApiModel {
  struct QuestModel {
    int32_t Id = 0;
    int32_t TargetValue = 0;
    int32_t ProgressValue = 0;
    brimble::ClaimState Status = brimble::ClaimState::InProgress;
    std::string Title;
    std::optional<int32_t> CoinReward;
    std::optional<int32_t> GemReward;
  };
  QuestModel MainQuest;
  std::vector<QuestModel> Quests;
};
BRIMBLE_JSON(WeeklyQuestApiModel::QuestModel, Id, TargetValue, ProgressValue, Status, Title,
             CoinReward, GemReward)
BRIMBLE_JSON(WeeklyQuestApiModel, MainQuest, Quests)

// The body of a claim: the quest's or the chest's id.
struct WeeklyQuestPostApiModel {
  int32_t Id = 0;
};
BRIMBLE_JSON(WeeklyQuestPostApiModel, Id)

enum class RewardType : int32_t { Coin = 0, Gem = 1, FrameShard = 2 };

// One quest as a row or the chest shows it.
struct WeeklyQuestModel {
  struct RewardModel {
    int32_t PictureId = 0;  // among the page's reward pictures
    int32_t RewardAmount = 0;
    RewardType Type = RewardType::Coin;
  };
  brimble::ClaimState ClaimState = brimble::ClaimState::InProgress;
  std::optional<TableType> WhereToProgress;  // declared, never filled
  int32_t Id = 0;
  int32_t TargetValue = 0;
  int32_t ProgressValue = 0;
  std::string Title;
  std::vector<RewardModel> Rewards;
};

// A reward's amounts by kind, in the order the quest lists them (coins before gems).
using QuestRewards = std::vector<std::pair<RewardType, int32_t>>;

// A reward picture of the page, by id (1 coins, 2 gems).
struct RewardPictures {
  std::shared_ptr<eng::render::Sprite> Sprite;
  int32_t Id = 0;
};

inline constexpr int32_t kCoinRewardPicture = 1;
inline constexpr int32_t kGemRewardPicture = 2;

WeeklyQuestModel CreateWeeklyQuestModel(const WeeklyQuestApiModel::QuestModel& apiModel);
QuestRewards RewardsOf(const WeeklyQuestModel& quest);
// "{target}/{progress}", as the chest and the rows write their progress.
std::string ProgressText(int32_t target, int32_t progress);
// Where a bar stands for `progress`: a small non-zero progress shows as `share` of the target.
int32_t ShownProgress(int32_t target, int32_t progress, double share);

}  // namespace brimble
