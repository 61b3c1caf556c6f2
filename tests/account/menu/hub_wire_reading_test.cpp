// Every model the main and game hubs carry, read by the hub's On-Demand reader and by the JSON
// helpers: wherever the first accepts a text, both read the same value.
#include <gtest/gtest.h>

#include "account/menu/main_hub_models.h"
#include "foundation/model/records.h"
#include "match/engine/match_models.h"
#include "support/json_differential.h"

namespace brimble {
namespace {

using testing_support::ExpectAgreement;

Card MakeCard(int32_t id, CardType type) {
  Card c;
  c.Id = id;
  c.Type = type;
  return c;
}

UserGameModel Snapshot() {
  UserGameModel m;
  m.Game.id = "m-1";
  m.Game.DrawPileRemainingCardCount = 12;
  for (int seat = 1; seat <= 2; ++seat) {
    GameModel::PlayerModel p;
    p.Seat = seat;
    p.Id = 9007199254740993 + seat;
    p.DisplayName = "بازیکن";
    p.CrownId = seat;
    m.Game.Players.push_back(p);
  }
  GameModel::EventModel e;
  e.PlayerId = 2;
  e.TotalSeconds = 15;
  e.RemainingSeconds = 9.5f;
  m.Game.Event = e;
  m.Game.DiscardPileCards = {MakeCard(1, CardType::Attack)};
  m.Player.Cards = {MakeCard(2, CardType::Defuse), MakeCard(3, CardType::Copy)};
  m.Player.Cards[1].CopiedType = CardType::Skip;
  return m;
}

TEST(HubWireReading, EveryHubModelReadsAlikeWithBothReaders) {
  ExpectAgreement(Snapshot());
  GameResultModel result;
  result.Players.resize(2);
  result.Players[0].DisplayName = "x";
  result.Places.resize(1);
  ExpectAgreement(result);
  PlayerCardModel hand;
  hand.PlayerId = 5;
  hand.Cards = {MakeCard(4, CardType::Swap)};
  ExpectAgreement(hand);
  UserVoiceDataModel voice;
  voice.UserId = 3;
  voice.VoiceId = "v";
  ExpectAgreement(voice);
  GameStartPlayerModel seat;
  seat.Id = 77;
  seat.DisplayName = "a";
  ExpectAgreement(seat);
  TeamMatchInviteUserModel invite;
  invite.Id = 8;
  invite.CrownId = 2;
  ExpectAgreement(invite);
}

}  // namespace
}  // namespace brimble
