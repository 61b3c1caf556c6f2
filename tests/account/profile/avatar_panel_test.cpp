/*
 * Drives the avatar panel against canned server replies: listing owned and shop avatars,
 * confirming a purchase, paying, and setting the avatar. SetUp answers the four routes with
 * defaults and opens the panel; a test replaces an answer with another Answer call for the same
 * route. A purchase is two requests in a row, BuyAvatar and then SetAvatar, followed by a refresh
 * of the balances, and the tests count these requests to prove that nothing is sent twice or too
 * early.
 */
#include <nlohmann/json.hpp>

#include "account/profile/profile_fixture.h"
#include "foundation/ui/names.h"

namespace brimble::testing {
namespace {

using Json = nlohmann::ordered_json;

// Avatar 20 costs 300 coins, 21 costs 8 gems, 22 both, 23 nothing.
Json List(std::vector<int32_t> owned) {
  // Each shop Id is the avatar number plus 300, so a request that mixes the two up is noticed:
  // avatar 20 is sold as item 320.
  return {
      {"InventoryAvatars", owned},
      {"ShopAvatars",
       Json::array({{{"Avatar", 20}, {"Id", 320}, {"RequiredGems", 0}, {"RequiredCoins", 300}},
                    {{"Avatar", 21}, {"Id", 321}, {"RequiredGems", 8}, {"RequiredCoins", 0}},
                    {{"Avatar", 22}, {"Id", 322}, {"RequiredGems", 5}, {"RequiredCoins", 100}},
                    {{"Avatar", 23}, {"Id", 323}, {"RequiredGems", 0}, {"RequiredCoins", 0}}})}};
}

class AvatarPanelTest : public ProfileFixture {
 protected:
  AvatarPanel& panel() { return *screens.avatars; }
  void SetUp() override {
    ProfileFixture::SetUp();
    data->GameData.AccountDetails.Gems = 6;
    Answer("GET", "Shops/GetAvatars", standin::Reply::Envelope(0, "", List({1, kMyAvatar})));
    Answer("POST", "Shops/BuyAvatar", standin::Reply::Envelope(0));
    Answer("POST", "Users/SetAvatar", standin::Reply::Envelope(0));
    // The balance request gets code 2 and no data; the tests count that it was made and take no
    // balances from it.
    Answer("GET", "Users/GetGameData", standin::Reply::Envelope(2));
    data->gameDataApi = "Users/GetGameData";
    // Activating the panel is what loads the list, so the answers above have to be in place first.
    panel().gameObject().SetActive(true);
    ASSERT_TRUE(RunCalls());
  }
  AvatarHolder* Tile(int32_t avatarId) {
    // Only tiles on show count; an avatar whose tile is hidden is reported as absent, with null.
    for (const auto& t : panel().avatarHolders)
      if (t->gameObject().activeSelf() && t->AvatarId == avatarId) return t.get();
    return nullptr;
  }
  // What a player reads on the tile: the info text while that object is active, otherwise the
  // price. An absent tile gives "missing", so a comparison fails with a clear message instead of a
  // crash.
  std::string Label(int32_t avatarId) {
    AvatarHolder* t = Tile(avatarId);
    if (!t) return "missing";
    return t->info->gameObject().activeSelf() ? t->info->text() : t->price->text();
  }
  void TapTile(int32_t avatarId) {
    AvatarHolder* t = Tile(avatarId);
    ASSERT_NE(t, nullptr);
    Tap(t->gameObject().GetComponent<eng::ui::Button>());
  }
  size_t Bought() { return Count("POST", "/api/v1/Shops/BuyAvatar"); }
  size_t Sets() { return Count("POST", "/api/v1/Users/SetAvatar"); }
};

TEST_F(AvatarPanelTest, TheTabsShowOwnedAvatarsNewestFirstAndTheShopWithItsPrices) {
  // The server lists 1 before kMyAvatar; the panel shows them the other way round.
  EXPECT_EQ(panel().avatarsInPanel(), (std::vector<int32_t>{kMyAvatar, 1}));
  EXPECT_EQ(Label(kMyAvatar), Names::Selected());
  EXPECT_EQ(Label(1), Names::Select());
  panel().OpenShop();
  EXPECT_EQ(panel().avatarsInPanel(), (std::vector<int32_t>{20, 21, 22, 23}));
  EXPECT_EQ(Label(20), "300");
  EXPECT_EQ(Label(21), "8");
  EXPECT_EQ(Label(22), "5") << "the gem price is shown when there is one";
  EXPECT_EQ(Label(23), Names::Free());
}

TEST_F(AvatarPanelTest, BuyingNeedsEveryPriceCoveredAndOpensTheShortPopupOtherwise) {
  // `shortOf` is read without a check in the loop below, so each row must name a currency.
  struct Case {
    int32_t avatar;
    int32_t coins, gems;
    std::optional<ShopType> shortOf;
  };
  // Each row leaves exactly one price uncovered, mostly by a single unit: 299 of 300 coins, 7 of 8
  // gems, 4 of 5 gems, 99 of 100 coins. Avatar 22 appears twice because plenty of one currency
  // must not make up for the other.
  const Case cases[] = {
      {20, 299, 0, ShopType::Coin},
      {21, 1000, 7, ShopType::Gem},
      {22, 1000, 4, ShopType::Gem},
      {22, 99, 50, ShopType::Coin},
  };
  panel().OpenShop();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.avatar);
    shortPopup->opened.clear();
    data->GameData.AccountDetails.Coins = c.coins;
    data->GameData.AccountDetails.Gems = c.gems;
    TapTile(c.avatar);
    // The confirm panel opens even when the player cannot pay; the balance is checked on the
    // confirm tap.
    ASSERT_TRUE(panel().confirmPanel->activeSelf());
    Tap(panel().confirmButton.get());
    EXPECT_EQ(shortPopup->opened, std::vector<ShopType>{*c.shortOf});
  }
  // Lets any request that was started reach the server, so that the zero below means none was
  // sent.
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(Bought(), 0u);
}

TEST_F(AvatarPanelTest, ABoughtAvatarIsPaidOnceAndBecomesTheCurrentOne) {
  panel().OpenShop();
  // The free avatar comes first so that its marker has to be cleared again when a priced one is
  // picked in the same panel.
  TapTile(23);
  EXPECT_TRUE(panel().confirmingPurchasePriceIsFree->activeSelf());
  TapTile(20);
  EXPECT_FALSE(panel().confirmingPurchasePriceIsFree->activeSelf());
  EXPECT_EQ(panel().confirmingPurchasePrice->text(), "300");
  eng::ui::Button* confirm = panel().confirmButton.get();
  Tap(confirm);
  Tap(confirm);  // a double tap
  // A third try that goes round the button; together with the double tap it must still end in one
  // payment.
  panel().PurchaseAvatar(20);
  Answer("GET", "Shops/GetAvatars", standin::Reply::Envelope(0, "", List({1, kMyAvatar, 20})));
  // Until the refresh of the balances that follows the set is in as well: between the set's
  // reply and that request no request is in flight.
  ASSERT_TRUE(RunUntil([&] {
    return Sets() == 1 && Count("GET", "/api/v1/Users/GetGameData") >= 1 &&
           RequestHandler::Instance()->ActiveRequestCount() == 0;
  }));
  EXPECT_EQ(Bought(), 1u);
  const auto body = server.requests("POST", "/api/v1/Shops/BuyAvatar")[0].body;
  // The purchase names the shop item, 320, while the set below names the avatar, 20.
  EXPECT_EQ(Json::parse(body), Json({{"shopItemId", 320}}));
  EXPECT_EQ(Json::parse(server.requests("POST", "/api/v1/Users/SetAvatar")[0].body),
            Json({{"Avatar", 20}}));
  EXPECT_EQ(data->avatarHolder->AvatarId, 20);
  EXPECT_EQ(Count("GET", "/api/v1/Users/GetGameData"), 1u) << "balances come from the server";
}

TEST_F(AvatarPanelTest, ALostPurchaseReplyIsCheckedBeforeBuyingAgain) {
  panel().OpenShop();
  // With a 503 the client cannot tell whether the purchase went through.
  Answer("POST", "Shops/BuyAvatar", standin::Reply::Status(503));
  TapTile(20);
  Tap(panel().confirmButton.get());
  ASSERT_TRUE(RunUntil([&] { return !errors.shown.empty(); }));
  ASSERT_TRUE(errors.shown.back().onTryAgain);
  // The server took it before the reply was lost: the list says it is owned now.
  Answer("GET", "Shops/GetAvatars", standin::Reply::Envelope(0, "", List({1, kMyAvatar, 20})));
  Answer("POST", "Shops/BuyAvatar", standin::Reply::Envelope(0));
  // Trying again has to read the list first. It finds 20 owned and goes straight to SetAvatar, so
  // the count stays at the one purchase whose reply was lost.
  errors.shown.back().onTryAgain();
  ASSERT_TRUE(RunUntil([&] { return Sets() == 1; }));
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(Bought(), 1u) << "the retry did not pay again";
}

TEST_F(AvatarPanelTest, ARefusedChangeLeavesTheOldAvatarEverywhere) {
  Answer("POST", "Users/SetAvatar", standin::Reply::Envelope(40, "no"));
  TapTile(1);
  ASSERT_TRUE(RunUntil([&] { return !errors.shown.empty(); }));
  EXPECT_EQ(data->avatarHolder->AvatarId, kMyAvatar);
  EXPECT_EQ(panel().selectedAvatar->AvatarId, kMyAvatar);
  EXPECT_EQ(Label(kMyAvatar), Names::Selected());
  ASSERT_EQ(errors.shown.size(), 1u);
  // For this code the player sees the general text with the code added, not the server's "no".
  EXPECT_EQ(errors.shown[0].message, std::string(Names::HttpUnknownError()) + "40");

  Answer("POST", "Users/SetAvatar", standin::Reply::Envelope(0));
  // The same tile is tapped again: a refusal must not block a later try.
  TapTile(1);
  ASSERT_TRUE(RunUntil([&] { return data->avatarHolder->AvatarId == 1; }));
  EXPECT_EQ(Label(1), Names::Selected());
  EXPECT_EQ(Label(kMyAvatar), Names::Select());
}

}  // namespace
}  // namespace brimble::testing
