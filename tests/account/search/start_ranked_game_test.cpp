/*
 * Drives the matchmaking screen against the lobby's test server, from the fee check and the search
 * request to the found match or the stopped search. Search sends a request and runs it to its end;
 * tests that look at the time before the reply call RequestRankedGameMatchMaking directly. An
 * accepted search shows the screen and stores its table, and a refused one goes to the error log,
 * whose onClose and onTryAgain the tests call by hand. UsersFound runs as a task that stops the
 * reels one after another, so those tests let time pass in measured steps.
 */
#include "account/search/start_ranked_game.h"
#include "account/lobby_fixture.h"
#include "account/search/search_view.h"
#include "account/tables/choose_table_page.h"
#include "foundation/player/result_code_name.h"
#include "foundation/ui/names.h"

namespace brimble::testing {
namespace {

using standin::Reply;

const char* const kEventStop = "api/v1/Events/StopSearching";

class StartRankedGameTest : public LobbyFixture {
 protected:
  void SetUp() override {
    LobbyFixture::SetUp();
    // Gives the event stop a successful answer by default; the test of a failed stop replaces it.
    server.Route("POST", kEventStop, Reply::Envelope(0));
    eng::Engine::ConstructionScope building(engine);
    RankedSearchParts parts = BuildRankedSearchScreen(*menu, PopupStyle{});
    screen = parts.screen;
    cancel = parts.cancelButton;
    // The screen gets its collaborators before a test shows it or starts a search. The error log
    // and the popup record what they are asked to show, which is what the tests read.
    screen->errorHandler = [this] { return &errors; };
    screen->gameDataManager = data;
    screen->notEnoughCurrencyPanel = shortPopup;
    screen->device = &device;
  }

  void Search(int32_t entry, GameTableType type) {
    screen->RequestRankedGameMatchMaking(entry, type);
    ASSERT_TRUE(RunCalls());
  }
  bool Visible() const { return screen->gameObject().activeSelf(); }
  // A match start: the local player second, in seat 1.
  static std::vector<GameStartPlayerModel> Players() {
    // An entry holds avatar, name, id and seat. The local player is deliberately not first, so the
    // tests can see that the other reels are filled in list order with this entry skipped.
    return {{11, "A", 1, 0}, {kMyAvatar, "me", kMyId, 1}, {12, "B", 2, 2}, {13, "C", 3, 3}};
  }

  StartRankedGame* screen = nullptr;
  eng::ui::Button* cancel = nullptr;
};

TEST_F(StartRankedGameTest, TheFeeIsComparedWithTheBalanceBeforeAnythingIsSent) {
  struct Case {
    int32_t coins;
    int32_t entry;
    bool sent;
  };
  // A balance is refused only when it is below the fee: 199 against 200 opens the popup, 200
  // against 200 is sent, and an entry of 0 passes with no coins at all.
  const Case cases[] = {{100, 200, false}, {199, 200, false}, {200, 200, true}, {0, 0, true}};
  size_t searches = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.coins << " coins, entry " << c.entry);
    SetAccount(c.coins, 7);
    shortPopup->opened.clear();
    Search(c.entry, GameTableType::professional);
    // sent adds 0 or 1, which makes searches a running total. It has to be one, because the
    // server's count also grows across the cases.
    searches += c.sent;
    EXPECT_EQ(Count("POST", world.startSearchPath), searches);
    EXPECT_EQ(shortPopup->opened.empty(), c.sent);
    if (!c.sent) {
      EXPECT_EQ(shortPopup->opened[0], ShopType::Coin);
    }
    // A search that was sent leaves the screen visible, so it is hidden again to give the next
    // case the same start.
    screen->gameObject().SetActive(false);
  }
}

TEST_F(StartRankedGameTest, GoingToTheShopFromTheShortPopupClosesTheCarousel) {
  // A real carousel page, closed by the popup's action.
  eng::GameObject* pageObject = eng::ui::CreateUiObject(*menu, "page");
  screen->tableSelectionPage = pageObject->AddComponent<ChooseTablePage>();
  SetAccount(100, 7);
  Search(200, GameTableType::professional);
  // The short balance alone must not close the page; it goes away when the player follows the
  // popup to the shop.
  ASSERT_TRUE(pageObject->activeSelf());
  shortPopup->Follow();
  EXPECT_FALSE(pageObject->activeSelf());
}

TEST_F(StartRankedGameTest, AnAcceptedSearchShowsTheScreenAndKeepsItsTable) {
  Search(500, GameTableType::professional);
  const auto sent = server.requests("POST", world.startSearchPath);
  ASSERT_EQ(sent.size(), 1u);
  // The table type has two forms that must stay in step: professional travels as 1 in the request
  // and is stored as TableType::Pro.
  EXPECT_EQ(sent[0].body, R"({"GameTableType":1})");
  EXPECT_TRUE(Visible());
  EXPECT_EQ(screen->GameType, GameType::Ranked);
  const std::optional<TableInfo> stored = prefs.GetTableInfo();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->Cost, 500);
  EXPECT_EQ(stored->Type, TableType::Pro);
  ASSERT_TRUE(screen->SearchedTable());
  EXPECT_EQ(screen->SearchedTable()->Cost, 500);
  // The local player's reel stands still on their avatar; the others spin.
  MatchMakingPlayer* mine = screen->playerList[0].get();
  EXPECT_TRUE(mine->Found);
  EXPECT_EQ(mine->ShownAvatars().back(), kMyAvatar);
  EXPECT_FALSE(screen->playerList[1]->Found);
}

TEST_F(StartRankedGameTest, TheSearchedTableIsKeptBeforeTheReplyArrives) {
  // A match can be reported before the search's own reply: its table is known already.
  server.Route("POST", world.startSearchPath, Reply::Dropped());
  SetAccount(5000, 7);
  // RunCalls is left out on purpose: the checks look at the screen while the request is still out.
  // With a dropped reply as the route's answer, the table can't have come from the server.
  screen->RequestRankedGameMatchMaking(2000, GameTableType::royal);
  ASSERT_TRUE(screen->SearchedTable());
  EXPECT_EQ(screen->SearchedTable()->Cost, 2000);
  EXPECT_EQ(screen->SearchedTable()->Type, TableType::Royal);
  // An event search has no fee.
  screen->SetOriginalState(GameType::Event);
  ASSERT_TRUE(screen->SearchedTable());
  EXPECT_FALSE(screen->SearchedTable()->Cost);
  EXPECT_EQ(screen->SearchedTable()->Type, TableType::Event);
}

TEST_F(StartRankedGameTest, ARefusedOrFailedSearchShowsWhyAndClosingHidesTheScreen) {
  struct Case {
    Reply reply;
    std::optional<ErrorType> type;
    std::optional<HttpErrorCode> failure;
    std::string message;
  };
  // A refusal can take two shapes. Code 19 gives a dialog with an ErrorType and no failure code,
  // while code 1 and the HTTP status 500 give a failure code and no type.
  const Case cases[] = {
      {Reply::Envelope(19, "already playing"), ErrorType::Close, std::nullopt, "already playing"},
      {Reply::Envelope(1, "busy"), std::nullopt, HttpErrorCode::UnknownError, "busy"},
      {Reply::Status(500), std::nullopt, HttpErrorCode::ServerError, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    errors.shown.clear();
    server.Route("POST", world.startSearchPath, c.reply);
    Search(100, GameTableType::beginner);
    ASSERT_EQ(errors.shown.size(), 1u);
    const ErrorLog::Shown& shown = errors.shown[0];
    EXPECT_EQ(shown.type, c.type);
    EXPECT_EQ(shown.failure, c.failure);
    // The server error has no text listed in its case, so its message is left unchecked.
    if (!c.message.empty()) {
      EXPECT_EQ(shown.message, c.message);
    }
    EXPECT_FALSE(Visible());
    // A table reaches the prefs only after an accepted search, so a refused one must leave nothing
    // behind.
    EXPECT_FALSE(prefs.GetTableInfo());
    // The screen is already hidden here, so it is shown again to prove that onClose itself hides
    // it.
    screen->gameObject().SetActive(true);
    shown.onClose();
    EXPECT_FALSE(Visible());
  }
}

TEST_F(StartRankedGameTest, TryAgainAfterAFailureSearchesTheSameTable) {
  server.Route("POST", world.startSearchPath, Reply::Status(500));
  SetAccount(5000, 7);
  Search(2000, GameTableType::royal);
  ASSERT_EQ(errors.shown.size(), 1u);
  // Puts the working routes back in place of the status 500, so that the retry can succeed.
  standin::RegisterTablesWorld(server);
  errors.shown[0].onTryAgain();
  ASSERT_TRUE(RunCalls());
  const auto sent = server.requests("POST", world.startSearchPath);
  ASSERT_EQ(sent.size(), 2u);
  // The retry has to carry the royal type, 2, from the failed request; the second log entry is the
  // repeated call.
  EXPECT_EQ(sent[1].body, R"({"GameTableType":2})");
  EXPECT_TRUE(Visible());
  EXPECT_EQ(prefs.GetTableInfo()->Type, TableType::Royal);
}

TEST_F(StartRankedGameTest, TheHintStepsEverySixTenthsWithTheLatestCount) {
  screen->searchingPlayerCount = 9;
  screen->gameObject().SetActive(true);
  EXPECT_EQ(screen->searchingPlayerCount, 1);  // a new screen starts at one
  const std::string people = " " + std::string(Names::SearchingPlayersText());
  EXPECT_EQ(screen->hint->text(), "<color=green>1</color>" + people);
  // The new count doesn't show at once. The hint picks it up at its next step, 0.6 seconds later,
  // together with the first dot.
  screen->ShowSearchingCount(3);
  Run(0.6, 0.1);
  EXPECT_EQ(screen->hint->text(), "<color=green>3</color>" + people + ".");
  screen->searchingPlayerCount = 4;
  Run(1.2, 0.1);
  EXPECT_EQ(screen->hint->text(), "<color=green>4</color>" + people + "...");
  // Three steps, 1.8 seconds, have passed and elapsedTime is still 0. It moves on when the dots
  // wrap after the fourth step, by 4 * 0.6 = 2.4 seconds, so it lags behind the real time within a
  // cycle.
  EXPECT_DOUBLE_EQ(screen->elapsedTime, 0);
  Run(0.6, 0.1);
  EXPECT_EQ(screen->hint->text(), "<color=green>4</color>" + people);
  EXPECT_DOUBLE_EQ(screen->elapsedTime, 2.4);
}

TEST_F(StartRankedGameTest, StoppingUsesTheRouteOfTheSearchKindAndHidesTheScreen) {
  struct Case {
    GameType kind;
    std::string route;
  };
  const Case cases[] = {{GameType::Ranked, world.stopSearchPath}, {GameType::Event, kEventStop}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.route);
    screen->gameObject().SetActive(true);
    // The kind set here decides which stop route the cancel button uses, so it must be set before
    // the click.
    screen->SetOriginalState(c.kind);
    const size_t before = Count("POST", c.route);
    cancel->onClick().Invoke();
    ASSERT_TRUE(RunCalls());
    const auto sent = server.requests("POST", c.route);
    ASSERT_EQ(sent.size(), before + 1);
    // The stop carries no data, and its body is the JSON null instead of an empty text.
    EXPECT_EQ(sent.back().body, "null");
    EXPECT_FALSE(Visible());
    EXPECT_FALSE(screen->SearchedTable());
  }
}

TEST_F(StartRankedGameTest, ARefusedStopNamesTheCode) {
  server.Route("POST", world.stopSearchPath, Reply::Envelope(19, "in a match"));
  screen->gameObject().SetActive(true);
  screen->StopSearching();
  ASSERT_TRUE(RunCalls());
  ASSERT_EQ(errors.shown.size(), 1u);
  // Code 19 is UserAlreadyInGame, and its name is added on a new line after the server's message.
  EXPECT_EQ(errors.shown[0].message,
            "in a match\n Code:" + ResultCodeName(ResultCode::UserAlreadyInGame));
  EXPECT_EQ(errors.shown[0].type, ErrorType::Close);
  // A refused stop leaves the search screen up until the player closes the error, unlike an
  // accepted one, which hides it directly.
  EXPECT_TRUE(Visible());
  errors.shown[0].onClose();
  EXPECT_FALSE(Visible());
}

TEST_F(StartRankedGameTest, AFailedStopCanBeRepeated) {
  server.Route("POST", kEventStop, Reply::Status(500));
  screen->gameObject().SetActive(true);
  screen->SetOriginalState(GameType::Event);
  screen->StopSearching();
  ASSERT_TRUE(RunCalls());
  ASSERT_EQ(errors.shown.size(), 1u);
  server.Route("POST", kEventStop, Reply::Envelope(0));
  errors.shown[0].onTryAgain();
  ASSERT_TRUE(RunCalls());
  // Two requests: the one that failed and its repeat, which used the event route again.
  EXPECT_EQ(Count("POST", kEventStop), 2u);
  EXPECT_FALSE(Visible());
}

TEST_F(StartRankedGameTest, PausingStopsASearchButNotAFoundMatchNorAHiddenScreen) {
  engine.Pause(true);  // hidden: nothing
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(Count("POST", world.stopSearchPath), 0u);

  screen->gameObject().SetActive(true);
  engine.Pause(true);
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(Count("POST", world.stopSearchPath), 1u);
  engine.Pause(false);

  // The accepted stop hid the screen, so it is shown again. Otherwise the next pause would be
  // ignored for being hidden and not for the found match.
  screen->gameObject().SetActive(true);
  runner->StartTask(screen->UsersFound(Players(), {}));
  engine.Pause(true);
  ASSERT_TRUE(RunCalls());
  // The count stays at the 1 from the earlier pause, so pausing after UsersFound sent no stop.
  EXPECT_EQ(Count("POST", world.stopSearchPath), 1u);
}

TEST_F(StartRankedGameTest, OnlyALongSearchVibratesWhenTheMatchIsFound) {
  struct Case {
    double searched;
    int vibrations;
  };
  // The limit lies somewhere above 8 and at or below 12 seconds; these cases don't fix it more
  // closely.
  const Case cases[] = {{3, 0}, {8, 0}, {12, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.searched);
    device.vibrations = 0;
    // Hiding and showing the screen starts the search time afresh, so the 3 and 8 seconds of
    // earlier cases don't add up to a long search.
    screen->gameObject().SetActive(false);
    screen->gameObject().SetActive(true);
    Run(c.searched, 0.1);
    runner->StartTask(screen->UsersFound(Players(), {}));
    // Read without running a frame, so the vibration must come before the task's first wait.
    EXPECT_EQ(device.vibrations, c.vibrations);
  }
}

TEST_F(StartRankedGameTest, FoundPlayersStopTheReelsInListOrderAndTheLastStopCompletes) {
  Search(100, GameTableType::beginner);
  ASSERT_TRUE(Visible());
  Run(1);
  int completed = 0;
  // The task runs up to its first wait inside StartTask, so the first opponent's reel is already
  // stopped when this line returns.
  runner->StartTask(screen->UsersFound(Players(), [&] { ++completed; }));
  EXPECT_TRUE(screen->isStarted);
  EXPECT_FALSE(cancel->gameObject().activeSelf());
  auto found = [&] {
    std::vector<bool> out;
    for (const auto& reel : screen->playerList) out.push_back(reel->Found);
    return out;
  };
  // Reel 0 has stood on the local player's avatar since the search began, and reel 1 has just
  // taken the first opponent. The others follow one at a time.
  EXPECT_EQ(found(), (std::vector<bool>{true, true, false, false}));
  Run(0.25);
  EXPECT_EQ(found(), (std::vector<bool>{true, true, true, false}));
  Run(0.2);
  EXPECT_EQ(found(), (std::vector<bool>{true, true, true, true}));
  // The local player sits second in the list but takes none of these reels: 11, 12 and 13 go to
  // reels 1, 2 and 3.
  EXPECT_EQ(screen->playerList[1]->avatarId, 11);
  EXPECT_EQ(screen->playerList[2]->avatarId, 12);
  EXPECT_EQ(screen->playerList[3]->avatarId, 13);
  // Reel 3's final stop runs for its duration, give or take a frame.
  Run(screen->playerList[3]->anim.Duration - 0.2);
  // Reel 3 was stopped between 0.25 and 0.45 seconds after the match was found, so its run ends at
  // that moment plus its duration. This check comes at duration + 0.25, before the end, and the
  // next at duration + 0.55, after it.
  EXPECT_EQ(completed, 0);
  Run(0.3);
  EXPECT_EQ(completed, 1);
  Run(1);
  EXPECT_EQ(completed, 1);
}

TEST_F(StartRankedGameTest, MorePlayersThanReelsStillEndWithTheLastStop) {
  screen->gameObject().SetActive(true);
  screen->SetOriginalState(GameType::Ranked);
  std::vector<GameStartPlayerModel> players = Players();
  // Four opponents now compete for three reels. The surplus one is left out: reel 3 keeps avatar
  // 13, and completion still comes once, from that reel's stop.
  players.push_back({14, "D", 5, 0});
  int completed = 0;
  runner->StartTask(screen->UsersFound(players, [&] { ++completed; }));
  // The 0.5 covers the staggered start of the reels and the 0.2 is slack for frames.
  Run(0.5 + screen->playerList[3]->anim.Duration + 0.2);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(screen->playerList[3]->avatarId, 13);
}

TEST_F(StartRankedGameTest, AListWithOnlyTheLocalPlayerCompletesAtOnce) {
  screen->gameObject().SetActive(true);
  int completed = 0;
  // With no opponent there is no reel to stop and no stop event to wait for, so the task has to
  // call the completion itself before StartTask returns.
  runner->StartTask(screen->UsersFound({{kMyAvatar, "me", kMyId, 0}}, [&] { ++completed; }));
  EXPECT_EQ(completed, 1);
}

TEST_F(StartRankedGameTest, APlayerWhoLeftSpinsAgain) {
  screen->gameObject().SetActive(true);
  screen->SetOriginalState(GameType::Ranked);
  runner->StartTask(screen->UsersFound(Players(), {}));
  ASSERT_TRUE(screen->playerList[1]->Found);
  // Clears the reel that had stopped on the first opponent, so that it can take another player.
  screen->PlayerLeft(1);
  EXPECT_FALSE(screen->playerList[1]->Found);
  screen->PlayerLeft(7);  // no such reel
}

}  // namespace
}  // namespace brimble::testing
