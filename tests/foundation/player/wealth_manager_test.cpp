// Balance checks against the stored account data, the short-currency popup and the price text.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "foundation/player/not_enough_currency.h"
#include "foundation/player/player_log_lines.h"
#include "foundation/player/wealth_manager.h"
#include "foundation/ui/names.h"
#include "player_fixture.h"
#include "shop_sections_fake.h"

namespace brimble::testing {
namespace {

// Puts a WealthManager on the player fixture's engine and points its errors at the fixture's sink.
// A shortage can therefore show up in two places: in the popup, if a test has called AddPopup, or
// else in errors.
class WealthTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    eng::Engine::ConstructionScope building(engine);
    wealth = engine.CreateObject("wealth")->AddComponent<WealthManager>();
    wealth->errorSink = [this]() -> ErrorSink* { return &errors; };
  }

  // Adds the popup with its button, texts and the shop view to the menu.
  NotEnoughCurrency* AddPopup() {
    eng::GameObject* node = eng::ui::CreateUiObject(*menu, "not enough currency");
    auto* popup = node->AddComponent<NotEnoughCurrency>();
    popup->goToShopButton =
        eng::ui::CreateUiObject(*node, "button")->AddComponent<eng::ui::Button>();
    popup->buttonText = eng::ui::CreateUiObject(*node, "label")->AddComponent<eng::ui::Text>();
    popup->message = eng::ui::CreateUiObject(*node, "message")->AddComponent<eng::ui::Text>();
    shop = eng::ui::CreateUiObject(*menu, "shop")->AddComponent<FakeShopSections>();
    popup->shopController = shop;
    auto* bar = eng::ui::CreateUiObject(*menu, "bottom bar")->AddComponent<BottomBarBehaviour>();
    bar->OnPageChanged.AddListener([this](int page) { pages.push_back(page); });
    popup->bottomBarBehaviour = bar;
    // Leaves page 0 before a test starts, so that the later jump to 0 is a real change. The
    // listener is already attached, hence the clear that follows: pages then holds just what the
    // test itself causes.
    bar->ChangePage(2);  // home
    pages.clear();
    popup->closeAllPanels = [this] { ++panelsClosed; };
    // Starts closed, so a popup found active was opened by the check under test.
    node->SetActive(false);
    return popup;
  }

  WealthManager* wealth = nullptr;
  // Null until AddPopup has run, like the popup it serves.
  FakeShopSections* shop = nullptr;
  // Page numbers reported by the bottom bar since AddPopup finished, in order.
  std::vector<int> pages;
  int panelsClosed = 0;
};

// Walks the four currencies across their limits. A cost equal to the balance passes and one more
// is refused: 1500 of 1500 coins leaves the popup closed, while 1501 opens it with the text for
// coins.
TEST_F(WealthTest, ChecksReadTheStoredBalancesAndOpenThePopupWhenShort) {
  NotEnoughCurrency* popup = AddPopup();
  struct Case {
    Currency currency;
    int32_t cost;
    bool allowed;
    std::string_view message;  // of the popup when short
  };
  // Balances: 1500 coins, 40 gems, 3 gift coins, 2 gift gems.
  const Case cases[] = {
      {Currency::Coin, 1500, true, {}},
      {Currency::Coin, 1501, false, Names::NotEnoughCoins()},
      {Currency::Coin, 0, true, {}},
      {Currency::Gem, 40, true, {}},
      {Currency::Gem, 41, false, Names::NotEnoughGems()},
      {Currency::GiftCoin, 3, true, {}},
      {Currency::GiftCoin, 4, false, Names::NotEnoughGiftCoins()},
      {Currency::GiftGem, 2, true, {}},
      {Currency::GiftGem, 3, false, Names::NotEnoughGiftGems()},
  };
  manager->UpdateGameData(SampleData(), {});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(CurrencyName(c.currency)) + " " + std::to_string(c.cost));
    // The popup and its text outlive a pass of the loop. Without this reset the message from the
    // 1501 coin case would still stand when the next case, a cost of 0, expects none.
    popup->gameObject().SetActive(false);
    popup->message->SetText("");
    EXPECT_EQ(wealth->HasEnoughAsset(PriceModel{c.cost, c.currency}), c.allowed);
    EXPECT_EQ(popup->gameObject().activeSelf(), !c.allowed);
    EXPECT_EQ(popup->message->text(), c.message);
  }
  // With the popup in the menu, none of the refusals above goes to the error sink.
  EXPECT_TRUE(errors.shown.empty());
  eng::LogCapture log;
  // A currency value with no balance behind it counts as not affordable, even at a cost of 1, and
  // the log line ends in its number.
  EXPECT_FALSE(wealth->HasEnoughAsset(PriceModel{1, static_cast<Currency>(5)}));
  EXPECT_TRUE(log.Contains(std::string(kNoBalanceForCurrency) + "5"));
  EXPECT_EQ(wealth->GiftCoins(), 3);
  EXPECT_EQ(wealth->GiftGems(), 2);
}

// The balance moves at once although the counters follow later. 40 gems plus the 10 in flight
// already cover a cost of 50, and after spending 50 even a cost of 1 is refused, with no Run in
// between.
TEST_F(WealthTest, ChecksSeeEveryChangeTheCountersWillShow) {
  manager->UpdateGameData(SampleData(), {});
  auto* reward = eng::ui::RectTransform::Of(eng::ui::CreateUiObject(*menu, "reward"));
  manager->AddAssets(reward, AssetType::Gem, 10);  // still flying
  EXPECT_TRUE(wealth->HasEnoughGems(50));
  wealth->DecreaseGems(50);
  EXPECT_FALSE(wealth->HasEnoughGems(1));
  wealth->DecreaseCoins(2000);  // more than there is: the balance stops at zero
  EXPECT_EQ(manager->GameData.AccountDetails.Coins, 0);
  EXPECT_EQ(manager->coinsText->text(), "0");
  // The limit stays inclusive at an empty balance: a cost of 0 passes and 1 does not.
  EXPECT_TRUE(wealth->HasEnoughCoins(0));
  EXPECT_FALSE(wealth->HasEnoughCoins(1));
  // Lets the reward finish its flight. The gem counter must then settle on 40 + 10 - 50 = 0, not
  // on a total that misses the spend.
  Run(3);
  EXPECT_EQ(manager->gemsText->text(), "0");
}

// AddPopup is not called, so there is no popup to open and the two refusals reach the error sink,
// in call order and with the same texts the popup would show.
TEST_F(WealthTest, WithoutThePopupTheErrorPopupSaysWhatIsShort) {
  manager->UpdateGameData(SampleData(), {});
  EXPECT_FALSE(wealth->HasEnoughCoins(5000));
  EXPECT_FALSE(wealth->HasEnoughGems(5000));
  // Asserted, not just expected, because the indexing below would run past the end of a shorter
  // list.
  ASSERT_EQ(errors.shown.size(), 2u);
  EXPECT_EQ(errors.shown[0].message, Names::NotEnoughCoins());
  EXPECT_EQ(errors.shown[0].type, ErrorType::Close);
  EXPECT_EQ(errors.shown[1].message, Names::NotEnoughGems());
}

// Without the data manager of the menu scene, checks and spends work on the stored record, which
// Stored() reads back. 40 gems less 30 leaves 10, so a gift of 20 is refused while one of 10 still
// passes.
TEST_F(WealthTest, InTheMatchASpendIsSeenByTheNextCheckAndAShortGemCheckArmsTheReminder) {
  manager->UpdateGameData(SampleData(), {});  // 1500 coins, 40 gems
  engine.scenes().LoadScene(1);               // the match: no player data store
  Frame();
  Frame();
  ASSERT_EQ(engine.FindObjectOfType<GameDataManager>(true), nullptr);
  EXPECT_FALSE(wealth->HasEnoughCoins(5000));
  // A shortage of coins must leave the gem reminder alone; the flag turns true after the refused
  // check for 20 gems further down.
  EXPECT_FALSE(prefs.ShouldRemindToBuyGem());

  // A special draw of 30 gems, then a gift of 20 gems: the second check sees what is left.
  ASSERT_TRUE(wealth->HasEnoughGems(30));
  wealth->DecreaseGems(30);
  EXPECT_EQ(Stored()->AccountDetails.Gems, 10);
  EXPECT_FALSE(wealth->HasEnoughGems(20));
  EXPECT_TRUE(prefs.ShouldRemindToBuyGem());
  EXPECT_TRUE(wealth->HasEnoughGems(10));
  wealth->DecreaseCoins(2000);  // more than there is: the balance stops at zero
  EXPECT_EQ(Stored()->AccountDetails.Coins, 0);
  EXPECT_EQ(Stored()->AccountDetails.GiftGems, 2);  // the rest of the record is kept
}

// Opening the popup again replaces the button's action. The coin opening brings a callback and the
// gem opening none, so a click after both must leave coinCallbacks at 0; a leftover action would
// raise it to 1.
TEST_F(WealthTest, ThePopupButtonCarriesOnlyTheLastOpeningsAction) {
  NotEnoughCurrency* popup = AddPopup();
  int coinCallbacks = 0;
  popup->ShowNotEnoughCurrency(ShopType::Coin, [&] { ++coinCallbacks; });
  EXPECT_EQ(popup->buttonText->text(), Names::MoreCoin());
  popup->ShowNotEnoughCurrency(ShopType::Gem, {});
  EXPECT_EQ(popup->buttonText->text(), Names::MoreGem());
  // Moves the fake shop to a section no opening asks for, so the Gem section found afterwards must
  // come from the click.
  shop->GoToAvatars(0);
  popup->goToShopButton->onClick().Invoke();
  EXPECT_EQ(coinCallbacks, 0);
  EXPECT_EQ(shop->lastSection(), ShopSections::Tab::Gem);
  EXPECT_EQ(pages, std::vector<int>{0});
  EXPECT_EQ(panelsClosed, 1);
  EXPECT_FALSE(popup->gameObject().activeSelf());

  // The callback handed over with this opening does run, so the counter that stayed at 0 for the
  // gem click now reaches 1.
  popup->ShowNotEnoughCurrency(ShopType::GiftGem, [&] { ++coinCallbacks; });
  EXPECT_EQ(popup->buttonText->text(), Names::Receive());
  popup->goToShopButton->onClick().Invoke();
  EXPECT_EQ(coinCallbacks, 1);
  EXPECT_EQ(shop->lastSection(), ShopSections::Tab::Gift);

  popup->ShowNotEnoughCurrency(static_cast<ShopType>(3), {});  // not a currency
  // An unknown type leaves the text of the previous opening, the gift gem one, in place.
  EXPECT_EQ(popup->message->text(), Names::NotEnoughGiftGems());
}

// A cost of 0 gives the word for free with no currency tag. Any other cost here is grouped in
// thousands with the tag directly behind it, and 999 shows that three digits get no comma.
TEST(PriceText, FreeOrGroupedCostWithTheCurrencyTag) {
  EXPECT_EQ(WealthManager::GetPriceText({0, Currency::Gem}), Names::Free());
  EXPECT_EQ(WealthManager::GetPriceText({1234567, Currency::Coin}),
            "1,234,567" + std::string(*Names::GetCurrencyName(Currency::Coin)));
  EXPECT_EQ(WealthManager::GetPriceText({999, Currency::Gem}),
            "999" + std::string(*Names::GetCurrencyName(Currency::Gem)));
}

}  // namespace
}  // namespace brimble::testing
