// The default world's profile, avatar, rename and gift routes as a client meets them, in the
// wire's member names.
#include "standin/world/profile_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/http/http_client.h"
#include "standin/server.h"
#include "standin/world/default_world.h"
#include "wire.h"

namespace standin {
namespace {

using nlohmann::json;

class ProfileWorldTest : public ::testing::Test {
 protected:
  void Open(WorldOptions options = {}) {
    world = RegisterDefaultWorld(server, std::move(options));
    ASSERT_TRUE(server.Start());
  }
  void SetUp() override { Open(); }

  int64_t Account(const std::string& name, int32_t level = 7) {
    WorldAccount account;
    account.displayName = name;
    account.level = level;
    return world.state->AddAccount(account);
  }
  std::string SignIn(int64_t id) {
    return world.state->SignIn(id, standin::kBazaar, "1.0.0").accessToken;
  }
  json Call(const std::string& method, const std::string& path, const json& body,
            const std::string& bearer) {
    return testing::JsonExchange(http, method, server.url("api/v1/" + path), body, bearer);
  }
  int Post(const std::string& path, const json& body, const std::string& bearer) {
    return Call("POST", path, body, bearer).value("Code", -1);
  }
  json Profile(int64_t id, const std::string& bearer) {
    return Call("GET", "Users/GetProfile?userId=" + std::to_string(id), nullptr, bearer);
  }

  Server server;
  DefaultWorld world;
  platform::HttpClient http;
};

TEST_F(ProfileWorldTest, ProfilesOfAccountsAndOfThePopulationCarryTheWireMembers) {
  const int64_t me = Account("من", 6);
  const std::string token = SignIn(me);
  const int64_t person = world.friends->population().at(0).id;
  for (const int64_t id : {me, person}) {
    const json reply = Profile(id, token);
    ASSERT_EQ(reply["Code"], 0) << id;
    const json& p = reply["Model"];
    EXPECT_EQ(p["UserId"], id);
    for (const char* member : {"AvatarId", "DisplayName", "Level", "MaxLeagueScoreRecord",
                               "MaxEventScoreRecord", "PlayedTime", "Rank", "Score", "TeamWins",
                               "UniqueCode", "Wins", "CrownId", "Medals", "Group"})
      EXPECT_TRUE(p.contains(member)) << member << " of " << id;
    ASSERT_FALSE(p["Medals"].empty());
    for (const json& medal : p["Medals"])
      for (const char* member : {"Count", "Description", "PictureId"})
        EXPECT_TRUE(medal.contains(member)) << member;
  }
  EXPECT_EQ(Profile(me, token)["Model"]["DisplayName"], "من");
  EXPECT_EQ(Profile(person, token)["Model"]["DisplayName"],
            world.friends->population().at(0).displayName);
}

TEST_F(ProfileWorldTest, AProfileNeedsASignInAndAKnownId) {
  const std::string token = SignIn(Account("من"));
  EXPECT_EQ(Profile(987654, token)["Code"], kProfileNotFound);
  EXPECT_EQ(Call("GET", "Users/GetProfile?userId=12abc", nullptr, token)["Code"], kProfileNotFound);
  EXPECT_EQ(Call("GET", "Users/GetProfile", nullptr, token)["Code"], kProfileNotFound);
  EXPECT_NE(Profile(world.friends->population().at(0).id, "not-a-token")["Code"], 0);
}

TEST_F(ProfileWorldTest, NameRules) {
  struct Case {
    const char* name;
    bool taken;
  } cases[] = {
      {"سارا", true},
      {"Sara_92", true},
      {"ab", false},
      {" سارا", false},
      {"سارا ", false},
      {"نام با فاصله", true},
      {"سارا😀", false},
      {"سَارا", false},
      {"\xff\xfe\xfd", false},
      {"abcdefghijklmnopqrst", true},
      {"abcdefghijklmnopqrstu", false},
      // Twenty Persian letters are forty bytes and still a good name.
      {"بببببببببببببببببببب", true},
      {"ببببببببببببببببببببب", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(!ProfileWorld::NameProblem(c.name).has_value(), c.taken) << c.name;
}

TEST_F(ProfileWorldTest, TheFirstNameIsFreeALaterOneCostsItsPriceAndARefusalCostsNothing) {
  WorldAccount nameless;
  nameless.coins = kRenamePrice + 50;
  const int64_t me = world.state->AddAccount(nameless);
  const std::string token = SignIn(me);
  const auto coins = [&] { return world.state->Account(me)->coins; };

  EXPECT_EQ(Post("Users/ChangeDisplayName", {{"displayName", "نخستین"}}, token), 0);
  EXPECT_EQ(world.state->Account(me)->displayName, "نخستین");
  EXPECT_EQ(coins(), kRenamePrice + 50);

  EXPECT_EQ(Post("Users/ChangeDisplayName", {{"displayName", "ab"}}, token), kProfileRefused);
  EXPECT_EQ(Post("Users/ChangeDisplayName", {{"DisplayName", "دومین"}}, token), kProfileRefused);
  EXPECT_EQ(coins(), kRenamePrice + 50);

  EXPECT_EQ(Post("Users/ChangeDisplayName", {{"displayName", "دومین"}}, token), 0);
  EXPECT_EQ(coins(), 50);
  EXPECT_EQ(Post("Users/ChangeDisplayName", {{"displayName", "سومین"}}, token), kProfileRefused);
  EXPECT_EQ(world.state->Account(me)->displayName, "دومین");
  EXPECT_EQ(coins(), 50);
}

TEST_F(ProfileWorldTest, OnlyAnOwnedAvatarCanBeSetAndABoughtOneBecomesOwned) {
  const int64_t me = Account("من");
  world.state->Update(me, [](WorldAccount& a) { a.coins = a.gems = 100000; });
  const std::string token = SignIn(me);
  const json list = Call("GET", "Shops/GetAvatars", nullptr, token)["Model"];
  ASSERT_FALSE(list["InventoryAvatars"].empty());
  ASSERT_FALSE(list["ShopAvatars"].empty());
  const json& offer = list["ShopAvatars"][0];
  for (const char* member : {"Avatar", "Id", "RequiredGems", "RequiredCoins"})
    EXPECT_TRUE(offer.contains(member)) << member;
  const int32_t forSale = offer["Avatar"];

  EXPECT_EQ(Post("Users/SetAvatar", {{"Avatar", forSale}}, token), kShopRefused);
  EXPECT_EQ(Post("Users/SetAvatar", {{"avatar", list["InventoryAvatars"][0]}}, token),
            kShopRefused);
  EXPECT_NE(world.state->Account(me)->avatar, forSale);

  ASSERT_EQ(Post("Shops/BuyAvatar", {{"shopItemId", offer["Id"]}}, token), 0);
  const json after = Call("GET", "Shops/GetAvatars", nullptr, token)["Model"];
  EXPECT_NE(
      std::find(after["InventoryAvatars"].begin(), after["InventoryAvatars"].end(), json(forSale)),
      after["InventoryAvatars"].end());
  for (const json& row : after["ShopAvatars"]) EXPECT_NE(row["Avatar"], forSale);
  EXPECT_EQ(Post("Users/SetAvatar", {{"Avatar", forSale}}, token), 0);
  EXPECT_EQ(world.state->Account(me)->avatar, forSale);
  EXPECT_EQ(Profile(me, token)["Model"]["AvatarId"], forSale);
}

TEST_F(ProfileWorldTest, AGiftIsPaidFromTheGiftBalanceAndReachesAnAccount) {
  const int64_t me = Account("من"), friendId = Account("دوست");
  const std::string token = SignIn(me);
  const WorldAccount before = *world.state->Account(me);
  const int32_t friendCoins = world.state->Account(friendId)->coins;

  ASSERT_EQ(Post("Shops/GiveGift", {{"UserId", friendId}, {"Coins", 100}, {"Gems", 4}}, token), 0);
  EXPECT_EQ(world.state->Account(me)->giftCoins, before.giftCoins - 100);
  EXPECT_EQ(world.state->Account(me)->giftGems, before.giftGems - 4);
  EXPECT_EQ(world.state->Account(me)->coins, before.coins);
  EXPECT_EQ(world.state->Account(friendId)->coins, friendCoins + 100);

  // Someone of the population is no account: the gift is paid for and nobody's balance grows.
  const int64_t person = world.friends->population().at(1).id;
  EXPECT_EQ(Post("Shops/GiveGift", {{"UserId", person}, {"Gems", 1}}, token), 0);
  EXPECT_EQ(world.state->Account(me)->giftGems, before.giftGems - 5);
}

TEST_F(ProfileWorldTest, AGiftThatCannotBeGivenTakesNothing) {
  const int64_t me = Account("من"), friendId = Account("دوست");
  const std::string token = SignIn(me);
  const WorldAccount before = *world.state->Account(me);
  const int32_t friendCoins = world.state->Account(friendId)->coins;
  struct Case {
    const char* what;
    json body;
    int code;
  } cases[] = {
      {"more than the gift balance",
       {{"UserId", friendId}, {"Coins", before.giftCoins + 1}},
       kShopRefused},
      {"a negative amount", {{"UserId", friendId}, {"Coins", -100}}, kShopRefused},
      {"nothing", {{"UserId", friendId}, {"Coins", 0}, {"Gems", 0}}, kShopRefused},
      {"no amount", {{"UserId", friendId}}, kShopRefused},
      {"to oneself", {{"UserId", me}, {"Coins", 10}}, kShopRefused},
      {"to nobody", {{"UserId", 987654}, {"Coins", 10}}, kShopNotFound},
      {"in other member names", {{"userId", friendId}, {"coins", 10}}, kShopRefused},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Post("Shops/GiveGift", c.body, token), c.code) << c.what;
    EXPECT_EQ(world.state->Account(me)->giftCoins, before.giftCoins) << c.what;
    EXPECT_EQ(world.state->Account(me)->giftGems, before.giftGems) << c.what;
    EXPECT_EQ(world.state->Account(friendId)->coins, friendCoins) << c.what;
  }
}

TEST(ProfileWorldGuests, ANamelessWorldsNewGuestHasNoNameUntilItChoosesOne) {
  for (const bool named : {true, false}) {
    Server server;
    WorldOptions options;
    options.nameGuests = named;
    DefaultWorld world = RegisterDefaultWorld(server, options);
    ASSERT_TRUE(server.Start());
    platform::HttpClient http;
    const json tokens = testing::JsonExchange(
        http, "POST", server.url("api/v1/Auth/LoginAsNewGuest"),
        {{"Platform", 1}, {"PlatformVersion", "1.0.0"}, {"EncryptedDeviceId", "device-1"}}, "");
    ASSERT_TRUE(tokens["Model"]["AccessToken"].is_string()) << tokens.dump();
    const std::string token = tokens["Model"]["AccessToken"].get<std::string>();
    const json data =
        testing::JsonExchange(http, "GET", server.url("api/v1/Users/GetGameData"), nullptr, token);
    const json& name = data["Model"]["AccountDetails"]["DisplayName"];
    ASSERT_TRUE(name.is_string()) << data.dump();
    EXPECT_EQ(name.get<std::string>().empty(), !named);
  }
}

}  // namespace
}  // namespace standin
