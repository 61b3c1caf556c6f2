// The road from the event page into an event match and back: the search shares the ranked
// search screen, the match is found over the main hub, and the menu that comes back after the
// match opens the event page on the attempt the match changed.
#include <gtest/gtest.h>

#include "event_fixture.h"
#include "foundation/player/result_code_name.h"
#include "foundation/state/prefs_records.h"

namespace brimble::testing {
namespace {

class EventRoadTest : public EventsFixture {};

TEST_F(EventRoadTest, AnEventSearchLeadsToAMatchAndTheMatchBackToTheAttemptPanel) {
  OpenPage();
  Connect();
  EXPECT_EQ(prefs.GetEventAttempt<UserAttempt>(), (UserAttempt{0, 3, 0}));
  Press(parts.startButton);
  ASSERT_TRUE(RunCalls());
  ASSERT_TRUE(ranked->IsVisible());
  EXPECT_EQ(ranked->GameType, GameType::Event);
  ASSERT_TRUE(prefs.GetTableInfo());
  EXPECT_EQ(prefs.GetTableInfo()->Type, TableType::Event);
  EXPECT_FALSE(prefs.GetTableInfo()->Cost);
  ASSERT_EQ(search->searching(), 1);

  search->Step();
  ASSERT_TRUE(RunUntil([&] { return ranked->searchingPlayerCount == 4; }));
  search->Step();
  ASSERT_TRUE(RunUntil([&] { return prefs.GetInitialMatchData().has_value(); }));
  EXPECT_EQ(prefs.GetGameType(), GameType::Event);
  for (int i = 0; i < 600 && matchLoads == 0; ++i) Frame(0.05);
  ASSERT_EQ(matchLoads, 1);
  EXPECT_EQ(data->Coins(), 5000) << "an event match costs no entry";
  EXPECT_EQ(Account().coins, 5000);
  EXPECT_EQ(events->pendingMatches(), 1);

  // The match is won; the match scene told the menu it was played at an event table.
  events->RecordPlace(accountId, 1);
  assets->recentTable = TableType::Event;
  BuildMenu();
  Frame();
  LoadPlayerData();
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(bar->CurrentPage(), EventRequestHandler::PageId);
  EXPECT_EQ(Fetches(), 2u);
  EXPECT_EQ(TextOf(parts.attempt->score), "0") << "the score shown last comes first";
  Run(0.6, 0.05);
  EXPECT_EQ(TextOf(parts.attempt->score), "100");
  EXPECT_EQ(prefs.GetEventAttempt<UserAttempt>(), (UserAttempt{0, 3, 100}));
  EXPECT_FALSE(assets->recentTable);
}

TEST_F(EventRoadTest, TheServerRefusesAnEventSearchOnceTheLossesAreUsedUp) {
  events->SetAttempt(accountId, 3, 10);
  OpenPage();
  EXPECT_FALSE(Shown(parts.page->startButton));
  parts.controller->StartSearchingForMatch();  // as a stale button would
  ASSERT_TRUE(RunCalls());
  ASSERT_EQ(errors.shown.size(), 1u);
  EXPECT_EQ(errors.shown[0].message,
            "باخت‌های این دور تمام شده\nCode:" +
                ResultCodeName(static_cast<ResultCode>(standin::kEventRefused)));
  EXPECT_FALSE(ranked->IsVisible());
  EXPECT_EQ(search->searching(), 0);
}

}  // namespace
}  // namespace brimble::testing
