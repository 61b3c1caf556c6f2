#pragma once
#include <cstdint>

#include "foundation/model/game_enums.h"

// The shop's pictures of an amount, by id among the remote shop pictures.
namespace brimble::shop_pictures {

inline constexpr int32_t kCoinVideo = 101;
inline constexpr int32_t kGemVideo = 206;
inline constexpr int32_t kEmojis = 501;

// Coins: 102 below 1,000 up to 106 from 10,000; the same everywhere in the shop.
int32_t Coins(int32_t amount);
// Gems as cards show them: 205 below 100 down to 201 from 1,000.
int32_t Gems(int32_t amount);
// Gems as the pack details popup shows them: 205 below 200 down to 201 from 2,000.
int32_t GemsInDetails(int32_t amount);
// 400 plus the type for the six gift kinds; 0 for any other type.
int32_t GiftCoupon(GiftType type);

}  // namespace brimble::shop_pictures
