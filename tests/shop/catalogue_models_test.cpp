// The catalogue as the shop server sends it, read into the client's models, and the records the
// shop keeps beside it.
#include <gtest/gtest.h>

#include <string>

#include "foundation/net/read_envelope.h"
#include "foundation/state/prefs_records.h"
#include "shop_fixture.h"

namespace brimble::testing {
namespace {

using Catalogue = GetAllShopsResponseModel;
using platform::json::FromJson;
using platform::json::ToJson;

// Adds nothing to ShopFixture but a suite name; the world, server, account and stored prefs used
// below come from there.
class CatalogueModelsTest : public ShopFixture {};

TEST_F(CatalogueModelsTest, TheWorldsReplyFillsEverySectionAndKind) {
  // The catalogue goes through JSON text and the reply envelope, so names and types are matched as
  // they are for a real reply. The numbers expected below are the world's own: a change to its
  // catalogue has to be made here too.
  const std::string body = platform::json::Dump(
      {{"Code", 0}, {"Message", ""}, {"Model", world->Catalogue(accountId, server.url())}});
  ApiResultModel<Catalogue> reply;
  platform::json::ReadError error;
  ASSERT_TRUE(ReadEnvelope(body, reply, error)) << error.Text();
  const Catalogue& c = reply.Model;

  // ASSERT and not EXPECT, because the lines below index up to 4 and would read past the end of a
  // shorter list.
  ASSERT_EQ(c.Coins.size(), 6u);
  EXPECT_EQ(c.Coins[1].Amount, 1200);
  EXPECT_EQ(c.Coins[1].BonusAmount, 200);
  EXPECT_FALSE(c.Coins[0].BonusAmount);
  EXPECT_EQ(c.Coins[2].DiscountedPercent, 15);
  EXPECT_TRUE(c.Coins[4].IsGift);
  EXPECT_EQ(c.Gems.size(), 5u);
  EXPECT_TRUE(c.Gems[4].IsGift);

  ASSERT_EQ(c.DailyRewards.size(), 7u);
  EXPECT_EQ(c.DailyRewardClaimableDay, 1);
  EXPECT_EQ(c.DailyRewardLastClaimedDay, 0);
  ASSERT_TRUE(c.DailyRewards[2].GiftCoupon);
  EXPECT_EQ(c.DailyRewards[2].GiftCoupon->Type, GiftType::Flower);
  EXPECT_EQ(c.DailyRewards[2].GiftCoupon->Amount, 2);
  // Rewards do not fill the same fields: the third entry carries a coupon, the fourth pays gems
  // and no coins.
  EXPECT_FALSE(c.DailyRewards[3].Coins);
  EXPECT_EQ(c.DailyRewards[3].Gems, 5);

  ASSERT_FALSE(c.Avatars.empty());
  bool both = false, gemOnly = false;
  // Looks for the two kinds of price anywhere in the list, so the order of the avatars is free.
  for (const auto& a : c.Avatars) {
    both |= a.CoinCost && a.GemCost;
    gemOnly |= !a.CoinCost && a.GemCost;
  }
  EXPECT_TRUE(both && gemOnly);
  ASSERT_FALSE(c.Emotes.empty());
  EXPECT_GE(c.Emotes.front().EmoteId, 87);

  ASSERT_EQ(c.Emojis.size(), 3u);
  EXPECT_EQ(c.Emojis[0].RequiredCoins, 300);
  EXPECT_FALSE(c.Emojis[0].RequiredGems);
  EXPECT_EQ(c.Emojis[2].RequiredGems, 60);

  ASSERT_EQ(c.LimitedTimeOffers.size(), 3u);
  const auto& big = c.LimitedTimeOffers[1];
  // Text outside ASCII has to come through the dump and the read unchanged.
  EXPECT_EQ(big.Title, "بسته بزرگ");
  EXPECT_EQ(big.AvatarIds, std::vector<int32_t>{7});
  EXPECT_EQ(big.EmoteIds, std::vector<int32_t>{88});
  ASSERT_EQ(big.GiftCoupons.size(), 1u);
  EXPECT_EQ(big.GiftCoupons[0].Type, GiftType::Heart);
  EXPECT_EQ(big.RequiredCoins, 5000);
  // TimeUntil is positive for a time to come and negative for one gone by. Only the signs are
  // checked, as the distance depends on when the test runs: this offer has started and not yet
  // ended.
  EXPECT_GT(TimeUntil(big.EndDate).count(), 0);
  EXPECT_LT(TimeUntil(big.StartDate).count(), 0);

  ASSERT_EQ(c.StarterPacks.size(), 2u);
  EXPECT_EQ(c.StarterPacks[0].DiscountPercent, 60);
  EXPECT_EQ(c.StarterPacks[0].Emojis, 12);
  // An ended pack is still read into the list; reading does not filter by date.
  EXPECT_LT(TimeUntil(c.StarterPacks[1].EndDate).count(), 0);  // ended

  ASSERT_EQ(c.SpecialOffers.size(), 2u);
  EXPECT_EQ(c.SpecialOffers[0].Priority, 5);
  EXPECT_EQ(c.SpecialOffers[0].PictureUrl, server.url(world->CardPicturePath(901)));
  EXPECT_EQ(c.SpecialOffers[0].PopupPictureUrl, server.url(world->PopupPicturePath(901)));

  ASSERT_EQ(c.Tickets.size(), 1u);
  EXPECT_EQ(c.Tickets[0].RequiredGems, 10);
  // Checked from the outside in, since the parts can be reached only through VideoAd, and the
  // lines below dereference both.
  ASSERT_TRUE(c.VideoAd && c.VideoAd->Coin && c.VideoAd->Gem);
  EXPECT_EQ(c.VideoAd->Coin->Reward, 50);
  // The coin video can be watched now, while the gem video still has to wait.
  EXPECT_LT(TimeUntil(c.VideoAd->Coin->NextValidTime).count(), 0);
  EXPECT_GT(TimeUntil(c.VideoAd->Gem->NextValidTime).count(), 0);
  EXPECT_EQ(c.TypeOrders.front(), Catalogue::Tab::DailyReward);
  EXPECT_EQ(c.TypeOrders.size(), 9u);
}

TEST_F(CatalogueModelsTest, MissingListsReadEmptyAndNamesAreReadWithoutRegardToCase) {
  // An empty object is a valid catalogue: absent lists come out empty, and the absent VideoAd has
  // no value.
  auto empty = FromJson<Catalogue>(std::string_view("{}"));
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->Coins.empty() && empty->Avatars.empty() && empty->LimitedTimeOffers.empty() &&
              empty->StarterPacks.empty() && empty->DailyRewards.empty());
  EXPECT_FALSE(empty->VideoAd);

  // Here "isgift" fills IsGift, the unknown "extra" is passed over, and null for a list or an
  // object does not fail the read.
  auto loose = FromJson<Catalogue>(std::string_view(
      R"({"coins":[{"amount":5,"id":9,"isgift":true,"extra":1}],"Avatars":null,"VIDEOAD":null})"));
  ASSERT_TRUE(loose);
  ASSERT_EQ(loose->Coins.size(), 1u);
  EXPECT_EQ(loose->Coins[0].Amount, 5);
  EXPECT_TRUE(loose->Coins[0].IsGift);
}

TEST_F(CatalogueModelsTest, AWrongTypeFailsTheReadWithItsPath) {
  std::string error;
  // One bad Id fails the whole catalogue; the avatar is not just left out.
  EXPECT_FALSE(FromJson<Catalogue>(std::string_view(R"({"Avatars":[{"Id":"x"}]})"), &error));
  // Searches for the path alone, index included, so the wording around it may change.
  EXPECT_NE(error.find("Avatars[0].Id"), std::string::npos) << error;
}

TEST_F(CatalogueModelsTest, TheOfferHistoryWritesNullSkippedTimesAndReadsBadTextAsEmpty) {
  // Nothing stored gives no history at all, unlike unreadable text, which further down gives a
  // history with no entries.
  EXPECT_FALSE(prefs.GetShownOfferHistory<ShownOfferModel>());
  // The three empty values are the skipped time and the offer's start and end.
  ShownOfferModel pack{801, ShopType::StarterPack, true, false, {}, {}, {}};
  ShownOfferModel offer{901, ShopType::SpecialOffer, false, false, {}, {}, {}};
  prefs.StoreShownOfferData(std::vector<ShownOfferModel>{pack, offer});
  // Compared as exact text, since this is the format kept in the player's prefs: field order, shop
  // types as the numbers 2 and 3, and an explicit null for a time not set.
  EXPECT_EQ(store.GetString("Offers"),
            R"([{"Id":801,"ShopType":2,"SeenFirstTime":true,"SeenAboutToExpire":false,)"
            R"("SkippedTime":null,"StartDate":null,"EndDate":null},{"Id":901,"ShopType":3,)"
            R"("SeenFirstTime":false,"SeenAboutToExpire":false,"SkippedTime":null,)"
            R"("StartDate":null,"EndDate":null}])");
  auto back = prefs.GetShownOfferHistory<ShownOfferModel>();
  ASSERT_TRUE(back);
  ASSERT_EQ(back->size(), 2u);
  EXPECT_EQ((*back)[1].ShopType, ShopType::SpecialOffer);
  // A history written before entries kept their offer's period still reads.
  store.SetString("Offers", R"([{"Id":801,"ShopType":2,"SeenFirstTime":true,)"
                            R"("SeenAboutToExpire":true,"SkippedTime":null}])");
  auto old = prefs.GetShownOfferHistory<ShownOfferModel>();
  ASSERT_TRUE(old && old->size() == 1u);
  EXPECT_TRUE((*old)[0].SeenAboutToExpire);
  // A field the old text lacks reads as no date, and the entry is kept.
  EXPECT_FALSE((*old)[0].StartDate);
  store.SetString("Offers", "not a list");
  auto bad = prefs.GetShownOfferHistory<ShownOfferModel>();
  ASSERT_TRUE(bad);
  EXPECT_TRUE(bad->empty());
}

TEST_F(CatalogueModelsTest, AGiftBodyKeepsItsOrderAndLeavesAbsentAmountsOut) {
  // The id is 2^53 + 1, which a double cannot hold: a body built through one would end in 992.
  // UserId comes first in the text although it is the last argument, and an amount not given
  // leaves its key out instead of writing null as the offer history does.
  const struct {
    std::optional<int32_t> coins, gems;
    const char* json;
  } cases[] = {
      {40, std::nullopt, R"({"UserId":9007199254740993,"Coins":40})"},
      {std::nullopt, 3, R"({"UserId":9007199254740993,"Gems":3})"},
      {40, 3, R"({"UserId":9007199254740993,"Coins":40,"Gems":3})"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ToJson(MakeGiftBody(c.coins, c.gems, 9007199254740993LL)), c.json);
}

}  // namespace
}  // namespace brimble::testing
