/*
 * Reads the match's JSON records into their typed models and checks what comes out: names in both
 * spellings, numbers turned into enums, and values that are null or missing. One long snapshot
 * feeds the round trip between the spellings, while the other tests parse short texts of their
 * own. A parse result is asserted before it is dereferenced, so a failed read ends its test there
 * instead of crashing the run.
 */
#include <gtest/gtest.h>

#include <string>

#include "match/engine/match_models.h"
#include "platform/json/json.h"

namespace brimble {
namespace {

using platform::json::FromJson;
using platform::json::JsonCase;
using platform::json::ToJson;

// A snapshot as the REST fetch sends it (names as declared).
const char* kRestSnapshot = R"({
  "Game": {
    "id": "m-17", "Direction": 1,
    "DiscardPileCards": [{"Hidden": false, "Id": 4, "Type": 5, "CopiedType": null}],
    "DrawPileRemainingCardCount": 23,
    "Players": [
      {"RemainingTurnCount": 2, "Avatar": 7, "CardCount": 5, "DisplayName": "سارا",
       "HasLeftTheGame": false, "Id": 9007199254740993, "Seat": 3, "IsConnected": true,
       "IsDead": false, "CrownId": null, "GiftType": 4}],
    "Event": {"BombDefused": true, "SeenCards": null, "DrawnCard": {"Hidden": false, "Id": 11,
              "Type": 0}, "PlayedCard": null, "PlayerId": 9007199254740993,
              "RemainingSeconds": 12.5, "TargetPlayerId": null, "TotalSeconds": 20},
    "LeaverTrophyPenalty": 0, "SpecialDrawCosts": [10, 20], "Gifts": [{"Type": 2, "Price": 50,
              "Currency": 1}]
  },
  "Player": {"Cards": [{"Hidden": false, "Id": 1, "Type": 13, "CopiedType": 8}],
             "UsedSpecialDrawCount": 1},
  "GameType": 4,
  "VoiceServer": {"HostAddress": "10.0.0.1", "Port": 7777}
})";

// Reads the declared names, writes the record in camel case and reads that back. The two models
// are compared as text written from each, so a field lost under one spelling shows up without the
// models needing an equality operator.
TEST(MatchModels, RestAndHubSpellingsReadTheSame) {
  auto rest = FromJson<UserGameModel>(kRestSnapshot);
  ASSERT_TRUE(rest);
  // The hub sends the same record with camel-case names.
  std::string hubText = ToJson(*rest, JsonCase::Camel);
  // Proves that the second text really is in camel case; without it the round trip could pass by
  // reading the same spelling twice.
  EXPECT_NE(hubText.find("\"drawPileRemainingCardCount\":23"), std::string::npos);
  auto hub = FromJson<UserGameModel>(hubText);
  ASSERT_TRUE(hub);
  EXPECT_EQ(ToJson(*hub), ToJson(*rest));

  const GameModel& g = rest->Game;
  EXPECT_EQ(g.id, "m-17");
  EXPECT_EQ(g.Direction, TurnDirection::counterClockwise);
  ASSERT_EQ(g.Players.size(), 1u);
  // The id is 2^53 + 1, the first whole number a double cannot hold. Read through a double it
  // would come out as 9007199254740992.
  EXPECT_EQ(g.Players[0].Id, 9007199254740993LL);  // 64-bit ids stay exact
  EXPECT_EQ(g.Players[0].GiftType, GiftType::Heart);
  EXPECT_FALSE(g.Players[0].CrownId.has_value());
  ASSERT_TRUE(g.Event && g.Event->DrawnCard);
  // Bomb is number 0, so a drawn bomb must not be mistaken for a card without a type.
  EXPECT_EQ(g.Event->DrawnCard->Type, CardType::Bomb);
  EXPECT_EQ(rest->Player.Cards[0].CopiedType, CardType::TargetedAttack);
  EXPECT_EQ(rest->GameType, GameType::TeamRanked);
  ASSERT_TRUE(rest->VoiceServer);
  EXPECT_EQ(rest->VoiceServer->Port, 7777);
}

// A missing key and an explicit null both read as no value, while false is an answer of its own.
// Code that treats the field as a plain bool would mix up the first two with the last.
TEST(MatchModels, BombDefusedKeepsItsThreeStates) {
  struct Case {
    const char* json;
    std::optional<bool> expected;
  } cases[] = {
      {R"({"PlayerId": 1})", std::nullopt},
      {R"({"PlayerId": 1, "BombDefused": null})", std::nullopt},
      {R"({"PlayerId": 1, "BombDefused": true})", true},
      {R"({"PlayerId": 1, "BombDefused": false})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    auto e = FromJson<GameModel::EventModel>(c.json);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->BombDefused, c.expected);
  }
}

// Absent keys leave optional fields unset: a hidden card carries neither id nor type, and a match
// without an event or gifts still reads. The empty cost list stays an empty list.
TEST(MatchModels, HiddenCardsAndAMatchBeforeTheFirstTurnRead) {
  auto hidden = FromJson<Card>(R"({"hidden": true})");
  ASSERT_TRUE(hidden);
  EXPECT_TRUE(hidden->Hidden);
  EXPECT_FALSE(hidden->Id);
  EXPECT_FALSE(hidden->Type);

  auto before = FromJson<GameModel>(R"({"id": "x", "Players": [], "SpecialDrawCosts": []})");
  ASSERT_TRUE(before);
  EXPECT_FALSE(before->Event);
  EXPECT_TRUE(before->SpecialDrawCosts.empty());
  EXPECT_FALSE(before->Gifts);
}

TEST(MatchModels, WrongTypesFailInsteadOfReadingGarbage) {
  std::string error;
  EXPECT_FALSE(FromJson<UserGameModel>(R"({"Game": {"Players": [{"Id": "seven"}]}})", &error));
  // The message has to name the field that failed, not just say that reading failed. The last
  // check passes no error string, which is an optional argument.
  EXPECT_NE(error.find("Id"), std::string::npos);
  EXPECT_FALSE(FromJson<Card>("not json"));
}

TEST(MatchModels, ResultsHandsAndVoicePeersRead) {
  auto result = FromJson<GameResultModel>(
      R"({"players": [{"id": 5, "placeNumber": 1, "level": 3, "displayName": "a"}],
          "places": [{"placeNumber": 1, "gainedTrophy": 30, "gainedCoin": 400},
                     {"placeNumber": 2, "gainedTrophy": -5}]})");
  // The second place leaves out gainedCoin, and its value must test false rather than repeat the
  // 400 read for the first place.
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->Players[0].IsUsed);
  EXPECT_EQ(result->Places[0].GainedCoin, 400);
  EXPECT_FALSE(result->Places[1].GainedCoin);

  // The root of this text is an array, which reads straight into a vector with no wrapping record.
  auto hands = FromJson<std::vector<PlayerCardModel>>(
      R"([{"playerId": 2, "cards": [{"hidden": true}, {"hidden": true}]}])");
  ASSERT_TRUE(hands);
  EXPECT_EQ((*hands)[0].Cards.size(), 2u);

  auto peers = FromJson<std::vector<UserVoiceDataModel>>(R"([{"userId": 3, "voiceId": "p3"}])");
  ASSERT_TRUE(peers);
  EXPECT_EQ((*peers)[0].VoiceId, "p3");
}

}  // namespace
}  // namespace brimble
