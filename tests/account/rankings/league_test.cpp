/*
 * Runs the leagues page inside the menu fixture with a repository that answers within the call,
 * and checks the page's tabs, period buttons, countdown, prizes and rows. SetUp fills one reply,
 * builds the page and hands it the fake; a test adjusts that reply through leagues before Open
 * shows the page. A click on a tab or period button reaches the fake, which logs the tab and page
 * number and passes the reply back, so labels can be read without running a frame. The countdown
 * test moves the fixture's clock before it starts a timer.
 */
#include "account/rankings/league.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "account/menu_world_fixture.h"
#include "account/rankings/rankings_views.h"
#include "foundation/player/game_data_models.h"
#include "foundation/state/prefs_records.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "foundation/ui/names.h"

namespace brimble::testing {
namespace {

using platform::CivilDateTime;

// Answers the page at once with what the test set, and notes what was asked.
class FakeLeagues : public ILeagueRepository {
 public:
  struct Call {
    LeagueTab tab;
    int32_t page;
  };
  std::vector<Call> calls;
  LeagueResponseModel reply;
  // When false, a request is logged but gets no answer, which holds the page in its loading state.
  bool answer = true;

  // The failure callback is dropped in all five requests, so this fake can't play a failed load.
  void RequestDailyLeaderboard(int32_t page, ResultCallback r, FailCallback) override {
    Take(LeagueTab::daily, page, r);
  }
  void RequestWeeklyLeaderboard(int32_t page, ResultCallback r, FailCallback) override {
    Take(LeagueTab::weekly, page, r);
  }
  void RequestMonthlyLeaderboard(int32_t page, ResultCallback r, FailCallback) override {
    Take(LeagueTab::monthly, page, r);
  }
  void RequestSeasonalLeaderboard(int32_t page, ResultCallback r, FailCallback) override {
    Take(LeagueTab::seasonal, page, r);
  }
  void RequestOverallLeaderboard(int32_t page, ResultCallback r, FailCallback) override {
    Take(LeagueTab::allTime, page, r);
  }

 private:
  void Take(LeagueTab tab, int32_t page, const ResultCallback& r) {
    // Logged before the callback runs, so the call is on record by the time the page handles the
    // reply.
    calls.push_back({tab, page});
    if (answer && r) r(reply);
  }
};

// The name is built from the rank, so rows with different ranks can be told apart.
PlayerRankStats Player(int32_t rank, int64_t id, int32_t score = 100) {
  return {"2", "بازیکن " + std::to_string(rank), rank, score, id, 10, std::nullopt};
}

// The leagues page as the menu lays it out, with a repository the test answers.
class LeagueTest : public MenuWorldFixture {
 protected:
  void SetUp() override {
    MenuWorldFixture::SetUp();
    // Ranks 1 to 30 get ids 501 to 530. The player's own standing is rank 42, outside that list,
    // with score 7 instead of 100, so the own row can't be mistaken for a table row.
    for (int r = 1; r <= 30; ++r) leagues->reply.TopUsers.push_back(Player(r, 500 + r));
    leagues->reply.TopRankPrizes = {{500, std::nullopt, 101, 1, std::nullopt},
                                    {300, 5, 102, 2, std::nullopt},
                                    {100, std::nullopt, 103, 3, std::nullopt}};
    leagues->reply.User = Player(42, accountId, 7);
    eng::Engine::ConstructionScope building(engine);
    parts = BuildLeaguePage(Canvas(), style, {});
    league = parts.league;
    // release gives the fake to the page, which owns it from here on. leagues still points to it,
    // so that pointer is good only while the page keeps this repository.
    league->leagueRepository.reset(fake.release());
  }

  // Shows the page; it loads page 1 of its tab on the next frame.
  void Open() {
    league->gameObject().SetActive(true);
    Frame();
    Frame();
  }
  std::string Text(const eng::Handle<eng::ui::Text>& t) const { return t->text(); }
  bool Shown(const eng::GameObject* o) const { return o->activeSelf(); }
  template <class T>
  bool Shown(const eng::Handle<T>& h) const {
    return h->gameObject().activeSelf();
  }

  // fake has to be declared before leagues, because members are initialised in this order and
  // leagues is taken from it. After SetUp fake is empty, so tests reach the repository through
  // leagues.
  std::unique_ptr<FakeLeagues> fake = std::make_unique<FakeLeagues>();
  FakeLeagues* leagues = fake.get();
  LeaguePageParts parts;
  League* league = nullptr;
};

TEST_F(LeagueTest, EachTabAsksItsOwnTableAndThePeriodButtonsFollowIt) {
  Open();
  ASSERT_EQ(leagues->calls.size(), 1u);
  EXPECT_EQ(leagues->calls[0].tab, LeagueTab::daily);
  EXPECT_EQ(leagues->calls[0].page, 1);
  EXPECT_EQ(Text(league->previousLeague), Names::GetPreviousLeagueText(LeagueTab::daily));
  EXPECT_TRUE(Shown(league->previousLeagueButton));
  EXPECT_FALSE(Shown(league->currentLeagueButton));

  const std::vector<LeagueTab> tabs{LeagueTab::weekly, LeagueTab::monthly, LeagueTab::seasonal,
                                    LeagueTab::allTime};
  for (LeagueTab tab : tabs) {
    // parts.tabs is indexed by the enum's value, so the page must build its tabs in the order of
    // LeagueTab. The click reaches the fake before Invoke returns, so the log can be read at once.
    parts.tabs[static_cast<size_t>(tab)]->onClick().Invoke();
    EXPECT_EQ(leagues->calls.back().tab, tab);
    EXPECT_EQ(leagues->calls.back().page, 1);
    EXPECT_EQ(league->selectedTab, tab);
    for (LeagueTab each : {LeagueTab::daily, LeagueTab::weekly, LeagueTab::monthly,
                           LeagueTab::seasonal, LeagueTab::allTime}) {
      eng::GameObject* mark = each == LeagueTab::daily      ? league->dailySelectedTab.get()
                              : each == LeagueTab::weekly   ? league->weeklySelectedTab.get()
                              : each == LeagueTab::monthly  ? league->monthlySelectedTab.get()
                              : each == LeagueTab::seasonal ? league->seasonalSelectedTab.get()
                                                            : league->allTimeSelectedTab.get();
      // Looking at all five marks after each click also proves that the former tab's mark went
      // out.
      EXPECT_EQ(Shown(mark), each == tab);
      // Each highlight stands over its own tab, whichever is shown.
      EXPECT_FLOAT_EQ(
          eng::ui::RectTransform::Of(*mark)->anchoredPosition().x,
          eng::ui::RectTransform::Of(parts.tabs[static_cast<size_t>(each)]->gameObject())
              ->anchoredPosition()
              .x);
    }
  }
  // All time has no period to go back to and no end to count down to.
  RemainingTimeDisplayer* timer = nullptr;
  {
    eng::Engine::ConstructionScope building(engine);
    timer = BuildRemainingTime(Canvas(), style, LeagueTab::allTime, 0, 400);
  }
  // The timer was only just built, so it needs a frame to act on its tab before its displayer is
  // checked.
  Frame();
  EXPECT_FALSE(timer->displayer->activeSelf());
  EXPECT_FALSE(Shown(league->previousLeagueButton));
  EXPECT_FALSE(Shown(league->currentLeagueButton));
  EXPECT_FALSE(Shown(league->remainingTimeHolder.get()));

  // The previous season: page 2, and no countdown; the twin button brings page 1 back.
  parts.tabs[static_cast<size_t>(LeagueTab::seasonal)]->onClick().Invoke();
  league->previousLeagueButton->onClick().Invoke();
  EXPECT_EQ(leagues->calls.back().tab, LeagueTab::seasonal);
  EXPECT_EQ(leagues->calls.back().page, 2);
  EXPECT_FALSE(Shown(league->remainingTimeHolder.get()));
  EXPECT_TRUE(Shown(league->currentLeagueButton));
  EXPECT_FALSE(Shown(league->previousLeagueButton));
  league->currentLeagueButton->onClick().Invoke();
  EXPECT_EQ(leagues->calls.back().page, 1);
  EXPECT_TRUE(Shown(league->remainingTimeHolder.get()));
}

// Hiding the page keeps its tab but forgets the chosen period: after page 2 of monthly, reopening
// asks for page 1 of monthly, and the button to the previous period is back.
TEST_F(LeagueTest, ShowingThePageAgainReloadsTheCurrentPeriodOfItsTab) {
  Open();
  parts.tabs[static_cast<size_t>(LeagueTab::monthly)]->onClick().Invoke();
  league->previousLeagueButton->onClick().Invoke();
  league->gameObject().SetActive(false);
  Open();
  EXPECT_EQ(leagues->calls.back().tab, LeagueTab::monthly);
  EXPECT_EQ(leagues->calls.back().page, 1);
  EXPECT_TRUE(Shown(league->previousLeagueButton));
}

// Each period's countdown ends at its Persian boundary, in server time, and reads zero there.
TEST_F(LeagueTest, TheCountdownEndsAtThePeriodsPersianBoundary) {
  constexpr int64_t kSecond = platform::kTicksPerSecond;
  constexpr int64_t kHour = 3600 * kSecond;
  struct Case {
    const char* name;
    LeagueTab tab;
    CivilDateTime now;
    int64_t left;
  };
  // left is in ticks. The week ends with Friday, so Saturday 10:00 leaves 14 hours of that day
  // plus 6 whole days, 158 hours in all. On 20 March 2025 the Persian day, month and season end
  // together, so three tabs expect the same single hour, where a Gregorian month end would leave
  // more than eleven days.
  const Case cases[] = {
      {"end of day", LeagueTab::daily, {2024, 9, 20, 23, 59, 59}, kSecond},
      {"Friday night", LeagueTab::weekly, {2024, 9, 20, 23, 0, 0}, kHour},
      {"Saturday morning", LeagueTab::weekly, {2024, 9, 21, 10, 0, 0}, (6 * 24 + 14) * kHour},
      {"31 Shahrivar", LeagueTab::monthly, {2024, 9, 21, 12, 0, 0}, 12 * kHour},
      {"31 Khordad", LeagueTab::seasonal, {2024, 6, 20, 18, 0, 0}, 6 * kHour},
      {"30 Esfand, the month", LeagueTab::monthly, {2025, 3, 20, 23, 0, 0}, kHour},
      {"30 Esfand, the season", LeagueTab::seasonal, {2025, 3, 20, 23, 0, 0}, kHour},
      {"30 Esfand, the day", LeagueTab::daily, {2025, 3, 20, 23, 0, 0}, kHour},
  };
  Open();
  RemainingTimeDisplayer* fields = nullptr;
  {
    eng::Engine::ConstructionScope building(engine);
    fields = BuildRemainingTime(Canvas(), style, LeagueTab::weekly, 0, 400);
  }
  // Comparing numbers instead of text means that leading zeros in a field don't matter.
  auto field = [](const eng::Handle<eng::ui::Text>& t) { return std::stoll(t->text()); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The clock has to be set before StartTimer and the tab click, since both must measure the
    // span from this case's time.
    SetNow(c.now);
    // The four-field timer reads the same span, by its parts.
    fields->StartTimer(c.tab);
    // For Saturday morning the 158 hours are 568800 seconds: divided by 86400 that is 6 days,
    // 568800 / 3600 % 24 gives 14 hours, and minutes and seconds come out as 0.
    const int64_t seconds = c.left / kSecond;
    EXPECT_EQ(field(fields->remainingTimeDays), seconds / 86400);
    EXPECT_EQ(field(fields->remainingTimeHours), seconds / 3600 % 24);
    EXPECT_EQ(field(fields->remainingTimeMinutes), seconds / 60 % 60);
    EXPECT_EQ(field(fields->remainingTimeSeconds), seconds % 60);
    // Two weekly cases follow each other, so a click on the tab that is already selected must
    // start the countdown anew as well.
    parts.tabs[static_cast<size_t>(c.tab)]->onClick().Invoke();
    EXPECT_TRUE(Shown(league->remainingTimeHolder.get()));
    EXPECT_EQ(Text(league->remainingTime), UiExtensions::ConvertToPersian(TimeSpan(c.left)));
    // The clock moves on to two seconds before the boundary, then past it: the countdown
    // follows, and stops at zero.
    const int64_t boundary = platform::TicksFromCivil(c.now) + c.left;
    // A quarter of a second after this point 1.75 seconds are left, shown as 00:01 because the
    // fraction is dropped. The next 2.5 seconds end 0.75 seconds past the boundary, where the text
    // must read zero and not run negative.
    SetNow(boundary - 2 * kSecond);
    Run(0.25);
    EXPECT_EQ(Text(league->remainingTime), "00:01");
    Run(2.5);
    EXPECT_EQ(Text(league->remainingTime), UiExtensions::ConvertToPersian(TimeSpan::zero()));
  }
}

TEST_F(LeagueTest, ThePrizesOfRanksOneToThreeShowWhatEachPrizeHas) {
  // The fourth value of a prize is its rank, and it picks the labels: the second entry here fills
  // rank 3, and rank 2, which has no entry, stays hidden. The first two values are coins and gems;
  // a missing amount leaves the label visible with its icon alone.
  leagues->reply.TopRankPrizes = {{std::nullopt, 50, 101, 1, std::nullopt},
                                  {100, std::nullopt, 103, 3, 2}};
  Open();
  EXPECT_TRUE(Shown(league->rank1CoinReward));
  EXPECT_EQ(Text(league->rank1CoinReward), std::string(Names::CoinIcon()));
  EXPECT_EQ(Text(league->rank1GemReward), "50" + std::string(Names::GemIcon()));
  EXPECT_FALSE(Shown(league->rank2CoinReward));
  EXPECT_FALSE(Shown(league->rank2GemReward));
  EXPECT_EQ(Text(league->rank3CoinReward), "100" + std::string(Names::CoinIcon()));
  EXPECT_EQ(Text(league->rank3GemReward), std::string(Names::GemIcon()));

  // A request on its way hides the last table's prizes and countdown.
  leagues->answer = false;
  parts.tabs[static_cast<size_t>(LeagueTab::weekly)]->onClick().Invoke();
  EXPECT_FALSE(Shown(league->rank1CoinReward));
  EXPECT_FALSE(Shown(league->rank3GemReward));
  EXPECT_FALSE(Shown(league->remainingTimeHolder.get()));
}

TEST_F(LeagueTest, RowsShowTheirPlayersWithMedalsAndThePlayersOwnRowIsMarked) {
  // Index 4 is rank 5, past the three medals, so this row shows the player's marking together with
  // a plain rank background.
  leagues->reply.TopUsers[4].Id = accountId;
  Open();
  const auto& rows = league->objectPooler->objectIdentifier();
  ASSERT_GE(rows.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    auto* row = dynamic_cast<RankDisplayer*>(rows[static_cast<size_t>(i)].Component.get());
    ASSERT_NE(row, nullptr);
    const bool medal = i < 3;
    EXPECT_EQ(row->stats.Rank, i + 1);
    EXPECT_EQ(Text(row->rank), std::to_string(i + 1));
    EXPECT_EQ(Shown(row->medal), medal);
    EXPECT_EQ(Shown(row->rankBackground.get()), !medal);
    if (medal) {
      // medalTextures is indexed by rank minus one, and the test reads it for the medal rows
      // alone.
      EXPECT_EQ(row->medal->sprite(), row->medalTextures[static_cast<size_t>(i)]);
    }
    EXPECT_EQ(Text(row->score), "100");
    EXPECT_EQ(row->image->sprite(), i == 4 ? row->playerRankDisplayer : row->normalRankDisplayer);
  }
  // The separate own row is filled from reply.User, so it says 42 although the table also lists
  // this account at rank 5.
  EXPECT_EQ(Text(league->thisUser->rank), "42");
  EXPECT_EQ(Text(league->thisUser->score), "7");
}

TEST_F(LeagueTest, WithoutAStandingTheOwnRowIsTheStoredPlayerUnranked) {
  // This record must be stored before Open, because the page falls back on it when a reply carries
  // no User.
  GameDataResponseModel data;
  data.AccountDetails.Id = accountId;
  data.AccountDetails.Avatar = 4;
  data.AccountDetails.DisplayName = "سارا";
  data.AccountDetails.Level = 9;
  prefs.StoreGameData(data);
  leagues->reply.User.reset();
  Open();
  RankDisplayer& own = *league->thisUser;
  EXPECT_EQ(Text(own.rank), "-");
  EXPECT_EQ(Text(own.score), "0");
  EXPECT_EQ(Text(own.level), "9");
  EXPECT_EQ(Text(own.playerName), "سارا");
  EXPECT_EQ(own.avatarHolder->AvatarId, 4);
  EXPECT_EQ(own.image->sprite(), own.playerRankDisplayer);
  // The page also writes the player it took from the record into CurrentResponse, so code that
  // reads the response later finds a User although the reply had none.
  ASSERT_TRUE(league->CurrentResponse.User);
  EXPECT_EQ(league->CurrentResponse.User->Id, accountId);
}

}  // namespace
}  // namespace brimble::testing
