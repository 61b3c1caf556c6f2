#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "account/tables/table_model.h"
#include "foundation/model/card_type.h"
#include "foundation/model/currency.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "platform/json/date_time.h"
#include "platform/json/fields.h"

// The event endpoint's wire models and the view model the event page is filled from.
namespace brimble {

// The event fetch's reply. A missing optional value reads as empty; the attempt and the
// leaderboard of a current event are optional only so that a reply without them can be told
// from one with zeros, and refused.
struct GetCurrentAndLastFinishedEventResponseModel {
  struct CardModel {
    int32_t Count = 0;
    CardType Type = CardType::None;
  };
  struct UserModel {
    int32_t Avatar = 0;
    std::optional<int32_t> CrownId;
    std::string DisplayName;
    int32_t Level = 0;
    int32_t Rank = 0;  // 1-based
    int32_t Score = 0;
    int64_t Id = 0;
  };
  struct LeaderboardModel {
    std::vector<UserModel> TopUsers;  // in rank order
    std::optional<UserModel> User;    // the player; none without a standing
  };
  struct UserAttemptModel {
    int32_t LoseCount = 0;
    int32_t MaxLossesAllowed = 0;
    std::optional<int32_t> ReAttemptCoinCost;
    std::optional<int32_t> ReAttemptGemCost;
    int32_t Score = 0;
  };
  struct RewardModel {
    std::optional<int32_t> FirstRankCoinReward;
    std::optional<int32_t> SecondRankCoinReward;
    std::optional<int32_t> ThirdRankCoinReward;
    std::optional<int32_t> FirstRankGemReward;
    std::optional<int32_t> SecondRankGemReward;
    std::optional<int32_t> ThirdRankGemReward;
  };
  struct CurrentEventModel {
    int32_t Id = 0;
    std::vector<CardModel> Cards;
    platform::DateTime EndDate;  // server time
    std::optional<LeaderboardModel> Leaderboard;
    std::optional<UserAttemptModel> UserAttempt;
    RewardModel Rewards;
    int32_t PictureId = 0;
    std::string Name;
  };
  struct LastFinishedEventModel {
    int32_t Id = 0;
    LeaderboardModel Leaderboard;
    int32_t PictureId = 0;
    std::string Name;
  };

  std::optional<CurrentEventModel> CurrentEvent;
  std::optional<LastFinishedEventModel> LastFinishedEvent;
  std::vector<int32_t> Scores;  // score rewards of places 1 to 4 of an event match
};

using EventReplyModel = GetCurrentAndLastFinishedEventResponseModel;

BRIMBLE_JSON(EventReplyModel::CardModel, Count, Type)
BRIMBLE_JSON(EventReplyModel::UserModel, Avatar, CrownId, DisplayName, Level, Rank, Score, Id)
BRIMBLE_JSON(EventReplyModel::LeaderboardModel, TopUsers, User)
BRIMBLE_JSON(EventReplyModel::UserAttemptModel, LoseCount, MaxLossesAllowed, ReAttemptCoinCost,
             ReAttemptGemCost, Score)
BRIMBLE_JSON(EventReplyModel::RewardModel, FirstRankCoinReward, SecondRankCoinReward,
             ThirdRankCoinReward, FirstRankGemReward, SecondRankGemReward, ThirdRankGemReward)
BRIMBLE_JSON(EventReplyModel::CurrentEventModel, Id, Cards, EndDate, Leaderboard, UserAttempt,
             Rewards, PictureId, Name)
BRIMBLE_JSON(EventReplyModel::LastFinishedEventModel, Id, Leaderboard, PictureId, Name)
BRIMBLE_JSON(EventReplyModel, CurrentEvent, LastFinishedEvent, Scores)

// One row of an event leaderboard.
struct LeaderboardUserData {
  int32_t Rank = 0;
  int32_t Avatar = 0;
  std::optional<int32_t> CrownId;
  std::string DisplayName;
  int32_t Level = 0;
  int32_t Score = 0;
  int64_t Id = 0;
};

struct EventLeaderboardData {
  std::vector<LeaderboardUserData> UserDatas;  // in the reply's order
  std::optional<LeaderboardUserData> ThisUserData;
};

// The player's attempt at the current event; also what the device keeps of the last one shown.
struct UserAttempt {
  int32_t LoseCount = 0;
  int32_t MaxLossesAllowed = 0;
  int32_t Score = 0;
  bool operator==(const UserAttempt&) const = default;
};
BRIMBLE_JSON(UserAttempt, LoseCount, MaxLossesAllowed, Score)

// What the event page shows, built from one reply.
struct EventModel {
  struct Reward {
    brimble::AssetType AssetType = AssetType::Coin;
    int32_t Amount = 0;
    int32_t Rank = 0;  // 1, 2 or 3
  };
  struct CurrentEventData {
    std::string Name;
    DeckMap EventCards;
    TimeSpan RemainingTime{};  // from the conversion to the end
    EventLeaderboardData LeaderBoardData;
    brimble::UserAttempt UserAttempt;
    std::vector<Reward> Rewards;
    int32_t Id = 0;
    int32_t PictureId = 0;
    AssetType ContinueCostType = AssetType::Coin;
    int32_t ContinueCost = 0;
  };
  struct LastFinishedEventData {
    int32_t Id = 0;
    EventLeaderboardData Leaderboard;
    int32_t PictureId = 0;
    std::string Name;
  };

  std::optional<CurrentEventData> CurrentEvent;
  std::optional<LastFinishedEventData> LastFinishedEvent;
  std::vector<int32_t> Scores;
};

// A leaderboard as the page lists it: the top users in order and the player's own row.
EventLeaderboardData ConvertLeaderboard(const EventReplyModel::LeaderboardModel& board);

// The view model of a reply, with the time left measured from the server clock now. Empty, with
// the reason in `fault`, when the reply cannot be shown: a current event without its attempt,
// its leaderboard or either re-attempt cost, or whose deck names a card kind twice.
std::optional<EventModel> ConvertEventReply(const EventReplyModel& reply, std::string& fault);

}  // namespace brimble
