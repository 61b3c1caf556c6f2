/*
 * Checks the leaderboard's two lists, which show many entries with a small pool of rows. As a list
 * scrolls, rows from one end are moved to the other and given new entries, while the top padding
 * grows or shrinks to fill the space they left. The top list fetches further pages as it nears the
 * end of what it holds; the nearby list arrives whole and glides to the player's row. Tests set
 * the content's position directly, run frames and calls, then compare ranks, padding, offsets and
 * the requests made.
 */
#include "account/rankings/leaderboard.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "account/menu_world_fixture.h"
#include "account/rankings/rankings_views.h"
#include "engine/tween/tween_manager.h"

namespace brimble::testing {
namespace {

namespace routes = standin::rankings_routes;
using eng::ui::RectTransform;

constexpr int kPool = 20;
constexpr float kStep = 150;  // a row and the spacing
constexpr float kView = 900;  // six rows: the edge rows leave the view before they recycle

TopUserModel Entry(int32_t rank, int64_t id) {
  return {"1", "بازیکن " + std::to_string(rank), 5, rank, id, std::nullopt};
}
// Makes count entries with rising ranks from first. The entry at rank at gets the id me and the
// others 9000 plus their rank, so Entries(51, 25, id, 57) gives ranks 51 to 75 with the player at
// 57. An at of 0 matches no rank, which leaves the player out.
std::vector<TopUserModel> Entries(int32_t first, int32_t count, int64_t me = 0, int32_t at = 0) {
  std::vector<TopUserModel> out;
  for (int32_t r = first; r < first + count; ++r) out.push_back(Entry(r, r == at ? me : 9000 + r));
  return out;
}

// The leaderboard panel as the menu lays it out, with a pool of 20 rows and three pages.
class LeaderboardTest : public MenuWorldFixture {
 protected:
  void SetUp() override {
    MenuWorldFixture::SetUp();
    eng::Engine::ConstructionScope building(engine);
    parts = BuildLeaderboardPanel(Canvas(), style, {}, kPool, 3);
    panel = parts.leaderboard;
    panel->errorHandler = [this] { return &errors; };
    top = parts.top;
    nearby = parts.nearby;
    // The view's height is fixed so that the scroll positions in the tests bring known rows into
    // view.
    for (LeaderBoardObjectManager* list : {top, nearby})
      RectTransform::Of(list->scrollRect->gameObject())->SetSizeDelta({1020, kView});
  }

  // Shows the panel and waits for page 1 and the panel's slide.
  void Open() {
    // Becoming active is what makes the panel ask for page 1; no other call is needed.
    panel->gameObject().SetActive(true);
    ASSERT_TRUE(RunCalls());
    Run(0.5);
  }
  RectTransform& Content(LeaderBoardObjectManager* list) {
    return *RectTransform::Of(list->layoutGroup->gameObject());
  }
  // Moves the content itself, without a drag. A larger y lies further down the list. The frames
  // afterwards let the list notice the new position and move its rows.
  void ScrollTo(LeaderBoardObjectManager* list, float y) {
    Content(list).SetAnchoredPosition({0, y});
    Frame();
    Frame();
  }
  // Reads the pool's first row, not the first entry held: the row list is kept in screen order, so
  // its front changes when rows are recycled.
  int FirstRank(LeaderBoardObjectManager* list) { return list->rankDisplayers.front()->stats.Rank; }
  int LastRank(LeaderBoardObjectManager* list) { return list->rankDisplayers.back()->stats.Rank; }
  int TopPadding(LeaderBoardObjectManager* list) { return list->layoutGroup->padding().top; }
  std::vector<std::string> PagesAsked() {
    std::vector<std::string> pages;
    for (const standin::Request& r : Requests("GET", routes::kTopUsers)) pages.push_back(r.query);
    return pages;
  }
  // Scrolls the top list down step by step until it stops growing (bounded).
  void ScrollToTheEnd() {
    float y = 0;
    for (int i = 0; i < 400; ++i) {
      // Measured anew on each step, because the content grows as pages arrive. It is negative
      // while the content is shorter than the view, hence the limit at 0 below. With all 150
      // entries the way is about 150 * 150 - 900 = 21,600, or 108 steps of 200, well within the
      // 400.
      const float end = Content(top).rect().height - kView;
      y = std::min(y + 200, std::max(end, 0.0f));
      ScrollTo(top, y);
      // Waits for a reply only after the scroll's own frames have run, so the list first has to
      // cope with what it already holds.
      if (RequestHandler::Instance()->ActiveRequestCount() > 0) {
        ASSERT_TRUE(RunCalls());
      }
    }
  }

  LeaderboardParts parts;
  Leaderboard* panel = nullptr;
  LeaderBoardObjectManager* top = nullptr;
  LeaderBoardObjectManager* nearby = nullptr;
};

TEST_F(LeaderboardTest, TheFourthRowFromTheBottomInViewMovesAQuarterOfThePoolDown) {
  Open();
  ASSERT_EQ(top->playerRankStats.size(), 50u);
  EXPECT_EQ(FirstRank(top), 1);
  EXPECT_EQ(LastRank(top), 20);
  const int padding = TopPadding(top);
  // Leaving the padding aside, the view now reaches down to 1600 + 900 = 2500. Row 17 of 20, the
  // fourth from the bottom, starts at 16 * 150 = 2400 and so is in view, which moves 5 rows, a
  // quarter of the pool, to the bottom.
  ScrollTo(top, 1600);
  EXPECT_EQ(FirstRank(top), 6);
  EXPECT_EQ(LastRank(top), 25);
  for (int i = 0; i < kPool; ++i)
    EXPECT_EQ(top->rankDisplayers[static_cast<size_t>(i)]->stats.Rank, 6 + i);
  // The padding takes the place of the 5 rows that left the top, 5 * 150 = 750. Without it, the
  // rows that stayed would jump up on the screen.
  EXPECT_EQ(TopPadding(top), padding + 5 * static_cast<int>(kStep));
  // The rows keep their order on screen.
  for (int i = 1; i < kPool; ++i) {
    // Positions grow upwards, so a row higher on the screen has the larger y.
    const float above = RectTransform::Of(top->rankDisplayers[i - 1]->gameObject())->position().y;
    EXPECT_GT(above, RectTransform::Of(top->rankDisplayers[i]->gameObject())->position().y);
  }

  // Back at the top, the rows come back up and the padding returns to what it was.
  for (float y = 1400; y >= 0; y -= 200) ScrollTo(top, y);
  ScrollTo(top, 0);
  EXPECT_EQ(FirstRank(top), 1);
  EXPECT_EQ(TopPadding(top), padding);
}

TEST_F(LeaderboardTest, TheTopListFetchesPageByPageUpToTheLastAvailableOne) {
  // Replies take a while, so that the list runs into the end of what it holds meanwhile.
  server.Route("GET", "api/v1/" + std::string(routes::kTopUsers),
               [this](const standin::Request& r) {
                 const int page = std::stoi(r.queryValue("page").value_or("1"));
                 return standin::Reply::Envelope(0, "", rankings->TopUsersPage(page)).Delayed(0.2);
               });
  Open();
  ScrollToTheEnd();
  // Exactly three requests in order: no page is asked for twice while its slow reply is on the
  // way, and none beyond the third, the last available.
  EXPECT_EQ(PagesAsked(), (std::vector<std::string>{"page=1", "page=2", "page=3"}));
  ASSERT_EQ(top->playerRankStats.size(), 150u);
  EXPECT_EQ(LastRank(top), 150);
  // With 50 entries to a page, a lost or doubled one would shift every rank after it.
  for (size_t i = 0; i < top->playerRankStats.size(); ++i)
    EXPECT_EQ(top->playerRankStats[i].Rank, static_cast<int>(i) + 1);
}

TEST_F(LeaderboardTest, APageAskedForAgainIsNotAddedTwice) {
  Open();
  ASSERT_EQ(top->playerRankStats.size(), 50u);
  // The same page 1 again, as a second reply to a second request.
  top->GetPlayersRankData(Entries(1, 50), 1);
  EXPECT_EQ(top->playerRankStats.size(), 50u);
  // A page overlapping what is held adds only what follows.
  top->GetPlayersRankData(Entries(41, 30), 2);
  // Ranks 41 to 50 are held already, so of the 30 entries only 51 to 70 are added: 50 + 20 = 70.
  ASSERT_EQ(top->playerRankStats.size(), 70u);
  EXPECT_EQ(top->playerRankStats.back().Rank, 70);

  // Hidden without closing and shown again: page 1 once.
  panel->gameObject().SetActive(false);
  Open();
  // The list held 70 before it was hidden. Back at 50, it has started over with page 1 instead of
  // adding to what it had.
  EXPECT_EQ(top->playerRankStats.size(), 50u);

  // The nearby reply stands for the whole list: twice is still once.
  parts.nearbyTab->onClick().Invoke();
  ASSERT_TRUE(RunCalls());
  const size_t held = nearby->playerRankStats.size();
  ASSERT_GT(held, 0u);
  nearby->GetPlayersRankData(nearby->playerRankStats);
  EXPECT_EQ(nearby->playerRankStats.size(), held);
  std::set<int> ranks;
  for (const TopUserModel& e : nearby->playerRankStats) ranks.insert(e.Rank);
  // A set keeps each rank once, so equal sizes mean that no entry is doubled.
  EXPECT_EQ(ranks.size(), held);
  // The list left behind was emptied; a tap on the tab shown does nothing.
  EXPECT_TRUE(top->playerRankStats.empty());
  const size_t asked = Count("GET", routes::kNearbyUsers);
  parts.nearbyTab->onClick().Invoke();
  EXPECT_EQ(Count("GET", routes::kNearbyUsers), asked);
}

// The offset is the player's place counted from 0, less the four rows that stay above it, in steps
// of 150. Rank 57 in a list from 51 is place 6, so 2 steps or 300. Rank 53 is place 2, which would
// be below 0 and stays at the top. Rank 74 is place 23, whose 19 steps are cut to the limit.
TEST_F(LeaderboardTest, TheNearbyListGlidesToThePlayersRowAsTheFifthOfTheView) {
  struct Case {
    const char* name;
    int32_t playerAt;  // 0: not in the list
    float offset;
  };
  const Case cases[] = {{"rank 57 of 51 on", 57, 2 * kStep},
                        {"rank 53 of 51 on", 53, 0},
                        {"not there", 0, 0},
                        {"near the end", 74, 15 * kStep}};  // 25 held: at most 15 steps
  Open();
  parts.nearbyTab->onClick().Invoke();
  ASSERT_TRUE(RunCalls());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    nearby->GetPlayersRankData(Entries(51, 25, accountId, c.playerAt));
    // One less than the first rank held, 51 - 1, so the list need not start at rank 1.
    EXPECT_EQ(nearby->rankStart, 50);
    EXPECT_EQ(FirstRank(nearby), 51);
    Run(1.0);
    EXPECT_FLOAT_EQ(Content(nearby).anchoredPosition().y, c.offset);
  }
  // It holds all there is: no page is asked for, however far it scrolls.
  const size_t pages = Count("GET", routes::kTopUsers);
  // Goes past the height of all 25 rows, 3750, to reach the end where the top list would ask for
  // more.
  for (float y = 0; y < 5000; y += 300) ScrollTo(nearby, y);
  EXPECT_EQ(Count("GET", routes::kTopUsers), pages);
}

TEST_F(LeaderboardTest, ATouchOnTheNearbyListStopsItsGlideAndATouchElsewhereDoesNot) {
  Open();
  parts.nearbyTab->onClick().Invoke();
  ASSERT_TRUE(RunCalls());
  const eng::ui::Vec2 onList = {540, 1000};
  const eng::ui::Vec2 onTitle = {540, 2400};

  // Rank 64 is place 13 from 51, so the full glide ends at 13 - 4 = 9 steps, or 1350.
  nearby->GetPlayersRankData(Entries(51, 25, accountId, 64));
  Frame();
  events->PointerDown(1, onTitle);
  Run(1.0);
  events->PointerUp(1, onTitle);
  EXPECT_FLOAT_EQ(Content(nearby).anchoredPosition().y, 9 * kStep);

  nearby->GetPlayersRankData(Entries(51, 25, accountId, 64));
  // Long enough for the glide to have moved, yet short of its end, so the touch falls in the
  // middle of it.
  Run(0.2);
  events->PointerDown(2, onList);
  Frame();
  events->PointerUp(2, onList);
  const float stopped = Content(nearby).anchoredPosition().y;
  Run(1.0);
  EXPECT_FALSE(nearby->activeTween.IsActive());
  // An offset strictly between the start and 1350 shows that the touch caught the glide on its
  // way.
  EXPECT_GT(stopped, 0);
  EXPECT_LT(stopped, 9 * kStep);
}

TEST_F(LeaderboardTest, APoolOfTenRowsNeverRecycles) {
  LeaderBoardObjectManager* small = nullptr;
  {
    // The construction scope ends with this block, before any calls or frames run, just as the one
    // in SetUp ends before a test begins.
    eng::Engine::ConstructionScope building(engine);
    LeaderboardParts other = BuildLeaderboardPanel(Canvas(), style, {}, 10, 3);
    other.leaderboard->errorHandler = [this] { return &errors; };
    other.leaderboard->gameObject().SetActive(true);
    small = other.top;
  }
  ASSERT_TRUE(RunCalls());
  Run(0.5);
  ASSERT_EQ(small->playerRankStats.size(), 50u);
  // Scrolls to twice the height of the ten rows, 1500, far past where the larger pool would have
  // moved rows.
  for (float y = 0; y < 3000; y += 100) ScrollTo(small, y);
  EXPECT_EQ(FirstRank(small), 1);
  EXPECT_EQ(LastRank(small), 10);
}

TEST_F(LeaderboardTest, RowsShowMedalsForTheFirstThreeAndADashForNoRank) {
  Open();
  // Four rows cover both sides of the limit: the third is the last with a medal, the fourth the
  // first with the plain background.
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    TopUserDisplayer& row = *top->rankDisplayers[static_cast<size_t>(i)];
    EXPECT_EQ(row.rank->text(), std::to_string(i + 1));
    EXPECT_EQ(row.medal->gameObject().activeSelf(), i < 3);
    EXPECT_EQ(row.rankBackground->activeSelf(), i >= 3);
  }
  TopUserDisplayer& row = *top->rankDisplayers[0];
  // Rank 0 means no rank. It is also below 4, so a check for the first three alone would wrongly
  // give it a medal.
  row.SetRankData(Entry(0, 1));
  EXPECT_EQ(row.rank->text(), "-");
  EXPECT_FALSE(row.medal->gameObject().activeSelf());
}

TEST_F(LeaderboardTest, AReplyWithoutAListOrAFailedOneEndsInAnErrorThatClosesThePanel) {
  Answer("GET", routes::kTopUsers, standin::Reply::Envelope(2, "فهرستی نیست"));
  Open();
  ASSERT_EQ(errors.shown.size(), 1u);
  EXPECT_EQ(errors.shown[0].message, "فهرستی نیست");
  EXPECT_EQ(errors.shown[0].type, ErrorType::Close);
  errors.shown[0].onClose();
  EXPECT_FALSE(panel->gameObject().activeSelf());

  Answer("GET", routes::kNearbyUsers, standin::Reply::Status(500));
  rankings->Register(server, rankings);
  // Set after the registration above, which brings back all the world's routes, top users
  // included. In the other order the nearby list would load and no error would come.
  server.Route("GET", "api/v1/" + std::string(routes::kNearbyUsers), standin::Reply::Status(500));
  Open();
  parts.nearbyTab->onClick().Invoke();
  ASSERT_TRUE(RunCalls());
  // The first error is still in the list, so this one is the second.
  ASSERT_EQ(errors.shown.size(), 2u);
  EXPECT_EQ(errors.shown[1].failure, HttpErrorCode::ServerError);
  rankings->Register(server, rankings);
  ASSERT_TRUE(errors.shown[1].onTryAgain);
  errors.shown[1].onTryAgain();
  ASSERT_TRUE(RunCalls());
  EXPECT_FALSE(nearby->playerRankStats.empty());
}

}  // namespace
}  // namespace brimble::testing
