#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/model/card_type.h"
#include "foundation/model/game_enums.h"
#include "platform/json/fields.h"

namespace brimble {

// The ranked and team table kinds, as numbers on the wire.
enum class GameTableType : int32_t { Any = -1, beginner = 0, professional = 1, royal = 2 };

// One table of a table list.
struct TableModel {
  struct Card {
    CardType Type = CardType::None;
    std::optional<int32_t> Count;
  };

  std::string TableName;  // not shown
  std::vector<Card> Cards;
  int32_t Entry = 0;  // coins
  int32_t FirstPlacePrize = 0;
  std::optional<int32_t> SecondPlacePrize;  // absent for single-prize tables
  int32_t RequiredLevel = 0;
  int32_t OnlineUserCount = 0;
  GameTableType Type = GameTableType::beginner;
  int32_t ScoreAndExperienceMultiplier = 1;
};
BRIMBLE_JSON(TableModel::Card, Type, Count)
BRIMBLE_JSON(TableModel, TableName, Cards, Entry, FirstPlacePrize, SecondPlacePrize, RequiredLevel,
             OnlineUserCount, Type, ScoreAndExperienceMultiplier)

// A deck as the grid shows it: card kinds in the order given, each with its optional count.
using DeckMap = std::vector<std::pair<CardType, std::optional<int32_t>>>;

// The deck of a table, each kind once (a repeated kind keeps its first place and its last count).
DeckMap MakeDeckMap(const std::vector<TableModel::Card>& cards);

// The table kind of the next match for a ranked table; anything unknown reads as Beginner.
TableType RankedTableType(GameTableType type);

}  // namespace brimble
