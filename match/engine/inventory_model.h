#pragma once
#include <cstdint>
#include <vector>

#include "foundation/model/game_enums.h"
#include "platform/json/fields.h"

// The player's inventory as the match uses it. The shop owns the request; the model lives
// here because the match reads it and may not depend on the shop.
namespace brimble {

struct GiftCouponModel {
  GiftType Type = GiftType::Soda;
  int32_t Count = 0;
};
BRIMBLE_JSON(GiftCouponModel, Type, Count)

struct InventoryModel {
  int32_t Emojis = 0;           // emoji tokens left
  std::vector<int32_t> Emotes;  // emote ids owned
  std::vector<GiftCouponModel> GiftCoupons;
};
BRIMBLE_JSON(InventoryModel, Emojis, Emotes, GiftCoupons)

}  // namespace brimble
