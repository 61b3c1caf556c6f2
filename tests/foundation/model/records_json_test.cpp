/*
 * Pins the JSON form of the model records in both directions. Writing is compared as whole
 * strings, so member order, spelling, nulls and enum numbers all count. Reading is looser: names
 * match in any case and absent members are accepted.
 */
#include <gtest/gtest.h>

#include "foundation/model/group_enums.h"
#include "foundation/model/records.h"
#include "platform/json/json.h"

namespace brimble {
namespace {

using platform::json::FromJson;
using platform::json::ToJson;

TEST(RecordsJson, WrittenInDeclaredOrderWithNullsAndEnumNumbers) {
  // An empty optional is written as null, not left out, and the enum goes out as its number.
  EXPECT_EQ(ToJson(TableInfo{std::nullopt, TableType::Bot}), R"({"Cost":null,"Type":4})");
  EXPECT_EQ(ToJson(TableInfo{500, TableType::ProTeam}), R"({"Cost":500,"Type":6})");
  EXPECT_EQ(ToJson(BadgeModel{3, 7, BadgeColors::Cyan}), R"({"IconId":3,"FrameId":7,"color":4})");
  EXPECT_EQ(ToJson(PriceModel{20, Currency::Coin}), R"({"Cost":20,"Currency":1})");
  // This id is 2^53 + 1, which a double cannot hold; passing through one would give
  // 9007199254740992.
  EXPECT_EQ(ToJson(GameStartPlayerModel{12, "Ali", 9007199254740993, 3}),
            R"({"Avatar":12,"DisplayName":"Ali","Id":9007199254740993,"Seat":3})");
  EXPECT_EQ(ToJson(PurchaseItemPostModel{5}), R"({"shopItemId":5})");
}

TEST(RecordsJson, ReadCaseInsensitivelyWithExact64BitIds) {
  // The first element has its names in lower case; the second gives only a seat, and the missing
  // members do not make the read fail.
  auto players = FromJson<std::vector<GameStartPlayerModel>>(std::string_view(
      R"([{"avatar":1,"displayname":"A","id":9007199254740993,"seat":1},{"Seat":2}])"));
  ASSERT_TRUE(players);
  ASSERT_EQ(players->size(), 2u);
  EXPECT_EQ((*players)[0].Id, 9007199254740993);
  EXPECT_EQ((*players)[0].DisplayName, "A");
  EXPECT_EQ((*players)[1].Seat, 2);

  auto list = FromJson<GetAvatarListModel>(std::string_view(
      R"({"InventoryAvatars":[1,2],"ShopAvatars":[{"Avatar":9,"Id":4,"RequiredGems":10,"RequiredCoins":0}]})"));
  ASSERT_TRUE(list);
  EXPECT_EQ(list->InventoryAvatars, (std::vector<int32_t>{1, 2}));
  ASSERT_EQ(list->ShopAvatars.size(), 1u);
  EXPECT_EQ(list->ShopAvatars[0].RequiredGems, 10);

  auto tokens =
      FromJson<Tokens>(std::string_view(R"({"accessToken":"a","RefreshToken":"r","Expire":3600})"));
  ASSERT_TRUE(tokens);
  EXPECT_EQ(tokens->AccessToken, "a");
  EXPECT_EQ(tokens->Expire, 3600);
}

}  // namespace
}  // namespace brimble
