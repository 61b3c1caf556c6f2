#include <gtest/gtest.h>

#include "foundation/state/prefs_records.h"
#include "tests/match/interaction/talk_fixture.h"

namespace brimble::testing {
namespace {

class Gifting : public TalkFixture {
 protected:
  // Chooses `type` for the first opponent's seat through its gift button and the chooser.
  void Throw(GiftType type) {
    Player* target = parts.seats[1];
    target->giftButton->onClick().Invoke();
    Settle(0.1);
    ASSERT_TRUE(talk.chooser->gameObject().activeSelf());
    for (const auto& g : talk.chooser->Gifts)
      if (g->type == type) g->button->onClick().Invoke();
  }
  int Coupons(GiftType type) {
    for (const auto& c : talk.gifting->coupons())
      if (c.Type == type) return c.Count;
    return 0;
  }
  int Flying() {
    int n = 0;
    for (const auto& g : talk.gifting->giftAnimationController->generatedGifts())
      n += g && g->IsPlaying;
    return n;
  }
};

TEST_F(Gifting, CouponAndPricedGiftsArePaidWhenTheHubReportsThem) {
  StartTalk({}, 100, 5);
  // A soda coupon pays: the balance stays, the coupon goes on the report.
  Throw(GiftType::Soda);
  EXPECT_EQ(Coupons(GiftType::Soda), 2) << "nothing is paid before the hub reports the gift";
  ASSERT_TRUE(ReceiveUntil([&] { return Coupons(GiftType::Soda) == 1; }));
  EXPECT_EQ(world->coupons(1), 1);
  EXPECT_EQ(StoredCoins(), 100);
  EXPECT_EQ(Flying(), 1);
  Settle(4);
  EXPECT_EQ(Flying(), 0);
  // An egg has no coupon: its 10 coins are taken on the server and then here.
  Throw(GiftType::Egg);
  ASSERT_TRUE(ReceiveUntil([&] { return StoredCoins() == 90; }));
  EXPECT_EQ(world->localCoins(), 1000 - 10);
  EXPECT_EQ(Talk(), (std::vector<std::string>{"gift 1 to 2001", "gift 2 to 2001"}));
}

TEST_F(Gifting, ASecondChoiceWhileOneIsInFlightIsNotSent) {
  StartTalk({}, 100, 5);
  Throw(GiftType::Egg);
  talk.gifting->RequestSendGift(2001, GiftType::Egg);  // chosen again before the hub answered
  ASSERT_TRUE(ReceiveUntil([&] { return StoredCoins() == 90; }));
  Settle(1);
  EXPECT_EQ(Talk().size(), 1u);
  EXPECT_EQ(world->localCoins(), 990) << "the server took the price once";
}

TEST_F(Gifting, RefusalsAndShortBalancesChangeNothing) {
  standin::MatchWorldOptions options;
  options.localCoins = 5;  // the server's balance is short of the egg
  StartTalk(options, 100, 5);
  Throw(GiftType::Egg);
  ASSERT_TRUE(ReceiveUntil([&] { return !errors.shown.empty(); }));
  EXPECT_EQ(errors.shown.back().type, ErrorType::Close);
  EXPECT_FALSE(errors.shown.back().message.empty());
  EXPECT_FALSE(talk.gifting->GiftInFlight()) << "the refusal settles the gift";
  EXPECT_EQ(StoredCoins(), 100);
  EXPECT_TRUE(Talk().empty());
  // A flower costs 30 coins: with 20 stored the check stops it before the hub.
  GameDataResponseModel poor;
  poor.AccountDetails.Coins = 20;
  prefs.StoreGameData(poor);
  Throw(GiftType::Flower);
  Settle(1);
  EXPECT_FALSE(talk.gifting->GiftInFlight());
  EXPECT_TRUE(Talk().empty());
}

TEST_F(Gifting, AnUnansweredGiftIsSettledByAskingTheServerNotBySendingAgain) {
  StartTalk({}, 100, 5);
  int asked = 0;
  talk.gifting->askServer = [&](auto done) {
    ++asked;
    GameDataResponseModel data;
    data.AccountDetails.Coins = 90;  // the server took the price
    prefs.StoreGameData(data);
    done(std::vector<GiftCouponModel>{{GiftType::Soda, 2}});
  };
  // The report is lost on its way: the hub's gift handler is off.
  driver->SignalRClient()->callbacks.GiftReceived = [](int64_t, int64_t, GiftType) {};
  Throw(GiftType::Egg);
  ASSERT_TRUE(ReceiveUntil([&] { return Talk().size() == 1; }));
  Settle(GiftingController::kAnswerSeconds + 0.5);
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(talk.gifting->GiftInFlight());
  EXPECT_EQ(Talk().size(), 1u) << "nothing was sent again";
  EXPECT_EQ(StoredCoins(), 90);
  // Its report, arriving late after all, pays nothing more.
  talk.gifting->GiftSent(kMe, 2001, GiftType::Egg);
  EXPECT_EQ(StoredCoins(), 90);
}

}  // namespace
}  // namespace brimble::testing
