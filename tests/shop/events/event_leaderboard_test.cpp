// The event standings: rows in list order with their ranks, medals and score boxes, the
// player's own row with and without a standing, taps to profiles, and the top users' panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "event_fixture.h"
#include "foundation/ui/names.h"

namespace brimble::testing {
namespace {

using standin::Reply;

// Checks standings in two ways: by handing lists straight to the page's leaderboard, and by
// letting the page or the top users' panel fetch them from the events world. The page is opened
// before each test, because the player's own row falls back on loaded player data when there is no
// standing. List rows come from an object pool and are read back through Rows, while the player's
// own row is a separate object on the board. Taps are observed by replacing a row's profile
// callback with Watch before Tap clicks it.
class EventLeaderboardTest : public EventsFixture {
 protected:
  void SetUp() override {
    EventsFixture::SetUp();
    OpenPage();
  }
  // The id is the base plus the rank, so rank 1 gets 9001. Two entries of equal rank share an id
  // unless a different base is passed.
  static LeaderboardUserData Entry(int32_t rank, std::string name, int32_t score = 10,
                                   int64_t id = 9000) {
    return {rank, 3, std::nullopt, std::move(name), 7, score, id + rank};
  }
  // The rows the list shows, in order.
  std::vector<LeaderboardUserDataAssigner*> Rows(EventLeaderboard& board) const {
    std::vector<LeaderboardUserDataAssigner*> rows;
    // The pool may hold rows the current list does not use, so only those active in the hierarchy
    // count.
    for (const ObjectPoolingData& row : board.objectPooler->objectIdentifier())
      if (row.Obj->gameObject().activeInHierarchy())
        rows.push_back(row.Obj->gameObject().GetComponent<LeaderboardUserDataAssigner>());
    return rows;
  }
  static std::string Medal(const LeaderboardUserDataAssigner& row) {
    // Visibility comes first, since a hidden medal's sprite says nothing about the row.
    if (!row.medal->gameObject().activeSelf()) return "none";
    if (row.medal->sprite() == row.goldMedal) return "gold";
    if (row.medal->sprite() == row.silverMedal) return "silver";
    if (row.medal->sprite() == row.bronzeMedal) return "bronze";
    return "other";
  }
  // Records which profile a tap would open.
  std::vector<std::string> opened;
  // Must run before Tap, as it swaps the callback that would open the profile for one that notes
  // the id.
  void Watch(LeaderboardUserDataAssigner& row) {
    row.avatarHolder->profile = [this](const std::string& id, std::optional<int32_t>) {
      opened.push_back(id);
    };
  }
  void Tap(LeaderboardUserDataAssigner& row) {
    eng::ui::PointerEventData e;
    // The click lands on the row's own button, so an id in `opened` shows that the row passes its
    // tap on to the avatar holder.
    row.gameObject().GetComponent<CustomButton>()->OnPointerClick(e);
  }
};

TEST_F(EventLeaderboardTest, RowsFollowTheListWhateverRanksTheyCarry) {
  EventLeaderboard& board = *parts.leaderboard;
  // The ranks repeat, skip and run backwards on purpose. Both entries of rank 2 get silver, rank 4
  // gets no medal, and 10000 is cut to "+9999" yet stays ahead of 9999, because the list's order
  // is kept.
  board.GetLeaderBoardData({{Entry(1, "a"), Entry(2, "b"), Entry(2, "c"), Entry(4, "d"),
                             Entry(10000, "e"), Entry(9999, "f")},
                            std::nullopt});
  Frame();
  std::vector<std::string> shown;
  for (LeaderboardUserDataAssigner* row : Rows(board))
    shown.push_back(TextOf(row->rank) + " " + TextOf(row->displayName) + " " + Medal(*row));
  EXPECT_EQ(shown, (std::vector<std::string>{"1 a gold", "2 b silver", "2 c silver", "4 d none",
                                             "+9999 e none", "9999 f none"}));
}

TEST_F(EventLeaderboardTest, TheScoreBoxGrowsWithTheScoresDigits) {
  struct Case {
    int32_t score;
    float scale;
  };
  // The scale goes by number of digits: up to three keep 1, four give 1.13, five 1.26 and six 1.4.
  // Seven digits fall back to 1, so the box does not keep growing.
  const Case cases[] = {{999, 1},       {1000, 1.13f}, {12345, 1.26f},
                        {123456, 1.4f}, {1234567, 1},  {0, 1}};
  EventLeaderboard& board = *parts.leaderboard;
  for (const Case& c : cases) {
    board.GetLeaderBoardData({{Entry(4, "x", c.score)}, std::nullopt});
    Frame();
    LeaderboardUserDataAssigner& row = *Rows(board).at(0);
    // The box that grows is the parent of the score text, not the text itself.
    eng::GameObject* box = row.score->gameObject().parent();
    EXPECT_FLOAT_EQ(eng::ui::RectTransform::Of(*box)->localScale().x, c.scale) << c.score;
    EXPECT_EQ(TextOf(row.score), std::to_string(c.score));
  }
}

TEST_F(EventLeaderboardTest, ThePlayersOwnRowAndEntryStandOutAndTapsOpenProfiles) {
  EventLeaderboard& board = *parts.leaderboard;
  const LeaderboardUserData me{5, 8, 2, "Sara", 3, 77, accountId};
  // The player is passed twice, as a list entry and as the own standing. The list still shows two
  // rows, and the player's one there is marked by its background sprite.
  board.GetLeaderBoardData({{Entry(1, "a"), me}, me});
  Frame();
  std::vector<LeaderboardUserDataAssigner*> rows = Rows(board);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->image->sprite(), rows[0]->defaultSprite);
  EXPECT_EQ(rows[1]->image->sprite(), rows[1]->thisUserSprite);
  LeaderboardUserDataAssigner& own = *board.assigner;
  EXPECT_EQ(TextOf(own.rank), "5");
  EXPECT_EQ(TextOf(own.score), "77");
  EXPECT_EQ(own.avatarHolder->AvatarId, 8);

  Watch(*rows[0]);
  Watch(own);
  Tap(*rows[0]);
  Tap(own);
  // 9001 is the base id 9000 plus rank 1; the own row opens the player's own account.
  EXPECT_EQ(opened, (std::vector<std::string>{std::to_string(9001), std::to_string(accountId)}));
}

TEST_F(EventLeaderboardTest, WithoutAStandingTheOwnRowShowsThePlayersDefaults) {
  EventLeaderboard& board = *parts.leaderboard;
  board.GetLeaderBoardData({{Entry(1, "a")}, std::nullopt});
  Frame();
  LeaderboardUserDataAssigner& own = *board.assigner;
  // With no standing there is a dash for the rank and 0 for the score, while name, level and
  // avatar come from the player's data.
  EXPECT_EQ(TextOf(own.rank), "-");
  EXPECT_EQ(TextOf(own.score), "0");
  EXPECT_EQ(TextOf(own.displayName), data->DisplayName());
  EXPECT_EQ(TextOf(own.level), std::to_string(data->Level));
  EXPECT_EQ(own.avatarHolder->AvatarId, data->avatarHolder->AvatarId);
  Watch(own);
  // The row still opens the player's profile, although no standing supplied an id.
  Tap(own);
  EXPECT_EQ(opened, std::vector<std::string>{std::to_string(accountId)});

  // A page without a running event lists nobody.
  events->SetCurrentEvent(std::nullopt);
  // The page has to be left and entered again to fetch the state without an event. The board then
  // holds an empty list, not a missing one.
  bar->ChangePage(2);
  bar->ChangePage(EventRequestHandler::PageId);
  ASSERT_TRUE(RunCalls());
  EXPECT_TRUE(board.data()->UserDatas.empty());
  EXPECT_EQ(TextOf(own.rank), "-");
}

TEST_F(EventLeaderboardTest, TheTopUsersPanelFetchesEachTimeItOpens) {
  events->SetAttempt(accountId, 0, 420);  // third among the bots
  // Opening the page in SetUp may already have reported events, so the sink is emptied to leave
  // those of the panel.
  sink.Clear();
  Press(parts.topUsersButton);
  ASSERT_TRUE(RunCalls());
  EventLeaderboard& board = *parts.topUsers->eventLeaderboard;
  ASSERT_TRUE(board.data());
  EXPECT_EQ(board.data()->UserDatas.size(), 10u);
  ASSERT_TRUE(board.data()->ThisUserData);
  EXPECT_EQ(board.data()->ThisUserData->Rank, 3);
  EXPECT_EQ(TextOf(board.assigner->rank), "3");
  EXPECT_EQ(EventEvents(), std::vector<std::string>{"Event:Event leaderboard checked"});

  // The panel is hidden first so that the next press opens it anew and causes the second fetch.
  parts.topUsers->gameObject().SetActive(false);
  events->Script(standin::event_routes::kTopUsers, Reply::Envelope(2, "no"));
  Press(parts.topUsersButton);
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(Count("GET", standin::event_routes::kTopUsers), 2u);
  ASSERT_EQ(errors.shown.size(), 1u);
  // The player sees the general error text, not the "no" sent in the refusal.
  EXPECT_EQ(errors.shown[0].message, Names::UnexpectedError());
  EXPECT_EQ(errors.shown[0].failure, HttpErrorCode::UnknownError);
  // Closing the error closes the panel with it, so no stale standings stay open.
  errors.shown[0].onClose();
  EXPECT_FALSE(parts.topUsers->gameObject().activeSelf());
}

}  // namespace
}  // namespace brimble::testing
