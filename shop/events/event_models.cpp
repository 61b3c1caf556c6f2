/*
 * Turns the event endpoint's reply into the page's view model. ConvertEventReply checks the
 * attempt, the leaderboard and the cost before it fills in the current event, then checks the deck
 * card by card. A refusal returns no model at all, so the last finished event and the scores go
 * with it, while a reply without a current event is accepted.
 */
#include "shop/events/event_models.h"

#include <algorithm>

#include "shop/catalogue/shop_clock.h"

namespace brimble {
namespace {

// Values are matched by position to LeaderboardUserData, whose field order differs from the wire
// model's. Swapping two integer fields there would still compile and mix up their values.
LeaderboardUserData ConvertUser(const EventReplyModel::UserModel& user) {
  return {user.Rank, user.Avatar, user.CrownId, user.DisplayName, user.Level, user.Score, user.Id};
}

// Prizes of ranks 1 to 3: every coin prize first, then every gem prize, each in rank order.
std::vector<EventModel::Reward> ConvertRewards(const EventReplyModel::RewardModel& r) {
  std::vector<EventModel::Reward> rewards;
  const std::optional<int32_t> coins[] = {r.FirstRankCoinReward, r.SecondRankCoinReward,
                                          r.ThirdRankCoinReward};
  const std::optional<int32_t> gems[] = {r.FirstRankGemReward, r.SecondRankGemReward,
                                         r.ThirdRankGemReward};
  // Coins for ranks 1 and 2 with gems for rank 1 give coin 1, coin 2, gem 1. A missing amount adds
  // no entry, but an amount of zero does.
  for (int32_t rank = 1; rank <= 3; ++rank)
    if (const auto& amount = coins[rank - 1]) rewards.push_back({AssetType::Coin, *amount, rank});
  for (int32_t rank = 1; rank <= 3; ++rank)
    if (const auto& amount = gems[rank - 1]) rewards.push_back({AssetType::Gem, *amount, rank});
  return rewards;
}

}  // namespace

EventLeaderboardData ConvertLeaderboard(const EventReplyModel::LeaderboardModel& board) {
  EventLeaderboardData data;
  if (board.User) data.ThisUserData = ConvertUser(*board.User);
  data.UserDatas.reserve(board.TopUsers.size());
  for (const auto& user : board.TopUsers) data.UserDatas.push_back(ConvertUser(user));
  return data;
}

std::optional<EventModel> ConvertEventReply(const EventReplyModel& reply, std::string& fault) {
  EventModel model;
  if (const auto& current = reply.CurrentEvent) {
    if (!current->UserAttempt) {
      fault = "the current event has no attempt";
      return std::nullopt;
    }
    if (!current->Leaderboard) {
      fault = "the current event has no leaderboard";
      return std::nullopt;
    }
    const EventReplyModel::UserAttemptModel& attempt = *current->UserAttempt;
    if (!attempt.ReAttemptCoinCost && !attempt.ReAttemptGemCost) {
      fault = "the current event's attempt has no re-attempt cost";
      return std::nullopt;
    }
    EventModel::CurrentEventData& data = model.CurrentEvent.emplace();
    data.Id = current->Id;
    data.PictureId = current->PictureId;
    data.Name = current->Name;
    // Coins win when both costs are present. The gem cost can be read without a test in the other
    // branch because a reply with neither was refused above.
    if (attempt.ReAttemptCoinCost) {
      data.ContinueCostType = AssetType::Coin;
      data.ContinueCost = *attempt.ReAttemptCoinCost;
    } else {
      data.ContinueCostType = AssetType::Gem;
      data.ContinueCost = *attempt.ReAttemptGemCost;
    }
    for (const auto& card : current->Cards) {
      // Only the kinds added so far are compared, so it is the second card of a kind that refuses
      // the reply.
      const bool twice = std::any_of(data.EventCards.begin(), data.EventCards.end(),
                                     [&card](const auto& kind) { return kind.first == card.Type; });
      if (twice) {
        fault = "the current event's deck names card kind " +
                std::to_string(static_cast<int32_t>(card.Type)) + " twice";
        return std::nullopt;
      }
      data.EventCards.emplace_back(card.Type, card.Count);
    }
    data.Rewards = ConvertRewards(current->Rewards);
    data.RemainingTime = TimeUntil(current->EndDate);
    data.LeaderBoardData = ConvertLeaderboard(*current->Leaderboard);
    data.UserAttempt = {attempt.LoseCount, attempt.MaxLossesAllowed, attempt.Score};
  }
  if (const auto& last = reply.LastFinishedEvent) {
    model.LastFinishedEvent = EventModel::LastFinishedEventData{
        last->Id, ConvertLeaderboard(last->Leaderboard), last->PictureId, last->Name};
  }
  model.Scores = reply.Scores;
  return model;
}

}  // namespace brimble
