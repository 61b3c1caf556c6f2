#pragma once
#include "match/engine/match_models.h"

namespace brimble {

// Cards are told apart by their server ids. A card the client makes up (a hidden placeholder,
// a restored defuse or bomb) has no id, and an absent id never matches any card, so a made-up
// card can never stand in for a real one.
inline bool IsSameCard(const Card& a, const Card& b) {
  return a.Id.has_value() && b.Id.has_value() && *a.Id == *b.Id;
}

inline bool IsBomb(const Card& card) {
  return card.Type == CardType::Bomb;
}

}  // namespace brimble
