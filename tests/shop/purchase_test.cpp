// Buying avatars, emotes, emoji bundles and limited offers with coins or gems, against the shop
// world: what each case sends, what the cards show and what the balances become.
#include <gtest/gtest.h>

#include <string>

#include "buy_fixture.h"
#include "foundation/ui/names.h"
#include "foundation/ui/popups/popup_button.h"

namespace brimble::testing {
namespace {

using Json = nlohmann::ordered_json;
namespace routes = standin::shop_routes;

class PurchaseTest : public BuyFixture {
 protected:
  void TapAvatar(int32_t id) { view->avatars.at(id)->purchaseButton->onClick().Invoke(); }
  void Confirm(ConfirmItemPurchasePopup* popup) {
    ASSERT_TRUE(popup->gameObject().activeSelf());
    ClickEvent(*popup->confirmButton).Invoke();
  }
  int32_t Body(const standin::Request& request) {
    return Json::parse(request.body).value("shopItemId", -1);
  }
  bool Purchased(int32_t avatar) const { return view->avatars.at(avatar)->purchased(); }
};

TEST_F(PurchaseTest, AnAvatarIsBoughtForTheConfirmedPriceOnly) {
  const struct {
    const char* name;
    int32_t row;
    int32_t coins, gems;  // the balances before
    const char* shownPrice;
    bool sent;
    int32_t coinsAfter, gemsAfter;
    std::string_view shortMessage;
  } cases[] = {
      {"not enough gems", 302, 5000, 10, "30<sprite name=Gem>", false, 5000, 10,
       Names::NotEnoughGems()},
      // Both prices: the coin price is the one confirmed, checked and taken.
      {"both offered, short of coins", 303, 1000, 300, "1,200<sprite name=Coin>", false, 1000, 300,
       Names::NotEnoughCoins()},
      {"both offered", 303, 5000, 300, "1,200<sprite name=Coin>", true, 3800, 300, {}},
      {"coins", 301, 5000, 300, "800<sprite name=Coin>", true, 4200, 300, {}},
      {"gems", 302, 5000, 300, "30<sprite name=Gem>", true, 5000, 270, {}},
  };
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetBalances(c.coins, c.gems);
    errors.shown.clear();
    server.ClearRequests();
    TapAvatar(c.row);
    EXPECT_EQ(parts.confirmAvatar->priceDisplayer->text(), c.shownPrice);
    EXPECT_EQ(parts.confirmAvatar->messageDisplayer->text(), Names::ConfirmAvatarPurchase());
    Confirm(parts.confirmAvatar);
    if (c.sent) {
      // Before the balances are read again: the local copy lost the confirmed price alone.
      ASSERT_TRUE(RunUntil([&] { return Purchased(c.row); }));
      EXPECT_EQ(Coins(), c.coinsAfter);
      EXPECT_EQ(Gems(), c.gemsAfter);
    }
    ASSERT_TRUE(RunCalls());
    ASSERT_EQ(Count("POST", routes::kBuyAvatar), c.sent ? 1u : 0u);
    if (c.sent) {
      EXPECT_EQ(Body(Requests("POST", routes::kBuyAvatar)[0]), c.row);
    }
    EXPECT_EQ(Purchased(c.row), c.sent);
    EXPECT_EQ(Coins(), c.coinsAfter);
    EXPECT_EQ(Gems(), c.gemsAfter);
    EXPECT_EQ(Account().coins, c.coinsAfter);
    EXPECT_EQ(Account().gems, c.gemsAfter);
    EXPECT_EQ(StoredCoins(), c.coinsAfter);
    if (!c.shortMessage.empty()) {
      EXPECT_EQ(Messages(), std::vector<std::string>{std::string(c.shortMessage)});
    }
  }
  EXPECT_EQ(DesignEvents(),
            (std::vector<std::string>{"Shop:Avatar Clicked:Id 2", "Shop:Avatar Clicked:Id 3",
                                      "Shop:Avatar Clicked:Id 3", "Shop:Avatar Purchased:Id 303",
                                      "Shop:Avatar Clicked:Id 1", "Shop:Avatar Purchased:Id 301",
                                      "Shop:Avatar Clicked:Id 2", "Shop:Avatar Purchased:Id 302"}));
}

TEST_F(PurchaseTest, ARefusedOrFailedPurchaseChangesNothing) {
  const struct {
    const char* name;
    standin::Reply reply;
    std::string message;
    bool tryAgain;
  } cases[] = {
      {"refused",
       standin::Reply::Envelope(standin::kShopRefused, "فعلا فروخته نمی‌شود"),
       "فعلا فروخته نمی‌شود", false},
      {"failed", standin::Reply::Status(500), std::string(Names::HttpError500()), false},
  };
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    errors.shown.clear();
    world->Script(routes::kBuyAvatar, {c.reply});
    TapAvatar(301);
    Confirm(parts.confirmAvatar);
    ASSERT_TRUE(RunCalls());
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_EQ(errors.shown[0].message, c.message);
    EXPECT_EQ(errors.OffersTryAgain(errors.shown[0]), c.tryAgain);
    EXPECT_FALSE(Purchased(301));
    EXPECT_EQ(Coins(), 5000);
    EXPECT_EQ(Account().coins, 5000);
  }
}

TEST_F(PurchaseTest, ADoubleTapBuysOnce) {
  Open();
  TapAvatar(301);
  Confirm(parts.confirmAvatar);
  TapAvatar(301);
  Confirm(parts.confirmAvatar);
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(Count("POST", routes::kBuyAvatar), 1u);
  EXPECT_TRUE(Purchased(301));
  EXPECT_EQ(Coins(), 4200);
  EXPECT_EQ(Account().coins, 4200);
}

TEST_F(PurchaseTest, APurchaseWhoseRowRotatedAwayStillTakesTheServersBalance) {
  Open();
  // The server takes the purchase and holds its answer; the rotation comes in between.
  auto answer = std::make_shared<standin::ReplyGate>();
  world->Script(routes::kBuyAvatar, {standin::Reply::Envelope(0).HeldBy(answer), 1, true});
  TapAvatar(301);
  Confirm(parts.confirmAvatar);
  ASSERT_TRUE(RunUntil([this] { return Account().coins == 4200; }));
  world->Rotate();
  page->UpdateRotationals();
  answer->Open();
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(view->avatars.count(301), 0u);
  EXPECT_EQ(Account().coins, 4200);
  EXPECT_EQ(Coins(), 4200);
}

TEST_F(PurchaseTest, ALostReplyIsNotBoughtAgain) {
  Open();
  // The server takes the purchase; its reply never comes.
  world->Script(routes::kBuyAvatar, {standin::Reply::Dropped(), 1, true});
  TapAvatar(301);
  Confirm(parts.confirmAvatar);
  ASSERT_TRUE(RunCalls());
  ASSERT_EQ(errors.shown.size(), 1u);
  ASSERT_TRUE(errors.OffersTryAgain(errors.shown[0]));
  errors.shown[0].onTryAgain();
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(Count("POST", routes::kBuyAvatar), 1u);
  EXPECT_TRUE(Purchased(301));
  EXPECT_EQ(Account().coins, 4200);
  EXPECT_EQ(Coins(), 4200);
}

TEST_F(PurchaseTest, AnEmoteAndAnEmojiBundleAreBoughtAndCounted) {
  Open();
  view->emotes.at(687)->purchaseButton->onClick().Invoke();  // 400 coins
  EXPECT_EQ(parts.confirmEmote->priceDisplayer->text(), "400<sprite name=Coin>");
  Confirm(parts.confirmEmote);
  ASSERT_TRUE(RunCalls());
  EXPECT_TRUE(view->emotes.at(687)->purchased());
  EXPECT_EQ(Coins(), 4600);

  // The bundle of 30 tokens for 25 gems, while the page shows 12.
  eng::GameObject* bundle = view->emojiParent->children()[1].get();
  bundle->GetComponent<PurchasableItem>()->purchaseButton->onClick().Invoke();
  EXPECT_EQ(parts.confirmEmoji->messageDisplayer->text(), Names::ShowConfirmBuyingEmojiAmount(30));
  Confirm(parts.confirmEmoji);
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(page->emojiCount, 42);
  EXPECT_EQ(page->emojiCountText->text(), std::string(Names::Inventory()) + " 42");
  EXPECT_EQ(Gems(), 275);
  EXPECT_EQ(Account().gems, 275);
  EXPECT_EQ(world->Inventory(accountId).value("Emojis", 0), 42);
  EXPECT_EQ(DesignEvents(), (std::vector<std::string>{"Shop:Sticker Purchased:Id 687",
                                                      "Shop:Emoji Purchased: 30"}));
}

class LimitedOfferTest : public PurchaseTest {
 protected:
  void Tap(int32_t id) {
    view->limitedTimeItems.at(id)->purchaseButtonForSingle->onClick().Invoke();
    view->limitedTimeItems.at(id)->purchaseButtonForMultiple->onClick().Invoke();
  }
  void ConfirmOffer() {
    ASSERT_TRUE(parts.confirmOffer->gameObject().activeSelf());
    ClickEvent(*parts.confirmOffer->confirmButton).Invoke();
  }
};

TEST_F(LimitedOfferTest, AnOfferPaysOutWhatItHolds) {
  Open();
  Tap(702);  // 5000 coins for 2000 coins, 150 gems and 12 emoji tokens
  EXPECT_EQ(parts.confirmOffer->confirmationTextHolder->text(),
            std::string(Names::ConfirmLimitedOfferPurchase()) + "\n\n5000" +
                std::string(Names::CoinIcon()));
  ConfirmOffer();
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(Coins(), 2000);
  EXPECT_EQ(Gems(), 450);
  EXPECT_EQ(Account().coins, 2000);
  EXPECT_EQ(page->emojiCount, 24);
  EXPECT_TRUE(view->limitedTimeItems.at(702)->isPurchasedSingle->activeInHierarchy() ||
              view->limitedTimeItems.at(702)->isPurchasedMultiple->activeInHierarchy());
  EXPECT_EQ(Sources(),
            (std::vector<std::string>{"Coin 2000 LimitedOffer", "Gem 150 LimitedOffer"}));
  EXPECT_EQ(DesignEvents(), std::vector<std::string>{"Shop:Emoji Purchased: بسته بزرگ 702"});
}

TEST_F(LimitedOfferTest, AnOfferWithBothPricesIsBoughtOnlyWithTheConfirmedGems) {
  world->EditStock([](Json& stock) { stock["LimitedTimeOffers"][0]["RequiredCoins"] = 600; });
  Open();
  const struct {
    const char* name;
    int32_t coins, gems;
    bool sent;
    int32_t coinsAfter, gemsAfter;
  } cases[] = {
      // 701: 20 gems (or 600 coins) for 1500 coins.
      {"enough of both: the gems go", 5000, 300, true, 6500, 280},
      // Never the coins instead, without a new confirmation.
      {"short of gems", 5000, 10, false, 5000, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetBalances(c.coins, c.gems);
    errors.shown.clear();
    server.ClearRequests();
    Tap(701);
    EXPECT_EQ(parts.confirmOffer->confirmationTextHolder->text(),
              std::string(Names::ConfirmLimitedOfferPurchase()) + "\n\n20" +
                  std::string(Names::GemIcon()));
    ConfirmOffer();
    if (c.sent) {
      ASSERT_TRUE(RunUntil([this] { return page->emojiCount != 12 || Gems() != 300; }));
      EXPECT_EQ(Gems(), c.gemsAfter);
      EXPECT_EQ(Coins(), c.coinsAfter);
    }
    ASSERT_TRUE(RunCalls());
    EXPECT_EQ(Count("POST", routes::kBuyLimitedOffer), c.sent ? 1u : 0u);
    EXPECT_EQ(Coins(), c.coinsAfter);
    EXPECT_EQ(Gems(), c.gemsAfter);
    EXPECT_EQ(Account().coins, c.coinsAfter);
    EXPECT_EQ(Account().gems, c.gemsAfter);
    if (!c.sent) {
      EXPECT_EQ(Messages(), std::vector<std::string>{std::string(Names::NotEnoughGems())});
    }
  }
}

}  // namespace
}  // namespace brimble::testing
