/*
 * Tests the gift popup alone and as the profile opens it. Amounts typed into the two fields are
 * checked on submit against the gift balances given to Setup; the outcome is a send callback, an
 * error or the short-of-currency popup. Through the profile, the gift leaves by `links.sendGift`
 * with a success callback, and the balances change only when that callback runs.
 */
#include <optional>

#include "account/profile/profile_fixture.h"
#include "foundation/ui/names.h"

namespace brimble::testing {
namespace {

class SendGiftTest : public ProfileFixture {
 protected:
  // An empty optional means that the currency is not part of the gift at all.
  struct Sent {
    std::optional<int32_t> coins, gems;
    int64_t to = 0;
  };
  SendGiftPopup& popup() { return *screens.sendGift; }
  void Setup(int32_t giftCoins, int32_t giftGems) {
    // 901 is the receiver, which comes back as the callback's last argument; the two amounts after
    // it are the balances the gift is checked against.
    popup().Setup(
        "نیما", 4, std::nullopt, 901, giftCoins, giftGems,
        [this](std::optional<int32_t> c, std::optional<int32_t> g, int64_t to) {
          sent.push_back({c, g, to});
        },
        [this] { ++cancels; });
  }
  void Type(const char* coins, const char* gems) {
    popup().coinAmount->SetText(coins);
    popup().gemAmount->SetText(gems);
  }
  std::vector<Sent> sent;
  int cancels = 0;
};

TEST_F(SendGiftTest, AmountsAreCheckedBeforeAnythingIsSent) {
  struct Case {
    const char* what;
    const char* coins;
    const char* gems;
    std::optional<int32_t> sentCoins, sentGems;  // both none: nothing sent
    std::optional<std::string> error;
    std::optional<ShopType> shortOf;
  };
  const std::string invalid(Names::GiftAmountInvalid());
  // All rows run against 100 coins and 10 gems, so giving the whole balance passes while 101 or 11
  // is too much. One bad half holds back the whole gift: 10 coins beside 11 gems sends nothing.
  // 99999999999 does not fit in 32 bits and counts as invalid, not as short of coins.
  const Case cases[] = {
      {"coins only", "50", "", 50, std::nullopt, {}, {}},
      {"gems only", "", "3", std::nullopt, 3, {}, {}},
      {"both, all of the balance", "100", "10", 100, 10, {}, {}},
      {"zero and zero", "0", "0", {}, {}, std::string(Names::NoValueIsGiven()), {}},
      {"a negative amount", "-5", "", {}, {}, invalid, {}},
      {"a negative gem amount beside coins", "5", "-1", {}, {}, invalid, {}},
      {"coins within, gems above the balance", "10", "11", {}, {}, {}, ShopType::GiftGem},
      {"coins above the balance", "101", "", {}, {}, {}, ShopType::GiftCoin},
      {"more than a 32-bit number", "99999999999", "", {}, {}, invalid, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sent.clear();
    errors.shown.clear();
    shortPopup->opened.clear();
    Setup(100, 10);
    Type(c.coins, c.gems);
    popup().SubmitClicked();
    if (c.sentCoins || c.sentGems) {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0].coins, c.sentCoins);
      EXPECT_EQ(sent[0].gems, c.sentGems);
      EXPECT_EQ(sent[0].to, 901);
      EXPECT_FALSE(popup().gameObject().activeSelf());
      EXPECT_EQ(popup().coinAmount->text(), "") << "a hidden popup forgets its amounts";
    } else {
      EXPECT_TRUE(sent.empty());
    }
    if (c.error) {
      ASSERT_EQ(errors.shown.size(), 1u);
      EXPECT_EQ(errors.shown[0].message, *c.error);
    }
    if (c.shortOf) {
      EXPECT_EQ(shortPopup->opened, std::vector<ShopType>{*c.shortOf});
    }
    // A refused gift leaves the popup open with its amounts; hiding it clears them before the next
    // case.
    popup().gameObject().SetActive(false);
  }
}

TEST_F(SendGiftTest, SubmitWaitsForANumberAndTheShortPopupsButtonCancels) {
  Setup(5, 5);
  EXPECT_FALSE(popup().submitButton->IsInteractable());
  Type("0", "");
  // A zero is enough to enable the button, which only waits for a number; the value itself is
  // judged on submit.
  EXPECT_TRUE(popup().submitButton->IsInteractable());
  // 9 is more than the 5 coins available, so submitting opens the short popup, and following its
  // button has to cancel the gift and hide this popup.
  Type("9", "");
  popup().SubmitClicked();
  shortPopup->Follow();
  EXPECT_EQ(cancels, 1);
  EXPECT_FALSE(popup().gameObject().activeSelf());
}

TEST_F(SendGiftTest, TheProfileSendsToTheShownPlayerAndTakesTheGiftOffOnSuccess) {
  data->GameData.AccountDetails.GiftCoins = 40;
  data->GameData.AccountDetails.GiftGems = 6;
  Profile& p = *screens.profile;
  Answer("GET", "Users/GetProfile",
         standin::Reply::Envelope(0, "",
                                  {{"AvatarId", 2},
                                   {"DisplayName", "کیان"},
                                   {"UserId", 2003},
                                   {"UniqueCode", "BR2003"},
                                   {"Medals", nlohmann::json::array()}}));
  struct Call {
    std::optional<int32_t> coins, gems;
    int64_t to;
    std::function<void()> onSuccess;
  };
  std::vector<Call> calls;
  p.links.sendGift = [&](std::optional<int32_t> c, std::optional<int32_t> g, int64_t to,
                         std::function<void()> ok) {
    // The success callback is kept and not run, so the test decides when the gift counts as
    // accepted.
    calls.push_back({c, g, to, std::move(ok)});
  };
  p.OpenProfile(2003);
  ASSERT_TRUE(RunCalls());
  Tap(p.sendGiftButton.get());
  ASSERT_TRUE(popup().gameObject().activeSelf());
  // The popup shows the gift coins from the game data, 40, as what the player owns.
  EXPECT_EQ(popup().ownedCoinsDisplayer->text(), std::string(Names::Inventory()) + " 40");
  Type("15", "");
  popup().SubmitClicked();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].to, 2003);
  EXPECT_EQ(calls[0].coins, 15);
  EXPECT_EQ(calls[0].gems, std::nullopt);
  EXPECT_EQ(data->GameData.AccountDetails.GiftCoins, 40) << "nothing is taken before the reply";
  // Takes the 15 coins sent off the 40, leaving 25. The gems were not part of the gift and stay at
  // 6.
  calls[0].onSuccess();
  EXPECT_EQ(data->GameData.AccountDetails.GiftCoins, 25);
  EXPECT_EQ(data->GameData.AccountDetails.GiftGems, 6);
  EXPECT_EQ(notice->announcement->text(), Names::GiftSentSuccessfully());
}

TEST_F(SendGiftTest, NoGiftGoesOutBeforeTheShownProfileHasLoaded) {
  Profile& p = *screens.profile;
  // With the reply dropped, the profile has no loaded player to send a gift to, so the tap must
  // not open the popup.
  Answer("GET", "Users/GetProfile", standin::Reply::Dropped());
  p.OpenProfile(2002);
  Tap(p.sendGiftButton.get());
  EXPECT_FALSE(popup().gameObject().activeSelf());
}

}  // namespace
}  // namespace brimble::testing
