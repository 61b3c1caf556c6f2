#pragma once
#include <cstddef>
#include <vector>

#include "match/engine/match_models.h"

namespace brimble {

// How a shown hand becomes the server's: which shown cards go (by position in the shown list)
// and which of the server's cards come, matched by card id. A bomb in the server's list never
// comes this way: it reaches the hand through its draw. A card without an id matches nothing,
// so a made-up card always goes and a server card without an id always comes.
struct HandDiff {
  std::vector<size_t> removed;  // ascending
  std::vector<Card> added;      // in the server's order
};

HandDiff DiffHand(const std::vector<Card>& shown, const std::vector<Card>& server);

}  // namespace brimble
