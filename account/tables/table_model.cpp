/*
 * Converts table data into the forms that the deck grid and the next match use.
 */
#include "account/tables/table_model.h"

#include <algorithm>

namespace brimble {

DeckMap MakeDeckMap(const std::vector<TableModel::Card>& cards) {
  DeckMap deck;
  for (const TableModel::Card& card : cards) {
    auto same = std::find_if(deck.begin(), deck.end(),
                             [&](const auto& entry) { return entry.first == card.Type; });
    if (same != deck.end()) {
      // Counts are replaced, not summed: A 2, B 1, A 3 gives A 3, B 1. A later absent count also
      // replaces a number.
      same->second = card.Count;
    } else {
      deck.emplace_back(card.Type, card.Count);
    }
  }
  return deck;
}

TableType RankedTableType(GameTableType type) {
  switch (type) {
    case GameTableType::professional:
      return TableType::Pro;
    case GameTableType::royal:
      return TableType::Royal;
    // Takes beginner, Any and unlisted numbers.
    default:
      return TableType::Beginner;
  }
}

}  // namespace brimble
