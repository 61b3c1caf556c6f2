#pragma once
#include <cstdint>

namespace brimble {

// The kind of a card. A played Copy card carries what it copies in a separate field.
enum class CardType : int32_t {
  Copied = -2,
  None = -1,
  Bomb = 0,
  Defuse = 1,
  Attack = 2,
  Favor = 3,
  SeeTheFuture = 4,
  Skip = 5,
  Shuffle = 6,
  DrawFromBottom = 7,
  TargetedAttack = 8,
  Reverse = 9,
  SuperSkip = 10,
  Vacuum = 11,
  ObserveAndPick = 12,
  Copy = 13,
  Tornado = 14,
  Spy = 15,
  Spinner = 16,
  BurnSame = 17,
  Swap = 18,
};

}  // namespace brimble
