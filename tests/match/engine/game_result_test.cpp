/*
 * Builds the match-end window on the fixture's canvas, feeds it hand-made results and reads back
 * row texts, sprites, active flags and recorded callbacks. SetUp points the window's outgoing
 * links at lambdas that append to vectors, so a test can compare what was reported with a literal
 * list. Solo and Team make the models, and Rows flattens the filled tabs to strings. The window
 * lives through a whole test, so the tests that loop over results reset the logged flag and the
 * vectors they compare. The last test goes through the driver instead and counts how often its
 * showResult link fires.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/engine/match_end_builder.h"
#include "tests/match/engine/driver_fixture.h"

namespace brimble::testing {
namespace {

class ResultWindow : public DriverFixture {
 protected:
  void SetUp() override {
    DriverFixture::SetUp();
    Build(false);
    // The scope lasts until SetUp returns, so the window is built and its links are set before it
    // closes.
    eng::Engine::ConstructionScope scope(engine);
    end = BuildMatchEnd(*canvasRoot, TestStyle());
    GameResultLinks& l = end.result->links;
    l.playAudio = [this](AudioName a) { sounds.push_back(a); };
    l.matchResulted = [this](const TableInfo&, int place) { resulted.push_back(place); };
    l.coinsWon = [this](int coins) { coinsWon.push_back(coins); };
    l.bugEvent = [this](const std::string& m) { bugs.push_back(m); };
  }

  // Players at places 1..n (the local player at `myPlace`); places with 12, 5, -3, 0 trophies
  // and 150 coins for the first.
  static GameResultModel Solo(int n, int myPlace) {
    // n must be 1 to 4, because trophies has one entry for each place.
    GameResultModel r;
    const int trophies[] = {12, 5, -3, 0};
    for (int place = 1; place <= n; ++place) {
      GameResultModel::PlayerModel p;
      // Solo(4, 2) gives the ids 2001, kMe, 2003, 2004.
      p.Id = place == myPlace ? kMe : 2000 + place;
      p.DisplayName = "player " + std::to_string(place);
      p.Level = place;
      p.PlaceNumber = place;
      // Solo(3, 3) marks the third player as left; with four players nobody is marked.
      p.HasLeft = place == n && n < 4;
      r.Players.push_back(p);
      GameResultModel::PlaceModel prize;
      prize.PlaceNumber = place;
      prize.GainedTrophy = trophies[place - 1];
      if (place == 1) prize.GainedCoin = 150;
      r.Places.push_back(prize);
    }
    return r;
  }
  // Four players in two teams: the first two places are team 1.
  static GameResultModel Team(bool iWon) {
    GameResultModel r;
    // The local player is at index 0 (place 1) after a win and at index 2 (place 2) after a loss.
    int64_t ids[] = {iWon ? kMe : 2001, 2002, iWon ? 2003 : kMe, 2004};
    int places[] = {1, 1, 2, 2};
    for (int i = 0; i < 4; ++i) {
      GameResultModel::PlayerModel p;
      p.Id = ids[i];
      p.PlaceNumber = places[i];
      r.Players.push_back(p);
    }
    // The values are coins, trophies, place: team 1 gains 100 coins and 8 trophies, team 2 has no
    // coin prize and loses 4.
    r.Places = {{100, 8, 1}, {std::nullopt, -4, 2}};
    return r;
  }
  // Tabs without a player are skipped, so the size of the result is the number of filled rows.
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (const auto& tab : end.result->resultTabs)
      if (tab->HasPlayer())
        rows.push_back(tab->placeText->text() + " " + tab->displayName->text() + " " +
                       tab->gainedTrophies->text());
    return rows;
  }

  MatchEndParts end;
  std::vector<AudioName> sounds;
  std::vector<int> resulted;
  std::vector<int> coinsWon;
};

TEST_F(ResultWindow, RowsSoundsAndAnalyticsFollowThePlace) {
  struct Case {
    const char* name;
    int players, myPlace;
    AudioName sound;
    std::vector<int> resulted;
    std::vector<int> coins;
    bool watchShown;
    size_t rows;
  };
  // Places 1 and 2 reach matchResulted and place 3 does not, whether three or four played. The two
  // cases that keep the watch object are those in which Solo marks the local player as left.
  const Case cases[] = {
      {"win", 4, 1, AudioName::Win, {1}, {150}, false, 4},
      {"second", 4, 2, AudioName::Lose, {2}, {}, false, 4},
      {"third", 4, 3, AudioName::Lose, {}, {}, false, 4},
      {"dead in a match of three", 3, 3, AudioName::Lose, {}, {}, true, 3},
      {"left a match of two", 2, 2, AudioName::Lose, {2}, {}, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both flags start opposite to what a four-player result must leave, so state from the
    // previous case cannot pass for a hidden watch object.
    end.result->gameObject().SetActive(false);
    end.watch->gameObject().SetActive(true);
    sounds.clear();
    resulted.clear();
    coinsWon.clear();
    // Each case is a new match, whose analytics have not been sent.
    end.result->logged = false;
    end.result->GetGameResult(Solo(c.players, c.myPlace), false);
    // The whole list is compared, so a sound played twice fails as well as a wrong one.
    EXPECT_EQ(sounds, std::vector<AudioName>{c.sound});
    EXPECT_EQ(resulted, c.resulted);
    EXPECT_EQ(coinsWon, c.coins);
    EXPECT_EQ(end.watch->gameObject().activeSelf(), c.watchShown);
    EXPECT_EQ(Rows().size(), c.rows);
    EXPECT_TRUE(end.result->soloHolder->activeSelf());
  }
}

TEST_F(ResultWindow, TrophiesShowTheirSignAndTheWinnerTheCoins) {
  end.result->GetGameResult(Solo(4, 1), false);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1 player 1 +12", "2 player 2 +5", "3 player 3 -3",
                                              "4 player 4 0"}));
  EXPECT_TRUE(end.result->resultTabs[0]->gainedCoinIcon->activeSelf());
  EXPECT_EQ(end.result->resultTabs[0]->gainedCoins->text(), "150");
  EXPECT_FALSE(end.result->resultTabs[1]->gainedCoinIcon->activeSelf());
  // The local player's row has its own look; the win plays in two steps.
  EXPECT_EQ(end.result->resultTabs[0]->background->sprite(),
            end.result->resultTabs[0]->thisPlayerTab);
  EXPECT_TRUE(end.result->winAnimation->activeSelf());
  EXPECT_FALSE(end.result->winAnimation2->activeSelf());
  // The second step starts by itself within 0.3 seconds; right after the result only the first is
  // active.
  Settle(0.3);
  EXPECT_TRUE(end.result->winAnimation2->activeSelf());
}

TEST_F(ResultWindow, ATeamResultPutsTheLocalTeamInTheBlueFrame) {
  for (bool iWon : {true, false}) {
    SCOPED_TRACE(iWon);
    end.result->logged = false;
    resulted.clear();
    end.result->GetGameResult(Team(iWon), true);
    EXPECT_EQ(resulted, std::vector<int>{iWon ? 1 : 2}) << "a team result is always reported";
    EXPECT_FALSE(end.result->soloHolder->activeSelf());
    // Blue follows the local player, not the winners: after a loss kMe is in place 2, so the
    // second holder must be blue.
    eng::ui::Image* mine =
        (iWon ? end.result->firstTeamHolder : end.result->secondTeamHolder).get();
    eng::ui::Image* theirs =
        (iWon ? end.result->secondTeamHolder : end.result->firstTeamHolder).get();
    EXPECT_EQ(mine->sprite(), end.result->blueTeamSprite);
    EXPECT_EQ(theirs->sprite(), end.result->redTeamSprite);
    // The comparison adds 0 or 1, so this counts the tabs parented to the first holder: two of the
    // four players, whichever team won.
    int inFirst = 0;
    for (const auto& tab : end.result->resultTabs) {
      EXPECT_TRUE(tab->Place() == 1 || tab->Place() == 2);
      inFirst += tab->gameObject().parent() == &end.result->firstTeamHolder->gameObject();
    }
    EXPECT_EQ(inFirst, 2);
  }
}

TEST_F(ResultWindow, AResultWithoutTheLocalPlayerIsReportedAndNotFilled) {
  GameResultModel r = Solo(4, 1);
  // Id 42 replaces kMe, so no entry matches the local player.
  r.Players[0].Id = 42;
  end.result->GetGameResult(r, false);
  EXPECT_EQ(bugs, std::vector<std::string>{"this player not found"});
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(sounds.empty());
}

TEST_F(ResultWindow, TheEndShowsTheWindowOnceHoweverOftenItIsReported) {
  int shown = 0;
  driver->links.showResult = [&](const GameResultModel&, bool) { ++shown; };
  Frame();
  Initialise(Snapshot());
  driver->GameResulted(Solo(4, 1));
  // This repeat arrives while the first result is still waiting out its delay; the one after
  // Settle arrives when the window has been shown.
  driver->GameResulted(Solo(4, 1));
  Settle(GameplayManager::kResultDelay + 0.5);
  driver->GameResulted(Solo(4, 1));
  // Waits a full delay again, so that a second showing would have time to be counted.
  Settle(GameplayManager::kResultDelay + 0.5);
  EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace brimble::testing
