#pragma once
#include <cstdint>

#include "foundation/model/currency.h"
#include "foundation/player/game_data_models.h"

namespace brimble {

// The account's balance of one kind; null for a kind it has none of.
int32_t* BalanceOf(AccountModel& account, AssetType type);
// Moves a balance by `delta`, kept within 0 and the largest 32-bit count. False when the
// account has no balance of that kind.
bool ChangeBalance(AccountModel& account, AssetType type, int64_t delta);

}  // namespace brimble
