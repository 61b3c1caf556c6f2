#include "account/menu/main_menu_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/ui/names.h"
#include "platform/json/json.h"
#include "tests/account/menu/menu_fixture.h"

namespace brimble::testing {
namespace {

using nlohmann::json;
using standin::Reply;

class MainMenuManagerTest : public MenuFixture {
 protected:
  // Returns with the search answered and the screen on show. A failed ASSERT in here leaves this
  // helper only; the calling test goes on.
  void Search(int32_t entry, GameTableType type) {
    ranked->RequestRankedGameMatchMaking(entry, type);
    ASSERT_TRUE(RunCalls());
    ASSERT_TRUE(ranked->IsVisible());
  }
  // The server reports the match; returns once the menu has heard it.
  void MatchStarts(int gameType = 0) {
    // The log keeps the lines of earlier matches, so the wait is for a count above the one taken
    // now, not for the line's presence.
    const int heard = logs.Count("RankedGameStarted");
    ASSERT_TRUE(mainHub->Invoke(connection, "GameStarted", json::array({gameType, Seats()})));
    ASSERT_TRUE(RunUntil([&] { return logs.Count("RankedGameStarted") > heard; }));
  }
  // The seats of a found match: the local player second.
  static json Seats() {
    // The other three carry avatars 11, 12 and 13, the numbers the reels are checked against.
    return json::array({{{"avatar", 11}, {"displayName", "A"}, {"id", 1}, {"seat", 1}},
                        {{"avatar", kMyAvatar}, {"displayName", "me"}, {"id", kMyId}, {"seat", 2}},
                        {{"avatar", 12}, {"displayName", "B"}, {"id", 2}, {"seat", 3}},
                        {{"avatar", 13}, {"displayName", "C"}, {"id", 3}, {"seat", 4}}});
  }
};

TEST_F(MainMenuManagerTest, TheHubConnectsWithTheStoredTokenAndReportsItsFailures) {
  Connect();
  const auto info = mainHub->connection(connection);
  ASSERT_TRUE(info);
  bool bearer = false;
  // The flag gathers over the whole list, so the header may stand at any position.
  for (const auto& h : info->headers)
    bearer |= h.name == "Authorization" && h.value == "Bearer access-1";
  EXPECT_TRUE(bearer);
  EXPECT_EQ(Popup(), "hidden");

  // A queued error gives way: the disconnect shows first, with restart.
  popup->ShowErrorMessage("first", ErrorType::Close);
  // "first" is on show and "second" waits behind it. The disconnect has to displace both, which
  // the queue count of 0 confirms.
  popup->ShowErrorMessage("second", ErrorType::Close);
  mainHub->Close(connection);
  const std::string disconnected = std::string(Names::SignalDisconnectedError()) + ":restart";
  ASSERT_TRUE(RunUntil([&] { return Popup() == disconnected; })) << Popup();
  EXPECT_EQ(popup->queuedCount(), 0u);
}

TEST_F(MainMenuManagerTest, ARefusedConnectionShowsTheConnectErrorAndStartUpWaits) {
  mainHub->SetHandshake(standin::HandshakeMode::Refuse);
  bool connected = false;
  manager->StartSignalR([&connected] { connected = true; });
  ASSERT_TRUE(RunUntil([&] { return popup->IsShown(); }));
  EXPECT_EQ(Popup(), std::string(Names::SignalConnectError()) + ":restart");
  // The callback is what lets start-up continue, so a refused connection must not run it.
  EXPECT_FALSE(connected);
}

TEST_F(MainMenuManagerTest, DisposeBeforeAnyConnectionCallsBackAtOnce) {
  bool called = false;
  manager->DisposeSignalR([&called] { called = true; });
  // Checked without a frame in between: with nothing to close, the callback runs inside the call.
  EXPECT_TRUE(called);
  // Calling an empty std::function throws, so the manager has to test it first.
  manager->DisposeSignalR({});  // no callback: nothing to run
}

// The fee of the table the match was found for is deducted once, the seats and the type are
// stored whole, the reels stop one by one on the found players and only then the match loads.
TEST_F(MainMenuManagerTest, AFoundRankedMatchDeductsTheSearchedTablesFeeAndLoadsAfterTheReels) {
  // 5000 coins less the royal table's 2000 leave 3000. Had the fee come from the answered 500
  // table, 4500 would remain.
  SetAccount(5000, 12);
  Connect();
  Search(500, GameTableType::professional);  // answered: "table info" holds the 500 table
  // A second search whose reply has not come yet when the match is found.
  server.Route("POST", world.startSearchPath, Reply::Dropped());
  // Called directly because Search() waits for an answer, and this request gets none. The table
  // must therefore be noted when the search is asked for, not when it is answered.
  ranked->RequestRankedGameMatchMaking(2000, GameTableType::royal);
  MatchStarts();

  EXPECT_EQ(Coins(), 3000);
  EXPECT_EQ(Resources(), std::vector<std::string>{"Sink Coin 2000 MatchStart Royal match started"});
  const auto stored = prefs.GetInitialMatchData();
  ASSERT_EQ(stored->size(), 4u);  // the local player too
  EXPECT_EQ((*stored)[1].Id, kMyId);
  EXPECT_EQ(prefs.GetGameType(), GameType::Ranked);
  EXPECT_EQ(prefs.GetTableInfo()->Cost, 2000);
  EXPECT_EQ(prefs.GetTableInfo()->Type, TableType::Royal);

  // Reels 2 to 4 stop on A, B and C; the match waits for the last one.
  std::vector<MatchMakingPlayer*> reels;
  for (const auto& reel : ranked->playerList) reels.push_back(reel.get());
  ASSERT_EQ(reels.size(), 4u);
  // Small engine steps show that no load happens while the last reel turns. The bound of 30 engine
  // seconds ends the test if that reel never completes.
  while (!reels[3]->Completed) {
    ASSERT_EQ(matchLoads, 0);
    ASSERT_LT(engine.clock().time(), 30.0);
    Frame(0.05);
  }
  // The local player sits second in the message but takes no part in these three: reels[1] shows A
  // from seat 1, and reels[2] shows B from seat 3.
  EXPECT_EQ(reels[1]->avatarId, 11);
  EXPECT_EQ(reels[2]->avatarId, 12);
  EXPECT_EQ(reels[3]->avatarId, 13);
  // Completed marks the stop, not the end of the animation. The load is still missing 0.1 seconds
  // before Duration and present 0.2 seconds after it.
  Run(reels[3]->anim.Duration - 0.1);  // the last reel is still settling
  EXPECT_EQ(matchLoads, 0);
  Run(0.3);
  EXPECT_EQ(matchLoads, 1);
  EXPECT_EQ(Resources().size(), 1u);  // deducted once
}

TEST_F(MainMenuManagerTest, WhereTheMatchStartsDecidesTheAnimationAndTheFee) {
  struct Case {
    const char* name;
    const char* screen;  // "team" or "none"
    std::optional<TableInfo> stored;
    int gameType;
    int32_t fee;
    const char* sinkReason;
  };
  // The fee follows the stored table: 1500 less 500 leaves 1000 for the team table, and 1500 less
  // 100 leaves 1400 for the beginner one. A bot table has no Cost, so the coins stay at 1500 and
  // no sink event is sent.
  const Case cases[] = {
      {"team page", "team", TableInfo{500, TableType::ProTeam}, 4, 500, "ProTeam match started"},
      {"no screen on show", "none", TableInfo{100, TableType::Beginner}, 0, 100,
       "Beginner match started"},
      {"after a bot game", "none", TableInfo{std::nullopt, TableType::Bot}, 0, 0, nullptr},
      {"nothing stored", "none", std::nullopt, 0, 0, nullptr},
  };
  Connect();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Coins and recorded events start afresh in every round, so one case's fee does not leak into
    // the next.
    SetAccount(1500, 7);
    sink.Clear();
    if (c.stored) prefs.SetTableInfo(*c.stored);
    if (std::string(c.screen) == "team")
      team->BeginMatchMaking(kMyAvatar, std::nullopt, std::nullopt);
    // matchLoads keeps counting across the rounds, so the check is for one more than before.
    const int loadsBefore = matchLoads;
    MatchStarts(c.gameType);
    EXPECT_EQ(Coins(), 1500 - c.fee);
    EXPECT_EQ(Resources().size(), c.sinkReason ? 1u : 0u);
    // EXPECT doesn't stop the test, so the empty check keeps the index below valid after a wrong
    // count.
    if (c.sinkReason && !Resources().empty()) {
      EXPECT_EQ(Resources()[0],
                "Sink Coin " + std::to_string(c.fee) + " MatchStart " + c.sinkReason);
    }
    EXPECT_EQ(static_cast<int>(prefs.GetGameType()), c.gameType);
    Run(3);
    EXPECT_EQ(matchLoads, loadsBefore + 1);
    if (std::string(c.screen) == "team") {
      EXPECT_TRUE(team->opponentTeam[0]->Found);
      // Hides the team screen so that the next case really begins with no screen on show.
      team->gameObject().SetActive(false);
    }
  }
}

TEST_F(MainMenuManagerTest, TheServerEndsTheSearchAndSetsTheCount) {
  Connect();
  SetAccount(1500, 7);
  for (const char* stop : {"RankedGameSearchStopped", "EventSearchStopped"}) {
    SCOPED_TRACE(stop);
    Search(100, GameTableType::beginner);
    // Both search screens are opened, so one stop message has to close the two of them.
    team->BeginMatchMaking(kMyAvatar, std::nullopt, std::nullopt);
    mainHub->Invoke(connection, "RankedGameSearchingPlayerCountUpdated", {7});
    ASSERT_TRUE(RunUntil([&] { return ranked->searchingPlayerCount == 7; }));
    mainHub->Invoke(connection, stop);
    ASSERT_TRUE(RunUntil([&] { return popup->IsShown(); }));
    EXPECT_FALSE(ranked->gameObject().activeSelf());
    EXPECT_FALSE(team->gameObject().activeSelf());
    EXPECT_EQ(Popup(), std::string(Names::CantSearchRightNow()) + ":return");
    // Without this the next round's wait for the popup would be met at once by the old one.
    popup->errorPanel->SetActive(false);
    popup->EmptyQue();
  }
}

// The messages are sent in the opposite order to the handlers' setup, and the order heard must be
// the order sent.
TEST_F(MainMenuManagerTest, GroupMembershipMessagesGoToTheGroupManager) {
  std::vector<std::string> heard;
  manager->groupManager.JoinRequestAccepted = [&heard] { heard.push_back("accepted"); };
  manager->groupManager.KickedFromGroup = [&heard] { heard.push_back("kicked"); };
  Connect();
  mainHub->Invoke(connection, "KickedFromGroup");
  mainHub->Invoke(connection, "JoinedGroup");
  ASSERT_TRUE(RunUntil([&] { return heard.size() == 2; }));
  EXPECT_EQ(heard, (std::vector<std::string>{"kicked", "accepted"}));
}

class BotGameTest : public MenuFixture {
 protected:
  static constexpr const char* kRoute = "api/v1/Games/StartBotGame";
};

TEST_F(BotGameTest, AnAcceptedBotGameStoresABotTableAndLoadsTheMatchAtOnce) {
  server.Route("POST", kRoute, Reply::Envelope(0));
  // A paid table is left over from before. It must be replaced by a bot table without a Cost, or a
  // later match could be charged 500.
  prefs.SetTableInfo(TableInfo{500, TableType::Pro});
  manager->StartBotGame();
  ASSERT_TRUE(RunUntil([&] { return matchLoads == 1; }));
  const auto sent = server.requests("POST", kRoute);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].body, "null");
  EXPECT_EQ(prefs.GetTableInfo()->Type, TableType::Bot);
  EXPECT_FALSE(prefs.GetTableInfo()->Cost);
  int started = 0;
  for (const auto& r : sink.Calls("game", "design"))
    started += r["name"] == "Matches:Started bot Game";
  EXPECT_EQ(started, 1);
  // The server sends no seats for a bot game, so no initial match data may be stored.
  EXPECT_FALSE(prefs.GetInitialMatchData());
}

TEST_F(BotGameTest, ARefusedOrFailedBotGameShowsItsErrorAndTryAgainRepeatsTheRequest) {
  struct Case {
    const char* name;
    Reply reply;
    std::string popup;
  };
  // Code 19 shows the server's text followed by the code's name, while code 1 shows the text
  // alone. An expected popup that begins with ":" fixes just the button kind and leaves the
  // message open. This case stands last because its retry loads a match, and the others expect
  // matchLoads to be 0.
  const Case cases[] = {
      {"refused", Reply::Envelope(19, "in a match "), "in a match UserAlreadyInGame:return"},
      {"general error", Reply::Envelope(1, "busy"), "busy:return"},
      {"no connection", Reply::Closed(), ":tryagain"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server.ClearRequests();
    server.Route("POST", kRoute, c.reply);
    manager->StartBotGame();
    ASSERT_TRUE(RunUntil([&] { return popup->IsShown(); }));
    const std::string shown = Popup();
    if (c.popup[0] == ':') {
      // Searches from the end, since the message itself may contain a colon.
      EXPECT_EQ(shown.substr(shown.rfind(':')), c.popup);
      // The route is changed before the button is pressed, so the repeated request is the one that
      // succeeds.
      server.Route("POST", kRoute, Reply::Envelope(0));
      const size_t sent = server.requests("POST", kRoute).size();
      PressTryAgain();
      ASSERT_TRUE(RunUntil([&] { return matchLoads == 1; }));
      EXPECT_EQ(server.requests("POST", kRoute).size(), sent + 1);
    } else {
      EXPECT_EQ(shown, c.popup);
      EXPECT_EQ(matchLoads, 0);
    }
    popup->errorPanel->SetActive(false);
    popup->EmptyQue();
  }
}

}  // namespace
}  // namespace brimble::testing
