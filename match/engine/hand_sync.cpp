/*
 * Searches one card list for each card of the other, in both directions, so the work grows with
 * the product of the two lengths.
 */
#include "match/engine/hand_sync.h"

#include <algorithm>

#include "match/engine/card_identity.h"

namespace brimble {

HandDiff DiffHand(const std::vector<Card>& shown, const std::vector<Card>& server) {
  HandDiff diff;
  // Asks only whether a match exists: duplicates are not counted against each other.
  auto in = [](const std::vector<Card>& list, const Card& card) {
    return std::any_of(list.begin(), list.end(),
                       [&](const Card& other) { return IsSameCard(card, other); });
  };
  for (size_t i = 0; i < shown.size(); ++i)
    if (!in(server, shown[i])) diff.removed.push_back(i);
  for (const Card& card : server)
    if (!IsBomb(card) && !in(shown, card)) diff.added.push_back(card);
  return diff;
}

}  // namespace brimble
