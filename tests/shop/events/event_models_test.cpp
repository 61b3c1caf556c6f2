// The event reply as the stand-in's events world writes it from the wire tables, read into the
// client's models and converted into what the page shows.
#include <gtest/gtest.h>

#include <string>

#include "platform/json/json.h"
#include "shop/catalogue/shop_clock.h"
#include "shop/events/event_models.h"
#include "shop/events/event_request_handler.h"
#include "shop/events/featured_cards.h"
#include "shop/shop_fixture.h"
#include "standin/world/events_world.h"

namespace brimble::testing {
namespace {

// Turns JSON into the reply model with Read, then into the page's model with ConvertEventReply,
// which gives either a model or nothing and a reason in `fault`. One test takes its reply from the
// events world; most others start from a small valid reply and change the part under test. An
// unreadable text is recorded as a failure and yields an empty model, so a test can run on. The
// last test stands apart and checks the pair of cards that goes with a picture id.
EventReplyModel Read(const std::string& json) {
  std::string error;
  auto model = platform::json::FromJson<EventReplyModel>(json, &error);
  EXPECT_TRUE(model) << error;
  return model.value_or(EventReplyModel{});
}

// A current event as the wire tables write it, the attempt and prizes replaced by `edit`.
nlohmann::json Reply(const std::function<void(nlohmann::json& current)>& edit = {}) {
  // Valid as it stands: one attempt, one prize, two different card kinds, and a gem cost with the
  // coin cost null. A test therefore needs to change only what it is about.
  nlohmann::json current = {{"Id", 5},
                            {"Cards", {{{"Count", 4}, {"Type", 15}}, {{"Count", 2}, {"Type", 14}}}},
                            {"EndDate", "2030-01-01T00:00:00Z"},
                            {"Leaderboard",
                             {{"TopUsers",
                               {{{"Avatar", 3},
                                 {"CrownId", nullptr},
                                 {"DisplayName", "Ava"},
                                 {"Level", 4},
                                 {"Rank", 1},
                                 {"Score", 90},
                                 {"Id", 77}}}},
                              {"User", nullptr}}},
                            {"UserAttempt",
                             {{"LoseCount", 1},
                              {"MaxLossesAllowed", 3},
                              {"ReAttemptCoinCost", nullptr},
                              {"ReAttemptGemCost", 25},
                              {"Score", 40}}},
                            {"Rewards", {{"FirstRankCoinReward", 500}}},
                            {"PictureId", 2},
                            {"Name", "E"}};
  // The edit sees the current event alone, before it is wrapped, so it cannot alter the last
  // finished event or the scores.
  if (edit) edit(current);
  return {{"CurrentEvent", current}, {"LastFinishedEvent", nullptr}, {"Scores", {10, 0}}};
}

// The reply goes through text and back, so an edit meets the same reading of names, nulls and
// missing members as a served reply.
std::optional<EventModel> Convert(const nlohmann::json& reply, std::string& fault) {
  return ConvertEventReply(Read(reply.dump()), fault);
}

class EventModelsTest : public ShopFixture {};

TEST_F(EventModelsTest, TheWorldsReplyReadsIntoTheModelsAndConvertsForThePage) {
  auto search = std::shared_ptr<standin::SearchWorld>();
  standin::EventsWorld world(state, search, {});
  // Gives the player an attempt, which is what puts them in the standings checked further down.
  world.SetAttempt(accountId, 2, 70);
  // The model is taken straight from the world and written out as text, with no request in
  // between.
  const EventReplyModel reply = Read(platform::json::Dump(world.FetchModel(accountId)));
  ASSERT_TRUE(reply.CurrentEvent);
  ASSERT_TRUE(reply.LastFinishedEvent);
  EXPECT_EQ(reply.Scores, (std::vector<int32_t>{100, 60, 30, 10}));

  std::string fault;
  std::optional<EventModel> model = ConvertEventReply(reply, fault);
  ASSERT_TRUE(model) << fault;
  const EventModel::CurrentEventData& current = *model->CurrentEvent;
  // A copy of the world's event is the measure, so the identity checks hold for whatever event the
  // world serves.
  const standin::EventsWorld::Event served = *world.currentEvent();
  EXPECT_EQ(current.Id, served.id);
  EXPECT_EQ(current.Name, served.name);
  EXPECT_EQ(current.PictureId, served.pictureId);
  ASSERT_EQ(current.EventCards.size(), served.cards.size());
  EXPECT_EQ(current.EventCards[6], (std::pair<CardType, std::optional<int32_t>>{CardType::Spy, 3}));
  EXPECT_EQ(current.ContinueCostType, AssetType::Coin);
  EXPECT_EQ(current.ContinueCost, 300);
  EXPECT_EQ(current.UserAttempt, (UserAttempt{2, 3, 70}));
  // Coin prizes by rank, then the gem prize.
  ASSERT_EQ(current.Rewards.size(), 4u);
  // The three coin prizes take places 0 to 2, which puts the gem prize for rank 1 at index 3. Rank
  // alone does not order the list.
  EXPECT_EQ(current.Rewards[0].Amount, 5000);
  EXPECT_EQ(current.Rewards[3].AssetType, AssetType::Gem);
  EXPECT_EQ(current.Rewards[3].Rank, 1);
  // About two days and five hours are left, on the server clock.
  const double hours = static_cast<double>(current.RemainingTime.count()) / 36e9;
  EXPECT_NEAR(hours, 53, 0.1);
  // The player has played: the standings hold them among the bots, with their own row.
  ASSERT_TRUE(current.LeaderBoardData.ThisUserData);
  EXPECT_EQ(current.LeaderBoardData.ThisUserData->Id, accountId);
  EXPECT_EQ(current.LeaderBoardData.ThisUserData->Score, 70);
  EXPECT_EQ(current.LeaderBoardData.UserDatas.size(), 10u);
  EXPECT_EQ(current.LeaderBoardData.UserDatas[0].Rank, 1);
  EXPECT_EQ(model->LastFinishedEvent->Id, 11);
  // A finished event can lack the player's own row even when the current one has it.
  EXPECT_FALSE(model->LastFinishedEvent->Leaderboard.ThisUserData);
}

TEST_F(EventModelsTest, MemberNamesAreReadWithoutRegardToCaseAndNullsAreEmpty) {
  // The names mix camel case with all lower case to show that neither is required. The null
  // current event and null scores are allowed content, not faults.
  const EventReplyModel reply =
      Read(R"({"currentEvent":null,"lastfinishedevent":{"id":3,"leaderboard":{"topUsers":[],)"
           R"("user":{"avatar":2,"crownId":4,"displayName":"Me","level":9,"rank":12,"score":5,)"
           R"("id":8}},"pictureId":11,"name":"Old"},"scores":null})");
  std::string fault;
  std::optional<EventModel> model = ConvertEventReply(reply, fault);
  ASSERT_TRUE(model);
  // Without a current event there is still a model, so its users must test this member before
  // reading it.
  EXPECT_FALSE(model->CurrentEvent);
  ASSERT_TRUE(model->LastFinishedEvent);
  const auto& me = model->LastFinishedEvent->Leaderboard.ThisUserData;
  ASSERT_TRUE(me);
  EXPECT_EQ(me->CrownId, 4);
  EXPECT_EQ(me->Rank, 12);
  // A null list arrives as an empty one.
  EXPECT_TRUE(model->Scores.empty());
}

TEST_F(EventModelsTest, PrizesAndTheContinueCostFollowWhatIsPresent) {
  struct Case {
    const char* name;
    nlohmann::json rewards;
    // JSON null stands for a cost that is not offered, which differs from 0, a real price.
    nlohmann::json coinCost, gemCost;
    std::vector<std::string> prizes;  // "currency rank amount"
    std::string cost;
  };
  const Case cases[] = {
      {"coin 1 and 3, gem 1",
       {{"FirstRankCoinReward", 100}, {"ThirdRankCoinReward", 30}, {"FirstRankGemReward", 5}},
       nullptr,
       20,
       {"coin 1 100", "coin 3 30", "gem 1 5"},
       "gem 20"},
      {"a coin cost of 0 wins over a gem cost", {}, 0, 20, {}, "coin 0"},
      {"coins only", {{"SecondRankCoinReward", 50}}, 75, nullptr, {"coin 2 50"}, "coin 75"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string fault;
    auto model = Convert(Reply([&](nlohmann::json& current) {
                           // Replaces the prizes as a whole, so none of the base reply's remain. A
                           // case with `{}` writes null here and expects an empty prize list.
                           current["Rewards"] = c.rewards;
                           current["UserAttempt"]["ReAttemptCoinCost"] = c.coinCost;
                           current["UserAttempt"]["ReAttemptGemCost"] = c.gemCost;
                         }),
                         fault);
    ASSERT_TRUE(model) << fault;
    std::vector<std::string> prizes;
    // Spells each prize as currency, rank and amount, so the comparison covers order too: coins by
    // rank, then gems, with absent ranks skipped. "coin 1 100", "coin 3 30", "gem 1 5" has no gap
    // for rank 2.
    for (const auto& r : model->CurrentEvent->Rewards)
      prizes.push_back(std::string(r.AssetType == AssetType::Gem ? "gem " : "coin ") +
                       std::to_string(r.Rank) + " " + std::to_string(r.Amount));
    EXPECT_EQ(prizes, c.prizes);
    const auto& e = *model->CurrentEvent;
    // A coin cost is used whenever it is present, even at 0, and the gem cost only when there is
    // none. Coin 0 with gem 20 gives "coin 0"; coin null with gem 20 gives "gem 20".
    EXPECT_EQ(std::string(e.ContinueCostType == AssetType::Gem ? "gem " : "coin ") +
                  std::to_string(e.ContinueCost),
              c.cost);
  }
}

TEST_F(EventModelsTest, AReplyThatCannotBeShownIsRefusedWithItsReason) {
  struct Case {
    const char* name;
    // Each edit breaks one thing. Clearing the gem cost is enough to leave no price, since the
    // base reply's coin cost is already null, and the added card repeats type 15, which is in the
    // list already.
    std::function<void(nlohmann::json&)> edit;
    const char* fault;
  };
  const Case cases[] = {
      {"no attempt", [](nlohmann::json& c) { c.erase("UserAttempt"); }, "no attempt"},
      {"null leaderboard", [](nlohmann::json& c) { c["Leaderboard"] = nullptr; }, "no leaderboard"},
      {"no re-attempt cost",
       [](nlohmann::json& c) { c["UserAttempt"]["ReAttemptGemCost"] = nullptr; },
       "no re-attempt cost"},
      {"a card kind twice",
       [](nlohmann::json& c) {
         c["Cards"].push_back({{"Count", 1}, {"Type", 15}});
       },
       "twice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string fault;
    EXPECT_FALSE(Convert(Reply(c.edit), fault));
    // Looks for a fragment, so the reason may say more than the words given here.
    EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
  }
  std::string fault;
  // The handler's own conversion has to refuse an empty reply as well, before there is any event
  // to look at.
  EXPECT_FALSE(EventRequestHandler::ConvertToEventModel({}, fault)) << "a reply without a model";
}

TEST_F(EventModelsTest, AnEndDateInThePastLeavesANegativeRemainingTime) {
  std::string fault;
  auto model =
      Convert(Reply([](nlohmann::json& c) { c["EndDate"] = "2001-01-01T00:00:00Z"; }), fault);
  ASSERT_TRUE(model);
  // An event that is over is converted, not refused, so whoever shows the remaining time has to
  // cope with a value below zero.
  EXPECT_LT(model->CurrentEvent->RemainingTime, TimeSpan::zero());
}

TEST(FeaturedCards, EachPictureIdNamesItsPairAndAnyOtherNone) {
  struct Case {
    // Any integer is accepted. Ids without a pair, here 0, 12 and -3, give None on both sides, and
    // id 11 gives the same card twice, so the two sides need not differ.
    int32_t id;
    CardType left, right;
  };
  const Case cases[] = {
      {1, CardType::Swap, CardType::Tornado},     {3, CardType::Spy, CardType::Tornado},
      {7, CardType::Spinner, CardType::BurnSame}, {10, CardType::Spinner, CardType::Spy},
      {11, CardType::Copy, CardType::Copy},       {0, CardType::None, CardType::None},
      {12, CardType::None, CardType::None},       {-3, CardType::None, CardType::None}};
  for (const Case& c : cases) {
    // The pair is ordered, left card first, so swapped sides would fail.
    EXPECT_EQ(FeaturedCardPair(c.id), std::make_pair(c.left, c.right)) << c.id;
  }
}

}  // namespace
}  // namespace brimble::testing
