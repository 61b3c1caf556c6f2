#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/model/card_type.h"
#include "foundation/model/currency.h"
#include "foundation/model/game_enums.h"
#include "platform/json/fields.h"

// What the server tells one client about a match. Read from the REST match fetch (names as
// declared) and from the game hub (camel case); reads ignore letter case, so both roads give
// the same values. The client never sends these.
namespace brimble {

struct Card {
  bool Hidden = false;
  std::optional<int32_t> Id;  // absent on hidden cards and on cards the client makes up
  std::optional<CardType> Type;
  std::optional<CardType> CopiedType;  // what a Copy card copies
};
BRIMBLE_JSON(Card, Hidden, Id, Type, CopiedType)

// A gift that may be thrown at another seat during the match.
struct Gift {
  GiftType Type = GiftType::Soda;
  int32_t Price = 0;
  brimble::Currency Currency = brimble::Currency::Coin;
};
BRIMBLE_JSON(Gift, Type, Price, Currency)

struct GameModel {
  struct EventModel {
    // Absent: a drawn bomb is undecided; true: defused, to be put back; false: not defused.
    std::optional<bool> BombDefused;
    std::optional<std::vector<Card>> SeenCards;
    std::optional<Card> DrawnCard;
    std::optional<Card> PlayedCard;
    int64_t PlayerId = 0;
    float RemainingSeconds = 0;
    std::optional<int64_t> TargetPlayerId;
    float TotalSeconds = 0;
  };
  struct PlayerModel {
    int32_t RemainingTurnCount = 0;
    int32_t Avatar = 0;
    int32_t CardCount = 0;
    std::string DisplayName;
    bool HasLeftTheGame = false;
    int64_t Id = 0;
    int32_t Seat = 0;  // 1 to 4
    bool IsConnected = false;
    bool IsDead = false;
    std::optional<int32_t> CrownId;
    std::optional<brimble::GiftType> GiftType;
  };

  std::string id;
  TurnDirection Direction = TurnDirection::clockwise;
  std::vector<Card> DiscardPileCards;  // bottom to top
  int32_t DrawPileRemainingCardCount = 0;
  std::vector<PlayerModel> Players;
  std::optional<EventModel> Event;  // absent before the first turn
  int32_t LeaverTrophyPenalty = 0;
  std::vector<int32_t> SpecialDrawCosts;
  std::optional<std::vector<Gift>> Gifts;
};
BRIMBLE_JSON(GameModel::EventModel, BombDefused, SeenCards, DrawnCard, PlayedCard, PlayerId,
             RemainingSeconds, TargetPlayerId, TotalSeconds)
BRIMBLE_JSON(GameModel::PlayerModel, RemainingTurnCount, Avatar, CardCount, DisplayName,
             HasLeftTheGame, Id, Seat, IsConnected, IsDead, CrownId, GiftType)
BRIMBLE_JSON(GameModel, id, Direction, DiscardPileCards, DrawPileRemainingCardCount, Players, Event,
             LeaverTrophyPenalty, SpecialDrawCosts, Gifts)

struct UserGameModel {
  struct ThisPlayerModel {
    std::vector<Card> Cards;
    int32_t UsedSpecialDrawCount = 0;
  };
  struct VoiceServerModel {
    std::string HostAddress;
    int32_t Port = 0;
  };

  GameModel Game;
  ThisPlayerModel Player;
  brimble::GameType GameType = brimble::GameType::Ranked;
  std::optional<VoiceServerModel> VoiceServer;
};
BRIMBLE_JSON(UserGameModel::ThisPlayerModel, Cards, UsedSpecialDrawCount)
BRIMBLE_JSON(UserGameModel::VoiceServerModel, HostAddress, Port)
BRIMBLE_JSON(UserGameModel, Game, Player, GameType, VoiceServer)

struct GameResultModel {
  struct PlayerModel {
    int32_t Avatar = 0;
    std::optional<int32_t> CrownId;
    std::string DisplayName;
    int64_t Id = 0;
    int32_t Level = 0;
    int32_t PlaceNumber = 0;
    bool HasLeft = false;
    bool IsUsed = false;  // marked by the result window, never by the server
  };
  struct PlaceModel {
    std::optional<int32_t> GainedCoin;
    int32_t GainedTrophy = 0;
    int32_t PlaceNumber = 0;
  };

  std::vector<PlayerModel> Players;
  std::vector<PlaceModel> Places;
};
BRIMBLE_JSON(GameResultModel::PlayerModel, Avatar, CrownId, DisplayName, Id, Level, PlaceNumber,
             HasLeft, IsUsed)
BRIMBLE_JSON(GameResultModel::PlaceModel, GainedCoin, GainedTrophy, PlaceNumber)
BRIMBLE_JSON(GameResultModel, Players, Places)

// One player's hand after a card that moves hands (spinner, swap, tornado).
struct PlayerCardModel {
  std::vector<Card> Cards;
  int64_t PlayerId = 0;
};
BRIMBLE_JSON(PlayerCardModel, Cards, PlayerId)

// Which voice-chat peer belongs to which player.
struct UserVoiceDataModel {
  int64_t UserId = 0;
  std::string VoiceId;
};
BRIMBLE_JSON(UserVoiceDataModel, UserId, VoiceId)

}  // namespace brimble
