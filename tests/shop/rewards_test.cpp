// The daily reward's claim and the rewarded videos, against the shop world: a reward comes only
// with the server's Ok, once.
#include <gtest/gtest.h>

#include <string>

#include "buy_fixture.h"
#include "foundation/ui/names.h"

namespace brimble::testing {
namespace {

using Json = nlohmann::ordered_json;
using State = GetAllShopsResponseModel::DailyRewardState;
using platform::ads::AdErrorKind;
namespace routes = standin::shop_routes;

class DailyClaimTest : public BuyFixture {
 protected:
  DailyReward* Cell(int day) const {
    return view->dailyRewards.at(static_cast<size_t>(day - 1)).get();
  }
  void Claim(int day) { Cell(day)->secondaryButton->onClick().Invoke(); }
  void LoseTheReply(bool takenBeforeLost, size_t claimsSent);
};

TEST_F(DailyClaimTest, TheClaimableDayPaysItsCoinsAndGemsOnce) {
  world->EditStock([](Json& stock) { stock["DailyRewards"][0]["Gems"] = 5; });
  Open();
  ASSERT_EQ(Cell(1)->state(), State::Claimable);
  EXPECT_TRUE(hint->IsActive());
  Claim(2);  // not claimable: takes no taps
  Claim(1);
  Claim(1);  // a second tap while the first is on its way sends nothing more
  ASSERT_TRUE(RunCalls());
  ASSERT_EQ(Count("POST", routes::kClaimDailyReward), 1u);
  EXPECT_EQ(Requests("POST", routes::kClaimDailyReward)[0].body, "null");
  EXPECT_EQ(Cell(1)->state(), State::AlreadyClaimed);
  EXPECT_FALSE(hint->IsActive());
  EXPECT_EQ(Coins(), 5100);
  EXPECT_EQ(Gems(), 305);
  EXPECT_EQ(Account().coins, 5100);
  EXPECT_EQ(DesignEvents(), std::vector<std::string>{"Shop:Daily reward claimed:day 1"});

  // The next day's cell is claimable only from the next day on.
  EXPECT_EQ(WorldCatalogue().DailyRewardClaimableDay, 0);
  EXPECT_EQ(WorldCatalogue().DailyRewardLastClaimedDay, 1);
  world->BeginNextDay(accountId);
  EXPECT_EQ(WorldCatalogue().DailyRewardClaimableDay, 2);
}

TEST_F(DailyClaimTest, ARefusedClaimAddsNothing) {
  Open();
  world->Script(routes::kClaimDailyReward,
                {standin::Reply::Envelope(standin::kShopRefused,
                                          "جایزه امروز را گرفته‌ای")});
  Claim(1);
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(Messages(), std::vector<std::string>{"جایزه امروز را گرفته‌ای"});
  EXPECT_EQ(Cell(1)->state(), State::Claimable);
  EXPECT_EQ(Coins(), 5000);
}

// The try-again of a claim whose reply was lost: sent again only when the server did not take it.
void DailyClaimTest::LoseTheReply(bool takenBeforeLost, size_t claimsSent) {
  Open();
  world->Script(routes::kClaimDailyReward, {standin::Reply::Dropped(), 1, takenBeforeLost});
  Claim(1);
  ASSERT_TRUE(RunCalls());
  ASSERT_EQ(errors.shown.size(), 1u);
  ASSERT_TRUE(errors.OffersTryAgain(errors.shown[0]));
  errors.shown[0].onTryAgain();
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(Count("POST", routes::kClaimDailyReward), claimsSent);
  EXPECT_EQ(Cell(1)->state(), State::AlreadyClaimed);
  EXPECT_EQ(Coins(), 5100);
  EXPECT_EQ(Account().coins, 5100);
}

TEST_F(DailyClaimTest, AClaimTakenBeforeItsReplyWasLostIsNotSentAgain) {
  LoseTheReply(true, 1);
}

TEST_F(DailyClaimTest, AClaimLostBeforeTheServerTookItIsSentAgain) {
  LoseTheReply(false, 2);
}

class VideoTest : public BuyFixture {
 protected:
  void Watch() { view->coinVideoAd->VisualButton->onClick().Invoke(); }
  size_t Reports() const { return Count("POST", routes::kCoinAd); }
};

TEST_F(VideoTest, TheServiceGetsTheSettingsKeyZoneAndConsent) {
  Open();
  Frame();
  EXPECT_EQ(ads->key, std::string(70, 'k'));
  EXPECT_TRUE(ads->consent);
  Watch();
  EXPECT_EQ(ads->zones, std::vector<std::string>{"0123456789abcdef01234567"});
}

TEST_F(VideoTest, EachWayAVideoEndsAsThePlayerExpects) {
  const struct {
    const char* name;
    std::function<void(FakeRewardedAds&)> play;
    std::vector<std::string> messages;
    size_t reports;
    int32_t coins;
  } cases[] = {
      {"closed before its reward",
       [](FakeRewardedAds& a) {
         a.Fill("r1");
         a.Opened("r1");
         a.Closed("r1");
         a.Rewarded("r1");  // late: it earns nothing
       },
       {std::string(Names::UserClosedAd())},
       0,
       5000},
      {"no ad in the zone",
       [](FakeRewardedAds& a) { a.Fail(AdErrorKind::NoFill, "تبلیغی نیست"); },
       {"تبلیغی نیست"},
       0,
       5000},
      {"the network failed",
       [](FakeRewardedAds& a) { a.Fail(AdErrorKind::Failed, "the ad server answered 503"); },
       {std::string(Names::ErrorLoadingAd())},
       0,
       5000},
      {"the ad could not be shown",
       [](FakeRewardedAds& a) {
         a.Fill("r2");
         a.ShowFailed();
       },
       {std::string(Names::ErrorLoadingAd())},
       0,
       5000},
      {"watched to its reward, then closed",
       [](FakeRewardedAds& a) {
         a.Fill("r3");
         a.Opened("r3");
         a.Rewarded("r3");
         a.Closed("r3");
       },
       {},
       1,
       5050},
  };
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    errors.shown.clear();
    Watch();
    Frame();
    EXPECT_EQ(LoadingScreen::Instance()->shows(), 1);
    c.play(*ads);
    Run(0.5);
    ASSERT_TRUE(RunCalls());
    EXPECT_EQ(LoadingScreen::Instance()->shows(), 0);
    EXPECT_EQ(Messages(), c.messages);
    EXPECT_EQ(Reports(), c.reports);
    EXPECT_EQ(Coins(), c.coins);
    EXPECT_EQ(Account().coins, c.coins);
    EXPECT_EQ(view->coinVideoAd->countingDown(), c.reports == 1);
    EXPECT_FALSE(page->rewardedAdHandler->busy());
  }
  EXPECT_EQ(Sources(), std::vector<std::string>{"Coin 50 Ad Watched"});
}

TEST_F(VideoTest, AWatchedVideoReportsCountsDownAndPays) {
  Open();
  Watch();
  Watch();  // a second tap while the first is asked for asks for nothing
  Frame();
  EXPECT_EQ(ads->zones.size(), 1u);
  ads->Fill("r1");
  Frame();
  Frame();
  EXPECT_EQ(ads->shown, std::vector<std::string>{"r1"});
  ads->Opened("r1");
  Frame();
  Watch();  // nor while it is on screen
  EXPECT_EQ(ads->zones.size(), 1u);
  ads->Rewarded("r1");
  ASSERT_TRUE(RunCalls());
  ASSERT_EQ(Reports(), 1u);
  EXPECT_EQ(Requests("POST", routes::kCoinAd)[0].body, "null");
  EXPECT_EQ(Coins(), 5050);
  EXPECT_TRUE(view->coinVideoAd->countingDown());
  EXPECT_FALSE(view->coinVideoAd->VisualButton->IsInteractable());
  EXPECT_FALSE(page->viewingAdType);
  EXPECT_EQ(DesignEvents(), std::vector<std::string>{"Shop:AdWatched:Coin"});
  EXPECT_EQ(Sources(), std::vector<std::string>{"Coin 50 Ad Watched"});
  // The server's next time has come: the card takes taps again, without a new catalogue.
  Run(31 * 60, 5);
  EXPECT_FALSE(view->coinVideoAd->countingDown());
  EXPECT_TRUE(view->coinVideoAd->VisualButton->IsInteractable());
}

TEST_F(VideoTest, ALostReportIsNotSentAgainOnceTaken) {
  Open();
  world->Script(routes::kCoinAd, {standin::Reply::Dropped(), 1, true});
  Watch();
  Frame();
  ads->Fill("r1");
  ads->Opened("r1");
  ads->Rewarded("r1");
  ASSERT_TRUE(RunCalls());
  ASSERT_EQ(errors.shown.size(), 1u);
  ASSERT_TRUE(errors.OffersTryAgain(errors.shown[0]));
  errors.shown[0].onTryAgain();
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(Reports(), 1u);
  EXPECT_EQ(Coins(), 5050);
  EXPECT_EQ(Account().coins, 5050);
  EXPECT_TRUE(view->coinVideoAd->countingDown());
}

TEST_F(VideoTest, ARewardWithoutAVideoWatchedIsABug) {
  Open();
  page->viewingAdType.reset();
  page->VideoAdRewarded();
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(Reports(), 0u);
  auto bugs = sink.Calls("game", "error");
  ASSERT_EQ(bugs.size(), 1u);
  EXPECT_EQ(bugs[0].value("message", ""), "Ad model not found");
  EXPECT_EQ(bugs[0].value("severity", 0), 5);
}

}  // namespace
}  // namespace brimble::testing
