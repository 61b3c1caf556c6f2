#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/model/currency.h"
#include "foundation/model/game_enums.h"
#include "platform/json/fields.h"

namespace brimble {

// One seat of a match that is starting, handed from the menu to the match through local state.
struct GameStartPlayerModel {
  int32_t Avatar = 0;
  std::string DisplayName;
  int64_t Id = 0;
  int32_t Seat = 0;  // 1 to 4
};
BRIMBLE_JSON(GameStartPlayerModel, Avatar, DisplayName, Id, Seat)

// The table of the next or current match. `Cost` is the entry fee in coins, absent for bots.
struct TableInfo {
  std::optional<int32_t> Cost;
  TableType Type = TableType::Beginner;
};
BRIMBLE_JSON(TableInfo, Cost, Type)

struct PriceModel {
  int32_t Cost = 0;
  brimble::Currency Currency = brimble::Currency::Gem;
};
BRIMBLE_JSON(PriceModel, Cost, Currency)

// The token reply of every sign-in path and of the token refresh. `Expire` is the number of
// seconds for which the access token is valid from now.
struct Tokens {
  Tokens() = default;
  Tokens(std::string accessToken, std::string refreshToken, int32_t expire)
      : AccessToken(std::move(accessToken)),
        RefreshToken(std::move(refreshToken)),
        Expire(expire) {}

  std::string AccessToken;
  std::string RefreshToken;
  int32_t Expire = 0;
};
BRIMBLE_JSON(Tokens, AccessToken, RefreshToken, Expire)

// Body of a purchase of one shop item with coins or gems.
struct PurchaseItemPostModel {
  int32_t shopItemId = 0;
};
BRIMBLE_JSON(PurchaseItemPostModel, shopItemId)

// Reply of the avatar list.
struct GetAvatarListModel {
  struct ShopAvatar {
    int32_t Avatar = 0;
    int32_t Id = 0;  // shop item id
    int32_t RequiredGems = 0;
    int32_t RequiredCoins = 0;
  };
  std::vector<int32_t> InventoryAvatars;
  std::vector<ShopAvatar> ShopAvatars;
};
BRIMBLE_JSON(GetAvatarListModel::ShopAvatar, Avatar, Id, RequiredGems, RequiredCoins)
BRIMBLE_JSON(GetAvatarListModel, InventoryAvatars, ShopAvatars)

struct SetAvatarRequestModel {
  int32_t Avatar = 0;
};
BRIMBLE_JSON(SetAvatarRequestModel, Avatar)

struct SetDisplayNameRequestModel {
  std::string DisplayName;
};
BRIMBLE_JSON(SetDisplayNameRequestModel, DisplayName)

}  // namespace brimble
