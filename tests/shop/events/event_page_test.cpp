// The event page as a player meets it: the level gate, the page's states on a stepped clock,
// the prizes, the help and history panels, the progress bar and what each failure shows.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "event_fixture.h"
#include "foundation/state/prefs_records.h"
#include "foundation/ui/names.h"

namespace brimble::testing {
namespace {

using standin::Reply;

// Adds nothing to EventsFixture but a suite name of its own. A test that loops over a table of
// cases runs them all on one fixture object, so the loop has to undo by hand what the case before
// it left in the store, the request log or the error list.
class EventPageTest : public EventsFixture {};

// The gate needs both halves of the stored data to refuse: level 3 under a required 5 stops the
// fetch, 5 against 5 lets it through, and a missing half lets it through as well. The last case
// passes its gate and still fetches nothing, because page 0 is not the event page.
TEST_F(EventPageTest, TheLevelGateKeepsThePageFromLoadingOnlyBelowTheRequiredLevel) {
  using Gate = EventGameData;
  struct Case {
    const char* name;
    std::optional<Gate> stored;
    int page;
    bool loads;
  };
  const Case cases[] = {
      {"below the level", Gate{Gate::SettingsModel{5}, Gate::AccountModel{3}, {}, {}}, 4, false},
      {"at the level", Gate{Gate::SettingsModel{5}, Gate::AccountModel{5}, {}, {}}, 4, true},
      {"no settings", Gate{std::nullopt, Gate::AccountModel{1}, {}, {}}, 4, true},
      {"no account details", Gate{Gate::SettingsModel{5}, std::nullopt, {}, {}}, 4, true},
      {"nothing stored", std::nullopt, 4, true},
      {"another page", Gate{Gate::SettingsModel{1}, Gate::AccountModel{9}, {}, {}}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case with nothing stored would otherwise read the data of the case before it.
    store.Delete(PlayerPrefsManager::kGameData);
    if (c.stored) prefs.StoreGameData(*c.stored);
    // A new menu puts the bar off the event page again. Without it a later case would move from
    // page 4 to page 4, which fetches nothing.
    BuildMenu();
    Frame();
    sink.Clear();
    const size_t before = Fetches();
    bar->ChangePage(c.page);
    ASSERT_TRUE(RunCalls());
    EXPECT_EQ(Fetches() - before, c.loads ? 1u : 0u);
    EXPECT_EQ(EventEvents(), c.loads ? std::vector<std::string>{"Event:Main event page opened"}
                                     : std::vector<std::string>{});
  }
}

TEST_F(EventPageTest, MovingToThePageItIsOnFetchesNothingMore) {
  OpenPage();
  EXPECT_EQ(Fetches(), 1u);
  bar->ChangePage(EventRequestHandler::PageId);
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(Fetches(), 1u);
}

TEST_F(EventPageTest, ThePageShowsEachStateOfTheEventOnTheClock) {
  const std::string ended(Names::EventEnded());
  struct Case {
    const char* name;
    std::function<void()> setUp;
    double seconds;  // stepped after the page has loaded
    bool body, noEvent, history;
    std::string time;  // empty: a running countdown
    // Requests since the log was cleared: 1 is the load itself, 2 means that the page asked once
    // more when it found the event over. In the case that ended a minute ago the count stays at 2
    // through 15 seconds, which rules out a request per frame.
    size_t fetches;
    bool startable;
  };
  const Case cases[] = {
      {"no event", [&] { events->SetCurrentEvent(std::nullopt); }, 2, false, true, false, "", 1,
       true},
      {"running", [&] { events->SetCurrentEvent(EventEndingIn(600)); }, 5, true, false, false, "",
       1, true},
      {"running, then over: asks once for the next",
       [&] { events->SetCurrentEvent(EventEndingIn(4)); }, 15, true, false, false, ended, 2, false},
      {"ended already: asks once, never spins",
       [&] { events->SetCurrentEvent(EventEndingIn(-60)); }, 15, true, false, false, ended, 2,
       false},
      {"the last event seen here has finished",
       [&] {
         events->SetCurrentEvent(std::nullopt);
         // With the saved id equal to the last event's, the page takes that event as one the
         // player saw running, and opens its history.
         prefs.SaveEventId(11);
       },
       1, false, true, true, "", 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Goes before setUp, as the last case saves an id there that this would wipe. Opening the page
    // saves an id too, so one left by an earlier case could open the history panel here.
    store.Delete("Event id");
    events->SetCurrentEvent(EventEndingIn(3600));
    c.setUp();
    server.ClearRequests();
    OpenPage();
    Run(c.seconds);
    ASSERT_TRUE(RunCalls());
    Run(0.5);
    EventDataAssigner& page = *parts.page;
    EXPECT_EQ(Shown(page.eventBody), c.body);
    EXPECT_EQ(Shown(page.noEventExists), c.noEvent);
    EXPECT_EQ(parts.history->gameObject().activeSelf(), c.history);
    if (!c.time.empty()) {
      EXPECT_EQ(TextOf(page.remainingTimeDisplayer), c.time);
    } else if (c.body) {
      EXPECT_NE(TextOf(page.remainingTimeDisplayer).find(':'), std::string::npos);
    }
    EXPECT_EQ(Fetches(), c.fetches);
    EXPECT_EQ(page.startButton->IsInteractable(), c.startable);
    parts.history->gameObject().SetActive(false);
  }
}

TEST_F(EventPageTest, TheLastEventOpensByItselfOnlyUntilANewEventIsShown) {
  prefs.SaveEventId(11);  // seen as current before it finished
  OpenPage();
  EXPECT_TRUE(parts.history->gameObject().activeSelf());
  EXPECT_EQ(TextOf(parts.history->eventName), "جام پاییزی");
  // Showing event 12 writes its id over the 11. On the next visit the saved id no longer matches
  // the last event, and so the panel stays shut.
  EXPECT_EQ(prefs.GetEventId(), 12);
  EXPECT_TRUE(parts.page->historyButton->IsInteractable());
  parts.history->gameObject().SetActive(false);
  // Leaves for another page first, because a move to the current page would load nothing and prove
  // nothing.
  bar->ChangePage(2);
  bar->ChangePage(EventRequestHandler::PageId);
  ASSERT_TRUE(RunCalls());
  EXPECT_FALSE(parts.history->gameObject().activeSelf());

  events->SetLastEvent(std::nullopt);
  bar->ChangePage(2);
  bar->ChangePage(EventRequestHandler::PageId);
  ASSERT_TRUE(RunCalls());
  EXPECT_FALSE(parts.page->historyButton->IsInteractable());
}

TEST_F(EventPageTest, PrizeSlotsShowOnlyTheCurrentEventsPrizes) {
  OpenPage();
  EventDataAssigner& page = *parts.page;
  // Rank 1 has a coin and a gem prize: its gem prize shows.
  EXPECT_EQ(TextOf(page.firstUserReward), "50");
  EXPECT_EQ(page.firstUserReward->color(), page.gemColor);
  EXPECT_EQ(page.firstUserRewardIcon->sprite(), page.gemSprite);
  EXPECT_EQ(TextOf(page.secondUserReward), "3000");
  EXPECT_EQ(page.secondUserReward->color(), page.coinColor);
  EXPECT_EQ(TextOf(page.thirdUserReward), "1500");

  // The same page object is now given an event with a single prize. The first and third slots held
  // 50 and 1500, so they must be emptied and their icons hidden, not just skipped.
  standin::EventsWorld::Event next = *events->currentEvent();
  next.id = 13;
  next.coinPrizes = {std::nullopt, 200, std::nullopt};
  next.gemPrizes = {};
  events->SetCurrentEvent(next);
  bar->ChangePage(2);
  bar->ChangePage(EventRequestHandler::PageId);
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(TextOf(page.firstUserReward), "");
  EXPECT_FALSE(page.firstUserRewardIcon->gameObject().activeSelf());
  EXPECT_EQ(TextOf(page.secondUserReward), "200");
  EXPECT_TRUE(page.secondUserRewardIcon->gameObject().activeSelf());
  EXPECT_EQ(TextOf(page.thirdUserReward), "");
  EXPECT_FALSE(page.thirdUserRewardIcon->gameObject().activeSelf());
}

TEST_F(EventPageTest, TheDeckButtonOpensTheGridWithTheEventsCards) {
  OpenPage();
  Press(parts.page->cardsInfoButton);
  ASSERT_TRUE(parts.deckGrid->gameObject().activeSelf());
  int shown = 0;
  // An active cell adds 1 and a hidden one 0. Counting the holders instead would miss cells that
  // stay on without a card.
  for (const auto& cell : parts.deckGrid->cardHolders) shown += cell->gameObject().activeSelf();
  EXPECT_EQ(shown, static_cast<int>(events->currentEvent()->cards.size()));
}

TEST_F(EventPageTest, TheHelpPanelListsTheFourLowestScoresAndPanelsReportTheirOpening) {
  // Given out of order: sorted they are 0, 5, 10, 20 and 99, so the labels need a sort and a cut
  // after the fourth.
  events->SetScores({10, 0, 5, 20, 99});
  OpenPage();
  std::vector<std::string> labels;
  for (const auto& label : parts.help->firstFourRewards) labels.push_back(TextOf(label));
  EXPECT_EQ(labels, (std::vector<std::string>{"+0", "+5", "+10", "+20"}));

  sink.Clear();
  Press(parts.helpButton);
  Press(parts.page->historyButton);
  Frame();
  EXPECT_EQ(EventEvents(),
            (std::vector<std::string>{"Event:Help checked", "Event:Event history checked"}));
}

TEST_F(EventPageTest, TheProgressBarFollowsTheEventsRunningTimeAndEndsOnce) {
  OpenPage();
  // From the player's data: a day gone of about three.
  ASSERT_TRUE(parts.progress->gameObject().activeSelf());
  EXPECT_NEAR(parts.progress->slider->value(), 24.0 / 77, 0.01);

  EventRemainingTime& bar = *parts.progress;
  int ends = 0;
  const platform::DateTime now(ServerNowTicks(), platform::DateTimeKind::Local);
  auto in = [&](double s) {
    // A tick is 100 nanoseconds, so in(10) lies 100,000,000 ticks ahead.
    return platform::DateTime(now.Ticks() + static_cast<int64_t>(s * 1e7), now.Kind());
  };
  // Ten seconds back to ten ahead is a span of 20, so the bar starts at 10/20 and five seconds
  // later stands at 15/20.
  bar.SetRemainingTime(in(-10), in(10), [&] { ++ends; });
  Frame();
  EXPECT_NEAR(bar.slider->value(), 0.5, 0.05);
  Run(5);
  EXPECT_NEAR(bar.slider->value(), 0.75, 0.05);
  Run(10);
  // The clock is now five seconds past the end and frames kept coming, yet the callback ran once.
  EXPECT_EQ(ends, 1);
  bar.SetRemainingTime(std::nullopt, in(10), {});
  EXPECT_FALSE(bar.gameObject().activeSelf());
}

TEST_F(EventPageTest, EachFailedFetchShowsItsErrorWithAWayOn) {
  nlohmann::ordered_json noAttempt = events->FetchModel(accountId);
  // Still a success envelope with a model, but one the page cannot show, so the failure lies past
  // the check of the result code.
  noAttempt["CurrentEvent"].erase("UserAttempt");
  struct Case {
    const char* name;
    Reply reply;
    std::string message;
    std::optional<ErrorType> type;
    std::optional<HttpErrorCode> failure;
    bool leavesPage;  // closing goes back to the start page; else trying again fetches again
  };
  const Case cases[] = {
      {"refused",
       Reply::Envelope(2, "nope"),
       std::string(Names::UnexpectedError()),
       ErrorType::Close,
       {},
       true},
      {"no model",
       Reply::Envelope(0),
       std::string(Names::UnexpectedError()),
       ErrorType::TryAgain,
       {},
       false},
      {"a model that cannot be shown",
       Reply::Envelope(0, "", noAttempt),
       std::string(Names::UnexpectedError()),
       ErrorType::TryAgain,
       {},
       false},
      {"a server failure", Reply::Status(500), "", {}, HttpErrorCode::ServerError, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    errors.shown.clear();
    // Replaces the reply to one request: the retry further down gets the server's normal answer
    // and fills the page.
    events->Script(standin::event_routes::kCurrentAndLast, c.reply);
    OpenPage();
    ASSERT_EQ(errors.shown.size(), 1u);
    // A copy, since the callbacks below may add to errors.shown, and growth of the vector would
    // invalidate a reference into it.
    const ErrorLog::Shown shown = errors.shown[0];
    if (!c.message.empty()) {
      EXPECT_EQ(shown.message, c.message);
    }
    EXPECT_EQ(shown.type, c.type);
    EXPECT_EQ(shown.failure, c.failure);
    EXPECT_FALSE(Shown(parts.page->eventBody));
    const size_t before = Fetches();
    if (c.leavesPage) {
      ASSERT_TRUE(shown.onClose);
      shown.onClose();
      EXPECT_EQ(bar->CurrentPage(), 2);
    } else {
      ASSERT_TRUE(shown.onTryAgain);
      shown.onTryAgain();
      ASSERT_TRUE(RunCalls());
      EXPECT_EQ(Fetches(), before + 1);
      EXPECT_TRUE(Shown(parts.page->eventBody));
    }
  }
}

TEST_F(EventPageTest, ARefusedOrLostEventSearchSaysWhyAndShowsNoSearch) {
  OpenPage();
  events->Script(standin::event_routes::kStartSearch, Reply::Envelope(19, "M"));
  Press(parts.startButton);
  ASSERT_TRUE(RunCalls());
  ASSERT_EQ(errors.shown.size(), 1u);
  // The server's message comes first, then the name of result code 19 on a line of its own.
  EXPECT_EQ(errors.shown[0].message, "M\nCode:UserAlreadyInGame");
  EXPECT_EQ(errors.shown[0].type, ErrorType::Close);
  EXPECT_FALSE(ranked->IsVisible());

  events->Script(standin::event_routes::kStartSearch, Reply::Dropped());
  Press(parts.startButton);
  ASSERT_TRUE(RunUntil([&] { return errors.shown.size() == 2; }));
  EXPECT_EQ(errors.shown[1].failure, HttpErrorCode::ConnectionError);
  ASSERT_TRUE(errors.shown[1].onTryAgain);
  errors.shown[1].onTryAgain();
  ASSERT_TRUE(RunCalls());
  EXPECT_TRUE(ranked->IsVisible());
  EXPECT_EQ(ranked->GameType, GameType::Event);
  // The refused search, the dropped one and the retry.
  EXPECT_EQ(Count("POST", standin::event_routes::kStartSearch), 3u);
}

}  // namespace
}  // namespace brimble::testing
