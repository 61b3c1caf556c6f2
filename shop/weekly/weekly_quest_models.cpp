/*
 * Turns a server quest into the model the page shows, and derives reward lists, progress text and
 * bar position. The functions share no state.
 */
#include "shop/weekly/weekly_quest_models.h"

namespace brimble {

WeeklyQuestModel CreateWeeklyQuestModel(const WeeklyQuestApiModel::QuestModel& apiModel) {
  WeeklyQuestModel quest;
  quest.Id = apiModel.Id;
  quest.TargetValue = apiModel.TargetValue;
  quest.ProgressValue = apiModel.ProgressValue;
  quest.Title = apiModel.Title;
  quest.ClaimState = apiModel.Status;
  // An absent reward adds no entry, while a present zero does.
  if (apiModel.CoinReward)
    quest.Rewards.push_back({kCoinRewardPicture, *apiModel.CoinReward, RewardType::Coin});
  if (apiModel.GemReward)
    quest.Rewards.push_back({kGemRewardPicture, *apiModel.GemReward, RewardType::Gem});
  return quest;
}

QuestRewards RewardsOf(const WeeklyQuestModel& quest) {
  QuestRewards rewards;
  for (const auto& reward : quest.Rewards) rewards.emplace_back(reward.Type, reward.RewardAmount);
  return rewards;
}

std::string ProgressText(int32_t target, int32_t progress) {
  return std::to_string(target) + "/" + std::to_string(progress);
}

int32_t ShownProgress(int32_t target, int32_t progress, double share) {
  // Zero stays zero, and a target of zero never reaches the division.
  if (progress == 0 || target <= 0) return progress;
  // With target 100 and share 0.055, progress 2 (0.02) shows as 5, 5.5 cut to a whole number;
  // progress 6 stays 6.
  if (static_cast<double>(progress) / target < share)
    return static_cast<int32_t>(static_cast<double>(target) * share);
  return progress;
}

}  // namespace brimble
