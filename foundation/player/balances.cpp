/*
 * Maps an asset kind to its field in the account and changes that field in place, within its
 * limits.
 */
#include "foundation/player/balances.h"

#include <algorithm>
#include <limits>

namespace brimble {

int32_t* BalanceOf(AccountModel& account, AssetType type) {
  switch (type) {
    case AssetType::Coin:
      return &account.Coins;
    case AssetType::Gem:
      return &account.Gems;
    case AssetType::GiftCoin:
      return &account.GiftCoins;
    case AssetType::GiftGem:
      return &account.GiftGems;
  }
  return nullptr;
}

bool ChangeBalance(AccountModel& account, AssetType type, int64_t delta) {
  int32_t* balance = BalanceOf(account, type);
  if (!balance) return false;
  // Summed in 64 bits, so passing the 32-bit limit is clamped, not wrapped: 100 with -250 becomes
  // 0, and still returns true.
  const int64_t value = static_cast<int64_t>(*balance) + delta;
  *balance =
      static_cast<int32_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
  return true;
}

}  // namespace brimble
