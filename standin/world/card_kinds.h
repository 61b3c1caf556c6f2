#pragma once
#include <cstdint>

namespace standin {

// Card kinds by the numbers the wire carries.
enum class MatchCard : int32_t {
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

}  // namespace standin
