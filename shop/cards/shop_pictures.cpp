/*
 * Picks picture ids by amount; the first bound above the amount wins, so 1,000 coins is already
 * 103.
 */
#include "shop/cards/shop_pictures.h"

namespace brimble::shop_pictures {

int32_t Coins(int32_t amount) {
  if (amount < 1000) return 102;
  if (amount < 2000) return 103;
  if (amount < 5000) return 104;
  if (amount < 10000) return 105;
  return 106;
}

// Bounds differ from those of GemsInDetails: 150 gems give 204 here and 205 there.
int32_t Gems(int32_t amount) {
  if (amount < 100) return 205;
  if (amount < 200) return 204;
  if (amount < 500) return 203;
  if (amount < 1000) return 202;
  return 201;
}

int32_t GemsInDetails(int32_t amount) {
  if (amount < 200) return 205;
  if (amount < 500) return 204;
  if (amount < 1000) return 203;
  if (amount < 2000) return 202;
  return 201;
}

int32_t GiftCoupon(GiftType type) {
  const auto n = static_cast<int32_t>(type);
  return n >= 1 && n <= 6 ? 400 + n : 0;
}

}  // namespace brimble::shop_pictures
