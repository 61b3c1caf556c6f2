#include <vector>

#include "account/lobby_fixture.h"
#include "account/search/search_view.h"
#include "account/search/team_matchmaking_page.h"
#include "foundation/ui/names.h"

namespace brimble::testing {
namespace {

class TeamMatchmakingPageTest : public LobbyFixture {
 protected:
  void SetUp() override {
    LobbyFixture::SetUp();
    eng::Engine::ConstructionScope building(engine);
    TeamSearchParts parts = BuildTeamMatchmakingPage(*menu, PopupStyle{});
    page = parts.page;
    cancel = parts.cancelButton;
    page->device = &device;
    page->CancelClicked.AddListener([this] { ++cancels; });
  }

  MatchMakingPlayer& Mate() const { return *page->myTeam[1]; }
  MatchMakingPlayer& Opponent(size_t i) const { return *page->opponentTeam[i]; }

  TeamMatchmakingPage* page = nullptr;
  eng::ui::Button* cancel = nullptr;
  int cancels = 0;
};

TEST_F(TeamMatchmakingPageTest, FoundPlayersStopOnTheSideOfTheirSeat) {
  struct Entry {
    int64_t id;
    int32_t seat;
  };
  struct Case {
    const char* name;
    int32_t mySeat;
    std::vector<Entry> others;  // in list order
    // Which reel each entry stops: 0, 1 the opponents, 2 the teammate; -1 skipped.
    std::vector<int> reels;
  };
  const Case cases[] = {
      {"local seat 1", 1, {{20, 0}, {21, 2}, {22, 3}}, {0, 1, 2}},
      {"local seat 0", 0, {{20, 2}, {21, 1}, {22, 3}}, {2, 0, 1}},
      {"two teammates reported", 2, {{20, 0}, {21, 1}, {22, 3}, {23, 0}}, {2, 0, 1, -1}},
      {"a skipped entry in the middle", 3, {{20, 0}, {21, 1}, {22, 2}, {23, 0}}, {0, 2, 1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    page->gameObject().SetActive(false);
    page->isStarted = false;
    page->BeginMatchMaking(kMyAvatar, std::nullopt, std::nullopt);
    Run(0.5);
    std::vector<GameStartPlayerModel> players{{kMyAvatar, "me", kMyId, c.mySeat}};
    for (const Entry& e : c.others) {
      players.push_back({static_cast<int32_t>(e.id), "p", e.id, e.seat});
    }
    int ended = 0;
    runner->StartTask(page->MatchFound(players, [&] { ++ended; }));
    EXPECT_FALSE(cancel->gameObject().activeSelf());
    MatchMakingPlayer* reels[3] = {&Opponent(0), &Opponent(1), &Mate()};
    // Each stop waits 0.2 s; a skipped entry waits nothing.
    int stops = 0;
    for (size_t i = 0; i < c.others.size(); ++i) {
      if (c.reels[i] < 0) continue;
      if (stops++ > 0) Run(0.25);
      MatchMakingPlayer* reel = reels[c.reels[i]];
      EXPECT_TRUE(reel->Found) << "entry " << i;
      EXPECT_EQ(reel->avatarId, c.others[i].id) << "entry " << i;
    }
    EXPECT_EQ(ended, 0);
    Run(page->myTeam[1]->anim.Duration + 0.3);
    // The last stop ends the animation, also when later entries were skipped.
    EXPECT_EQ(ended, 1);
    cancel->gameObject().SetActive(true);
  }
}

TEST_F(TeamMatchmakingPageTest, AFriendTeammateIsShownAtOnceAndLeftOutAtTheStart) {
  page->BeginMatchMaking(kMyAvatar, 9, 77);
  EXPECT_TRUE(page->myTeam[0]->Found);
  EXPECT_EQ(page->myTeam[0]->ShownAvatars().back(), kMyAvatar);
  EXPECT_TRUE(Mate().Found);
  EXPECT_TRUE(Mate().hardStop);
  EXPECT_EQ(Mate().ShownAvatars().back(), 9);
  EXPECT_FALSE(Opponent(0).Found);
  Run(1);

  int ended = 0;
  runner->StartTask(page->MatchFound(
      {{kMyAvatar, "me", kMyId, 0}, {9, "friend", 77, 2}, {30, "x", 30, 1}, {31, "y", 31, 3}},
      [&] { ++ended; }));
  EXPECT_EQ(Opponent(0).avatarId, 30);
  EXPECT_FALSE(Opponent(1).Found);
  Run(0.25);
  EXPECT_EQ(Opponent(1).avatarId, 31);
  EXPECT_EQ(Mate().avatarId, 9);
  Run(Opponent(1).anim.Duration + 0.3);
  EXPECT_EQ(ended, 1);
}

TEST_F(TeamMatchmakingPageTest, ATeammateAfterTheFriendIsSkippedWithoutDelay) {
  page->BeginMatchMaking(kMyAvatar, 9, 77);
  int ended = 0;
  // The friend is not in the list, so a teammate entry meets their reel already stopped.
  runner->StartTask(page->MatchFound(
      {{kMyAvatar, "me", kMyId, 1}, {40, "t", 40, 3}, {41, "o", 41, 0}, {42, "o", 42, 2}},
      [&] { ++ended; }));
  EXPECT_EQ(Mate().avatarId, 9);
  EXPECT_EQ(Opponent(0).avatarId, 41);
  Run(0.25);
  EXPECT_EQ(Opponent(1).avatarId, 42);
}

TEST_F(TeamMatchmakingPageTest, TheHintCyclesAndHidingForgetsTheSearch) {
  page->BeginMatchMaking(kMyAvatar, 9, 77);
  const std::string searching(Names::SearchingForPlayers());
  EXPECT_EQ(page->hint->text(), searching);
  Run(0.6, 0.1);
  EXPECT_EQ(page->hint->text(), searching + ".");
  Run(1.8, 0.1);
  EXPECT_EQ(page->hint->text(), searching);
  EXPECT_DOUBLE_EQ(page->elapsedTime, 2.4);
  page->gameObject().SetActive(false);
  EXPECT_FALSE(page->friendId);
  EXPECT_DOUBLE_EQ(page->elapsedTime, 0);
}

TEST_F(TeamMatchmakingPageTest, CancelComesFromTheBackControlsAndFromAPauseWhileSearching) {
  engine.Pause(true);  // hidden: nothing
  EXPECT_EQ(cancels, 0);
  page->BeginMatchMaking(kMyAvatar, std::nullopt, std::nullopt);
  cancel->onClick().Invoke();
  EXPECT_EQ(cancels, 1);
  engine.Pause(true);
  EXPECT_EQ(cancels, 2);
  runner->StartTask(page->MatchFound({{kMyAvatar, "me", kMyId, 0}}, {}));
  engine.Pause(true);
  EXPECT_EQ(cancels, 2);
}

TEST_F(TeamMatchmakingPageTest, OnlyALongSearchVibrates) {
  struct Case {
    double searched;
    int vibrations;
  };
  const Case cases[] = {{3, 0}, {12, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.searched);
    device.vibrations = 0;
    page->gameObject().SetActive(false);
    page->BeginMatchMaking(kMyAvatar, std::nullopt, std::nullopt);
    Run(c.searched, 0.1);
    runner->StartTask(page->MatchFound({{kMyAvatar, "me", kMyId, 0}}, {}));
    EXPECT_EQ(device.vibrations, c.vibrations);
  }
}

TEST_F(TeamMatchmakingPageTest, APageWithoutTwoReelsASideNeverStarts) {
  TeamMatchmakingPage* wrong = nullptr;
  {
    eng::Engine::ConstructionScope building(engine);
    eng::GameObject* broken = eng::ui::CreateUiObject(*menu, "broken");
    broken->SetActive(false);
    wrong = broken->AddComponent<TeamMatchmakingPage>();
    wrong->myTeam = page->myTeam;
    wrong->opponentTeam = {page->opponentTeam[0]};
  }
  eng::LogCapture log;
  wrong->BeginMatchMaking(kMyAvatar, std::nullopt, std::nullopt);
  EXPECT_FALSE(wrong->IsConfigured());
  EXPECT_FALSE(page->myTeam[0]->Found);
  EXPECT_TRUE(log.Contains(kTeamPageMisconfigured));
  // The match it is shown for is still reported, so that the match scene loads.
  int ended = 0;
  runner->StartTask(
      wrong->MatchFound({{kMyAvatar, "me", kMyId, 0}, {1, "p", 20, 1}}, [&ended] { ++ended; }));
  EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace brimble::testing
