/*
 * Sends leaderboard requests through LeagueRepository to the fixture's test server and checks the
 * queries, the parsed tables and the errors that come back. Ask starts one request and runs it to
 * its end, so replies, failures and errors.shown can be read straight after it. A table lands in
 * replies. A failure is first shown through errorSink, and the caller's failure callback waits
 * until that error's onClose runs.
 */
#include "account/rankings/league_repository.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "account/menu_world_fixture.h"
#include "foundation/ui/names.h"

namespace brimble::testing {
namespace {

namespace routes = standin::rankings_routes;

class LeagueRepositoryTest : public MenuWorldFixture {
 protected:
  void SetUp() override {
    MenuWorldFixture::SetUp();
    repository.errorSink = [this] { return &errors; };
  }

  // Runs one request of `tab` for `page` to its end.
  void Ask(LeagueTab tab, int32_t page) {
    auto result = [this](const LeagueResponseModel& reply) { replies.push_back(reply); };
    auto fail = [this] { ++failures; };
    switch (tab) {
      case LeagueTab::daily:
        repository.RequestDailyLeaderboard(page, result, fail);
        break;
      case LeagueTab::weekly:
        repository.RequestWeeklyLeaderboard(page, result, fail);
        break;
      case LeagueTab::monthly:
        repository.RequestMonthlyLeaderboard(page, result, fail);
        break;
      case LeagueTab::seasonal:
        repository.RequestSeasonalLeaderboard(page, result, fail);
        break;
      case LeagueTab::allTime:
        repository.RequestOverallLeaderboard(page, result, fail);
        break;
    }
    // A failed assertion leaves this helper but not the test that called it, so the tests check
    // the size of replies or errors.shown before they index into them.
    ASSERT_TRUE(RunCalls());
  }

  LeagueRepository repository;
  std::vector<LeagueResponseModel> replies;
  int failures = 0;
};

// Page 1 is the running period and page 2 the one before it, so each case asks for both and reads
// replies[0] as current and replies[1] as previous. Clearing replies for each case keeps those two
// indexes right.
TEST_F(LeagueRepositoryTest, EachPeriodReadsItsTableWithPrizesAndTheStanding) {
  struct Case {
    LeagueTab tab;
    const char* route;
    size_t prizes;
  };
  const Case cases[] = {{LeagueTab::daily, routes::kDailyLeague, 3},
                        {LeagueTab::weekly, routes::kWeeklyLeague, 3},
                        {LeagueTab::monthly, routes::kMonthlyLeague, 3},
                        {LeagueTab::seasonal, routes::kSeasonalLeague, 2},
                        {LeagueTab::allTime, routes::kAllTimeLeague, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.route);
    replies.clear();
    Ask(c.tab, 1);
    Ask(c.tab, 2);
    const std::vector<standin::Request> asked = Requests("GET", c.route);
    // Requests filters by route and each route belongs to one case, so exactly two entries are
    // expected although nothing here clears the server's log between cases.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].query, "page=1");
    EXPECT_EQ(asked[1].query, "page=2");
    ASSERT_EQ(replies.size(), 2u);
    const LeagueResponseModel& current = replies[0];
    ASSERT_EQ(current.TopUsers.size(), 100u);
    for (size_t i = 0; i < current.TopUsers.size(); ++i)
      EXPECT_EQ(current.TopUsers[i].Rank, static_cast<int32_t>(i) + 1);
    EXPECT_FALSE(current.TopUsers[0].Avatar.empty());
    EXPECT_EQ(current.TopRankPrizes.size(), c.prizes);
    ASSERT_TRUE(current.User);
    EXPECT_EQ(current.User->Id, accountId);
    EXPECT_EQ(current.User->DisplayName, "سارا");
    // All time is one table; the other periods' previous ones have no standing for the player.
    EXPECT_EQ(replies[1].User.has_value(), c.tab == LeagueTab::allTime);
  }
  EXPECT_EQ(failures, 0);
  EXPECT_TRUE(errors.shown.empty());
}

TEST_F(LeagueRepositoryTest, AReplyWithoutATableSaysSoAndItsCloseRunsTheFailure) {
  Answer("GET", routes::kWeeklyLeague, standin::Reply::Envelope(2, "جدولی نیست"));
  Ask(LeagueTab::weekly, 1);
  EXPECT_TRUE(replies.empty());
  ASSERT_EQ(errors.shown.size(), 1u);
  EXPECT_EQ(errors.shown[0].message, "جدولی نیست");
  EXPECT_EQ(errors.shown[0].failure, HttpErrorCode::UnknownError);
  EXPECT_FALSE(errors.shown[0].onTryAgain);
  errors.shown[0].onClose();
  EXPECT_EQ(failures, 1);

  // Without a message, the code's name says what went wrong.
  Answer("GET", routes::kWeeklyLeague, standin::Reply::Envelope(0));
  // Code 0 is named Ok, yet a reply without a table still counts as a failure, so the text is the
  // unknown-error prefix followed by "Ok".
  Ask(LeagueTab::weekly, 1);
  ASSERT_EQ(errors.shown.size(), 2u);
  EXPECT_EQ(errors.shown[1].message, std::string(Names::HttpUnknownError()) + "Ok");
}

TEST_F(LeagueRepositoryTest, ALostConnectionOffersTheSameCallAgainAndAServerErrorOffersClose) {
  Answer("GET", routes::kMonthlyLeague, standin::Reply::Dropped());
  Ask(LeagueTab::monthly, 2);
  ASSERT_EQ(errors.shown.size(), 1u);
  EXPECT_EQ(errors.shown[0].failure, HttpErrorCode::ConnectionError);
  ASSERT_TRUE(errors.shown[0].onTryAgain);
  // Takes away the dropped answer and registers the rankings routes again, so that the repeated
  // call can succeed. RemoveRoute is given the path with its api/v1/ prefix, while Answer takes
  // the bare route.
  server.RemoveRoute("GET", "api/v1/" + std::string(routes::kMonthlyLeague));
  rankings->Register(server, rankings);
  errors.shown[0].onTryAgain();
  ASSERT_TRUE(RunCalls());
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(Requests("GET", routes::kMonthlyLeague).back().query, "page=2");

  Answer("GET", routes::kDailyLeague, standin::Reply::Status(500));
  Ask(LeagueTab::daily, 1);
  ASSERT_EQ(errors.shown.size(), 2u);
  EXPECT_EQ(errors.shown[1].failure, HttpErrorCode::ServerError);
  errors.shown[1].onClose();
  // One failure in all: the monthly error was answered with onTryAgain and not closed, so it added
  // none.
  EXPECT_EQ(failures, 1);
}

}  // namespace
}  // namespace brimble::testing
