/*
 * Tests the analytics facade by the exact JSON lines that a recording sink receives, in order.
 * Small helpers build the expected lines, and a large table pairs facade calls with them while
 * both services are ready. The later tests begin with services that are not ready, or leave out a
 * setting, and follow how the game-analytics service and the suite open independently of each
 * other. An answer given through the sink takes effect in the next frame, so tests step one before
 * they look at the result.
 */
#include "foundation/services/analytics/game_analytics_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/memory_key_value_store.h"
#include "foundation/services/analytics/analytics_log_lines.h"
#include "foundation/services/analytics/analytics_run.h"
#include "platform/analytics/recording_sink.h"

namespace brimble {
namespace {

using ::platform::analytics::DependencyStatus;
using ::platform::analytics::RecordingAnalyticsSink;
using testing::AnalyticsRun;
using Lines = std::vector<std::string>;
using namespace std::chrono_literals;

// Adds the quotes but escapes nothing, so the text passed in must not contain quotes or
// backslashes itself.
std::string Quote(std::string_view s) {
  return "\"" + std::string(s) + "\"";
}
// Expected line of a game-analytics design event that carries no value.
std::string D(std::string_view name) {
  return R"({"service":"game","call":"design","name":)" + Quote(name) + "}";
}
// The value goes in as raw text, so it must be spelled as the sink prints the number: 36 hours is
// "36.0", not "36".
std::string DV(std::string_view name, std::string_view value) {
  return R"({"service":"game","call":"design","name":)" + Quote(name) + R"(,"value":)" +
         std::string(value) + "}";
}
// Expected line of a suite event without parameters; the parameters key is then absent altogether.
std::string S(std::string_view name) {
  return R"({"service":"suite","call":"event","name":)" + Quote(name) + "}";
}
// Takes the parameters as a finished JSON object. Lines are compared as text, so the fields must
// stand in the order in which they are sent: Level before Time taken hours for a level-up.
std::string SP(std::string_view name, std::string_view parameters) {
  return R"({"service":"suite","call":"event","name":)" + Quote(name) + R"(,"parameters":)" +
         std::string(parameters) + "}";
}
// The same name sent to both services. The game-analytics line comes first, and swapping the two
// would fail the comparison.
Lines Both(std::string_view name) {
  return {D(name), S(name)};
}
// Expected line of a resource event, where flow is Sink for something spent and Source for
// something gained. The amount is raw number text: a price of 15 appears as 15.0.
std::string Resource(std::string_view flow, std::string_view currency, std::string_view amount,
                     std::string_view type, std::string_view id) {
  return R"({"service":"game","call":"resource","flow":)" + Quote(flow) + R"(,"currency":)" +
         Quote(currency) + R"(,"amount":)" + std::string(amount) + R"(,"itemType":)" + Quote(type) +
         R"(,"itemId":)" + Quote(id) + "}";
}

// Carries the two members the event name is built from: the title "Pack" and id 3 end up as "Pack
// 3".
struct Offer {
  std::string Title;
  int Id = 0;
};

// Both services ready, the log of set-up calls cleared.
struct ReadyFacade : ::testing::Test {
  // The two services start along separate paths: Initialize asks the game-analytics service, while
  // the suite has asked for its dependencies when the scene started. The single frame then handles
  // both answers; without it the suite would still be off and the suite lines would be missing.
  void SetUp() override {
    run.facade().Initialize();
    ASSERT_TRUE(sink.CompleteGameAnalyticsInitialization());
    ASSERT_TRUE(sink.AnswerDependencies(DependencyStatus::Available));
    run.Frame();
    ASSERT_TRUE(run.suite().IsInitialized());
    sink.Clear();
  }
  eng::MemoryKeyValueStore store;
  RecordingAnalyticsSink sink;
  // Declared after the store and sink it refers to, so it is built after them and destroyed before
  // them.
  AnalyticsRun run{store, sink};
};

// One row of the event table. The label names the row when a check fails, and expected is the full
// output of the call, so a surplus line fails as well as a missing one.
struct EventCase {
  const char* label;
  std::function<void(GameAnalyticsManager&)> call;
  Lines expected;
};

// Many events carry the same facts in two shapes. The game-analytics service gets them joined into
// a name with colons, the suite gets a short name plus parameters: MatchStarted for Pro is
// "Matches:Pro match started" for the one and "Start match" with Table Type Pro for the other.
// Some calls go to one service only, and their rows list a single line.
TEST_F(ReadyFacade, EachOperationSendsItsEventsWithTheirFields) {
  using G = GameAnalyticsManager;
  // Several rows pin down how an argument is turned into text. A level-up time of 3h + 30min is
  // sent as 3.5 hours. A gift price of 0 is reported as WithCoupon and still gives a resource line
  // with amount 0.0, while 50 is WithoutCoupon. Art test group 0 becomes Group A and 2 becomes
  // Group B. The user id 123456789012 does not fit in 32 bits and must come through with all its
  // digits.
  const std::vector<EventCase> cases = {
      {"LoadingStarted", [](G& g) { g.LoadingStarted(); }, Both("Startup:LoadingStarted")},
      {"LoadingEnded", [](G& g) { g.LoadingEnded(); }, Both("Startup:LoadingEnded")},
      {"EmailCodeRequested", [](G& g) { g.EmailCodeRequested(); }, Both("Email:Code requested")},
      {"EmailCodeEnteredSuccessfully", [](G& g) { g.EmailCodeEnteredSuccessfully(); },
       Both("Email:Successful code")},
      {"EmailCodeEnteredWrongly", [](G& g) { g.EmailCodeEnteredWrongly(); },
       Both("Email:Wrong code")},
      {"SuccessfullyRegistered", [](G& g) { g.SuccessfullyRegistered(); },
       Both("New User:SuccessfullyRegistered")},
      {"TutorialCompleted", [](G& g) { g.TutorialCompleted(); },
       Both("New User:TutorialCompleted")},
      {"TutorialSkipped", [](G& g) { g.TutorialSkipped(); }, Both("New User:TutorialSkipped")},
      {"ShopChecked", [](G& g) { g.ShopChecked(); }, Both("UI:ShopChecked")},
      {"StickerPlayed",
       [](G& g) { g.StickerPlayed(7); },
       {D("Matches:Sticker Played: Id 7"), SP("Matches:Sticker Played", R"({"id":7})")}},
      {"MatchStarted",
       [](G& g) { g.MatchStarted(TableType::Pro); },
       {D("Matches:Pro match started"), SP("Start match", R"({"Table Type":"Pro"})")}},
      {"MatchResulted",
       [](G& g) {
         // The 100 in the table info shows up in neither line; just the table type and the rank
         // are reported.
         g.MatchResulted(TableInfo{100, TableType::RoyalTeam}, 2);
       },
       {D("Matches:Match Ended:RoyalTeam:Rank 2"),
        SP("Match result", R"({"Table type":"RoyalTeam","Rank":2})")}},
      {"GameQuitted", [](G& g) { g.GameQuitted(); }, Both("Matches:Quitted game")},
      {"MatchQuitted", [](G& g) { g.MatchQuitted(); }, Both("Matches:Quitted match")},
      {"StartedBotGame", [](G& g) { g.StartedBotGame(); }, Both("Matches:Started bot Game")},
      {"LeaderBoardChecked nearby",
       [](G& g) { g.LeaderBoardChecked(true); },
       {D("UI:Nearby Leaderboard checked"), S("Nearby Leaderboard checked")}},
      {"LeaderBoardChecked",
       [](G& g) { g.LeaderBoardChecked(false); },
       {D("UI:Leaderboard checked"), S("Leaderboard checked")}},
      {"LeagueChecked",
       [](G& g) { g.LeagueChecked(LeagueTab::weekly); },
       {D("UI:League checked:League tab weekly"), SP("League checked", R"({"Tab":"weekly"})")}},
      {"Leveledup",
       [](G& g) { g.Leveledup(12, 3h + 30min); },
       {DV("Player:Levelup:Level 12", "3.5"),
        SP("Levelup", R"({"Level":12,"Time taken hours":3.5})")}},
      {"DailyRewardClaimed",
       [](G& g) { g.DailyRewardClaimed(3); },
       {D("Shop:Daily reward claimed:day 3"), SP("daily reward", R"({"day":3})")}},
      {"ShopAvatarClicked", [](G& g) { g.ShopAvatarClicked(9); }, {D("Shop:Avatar Clicked:Id 9")}},
      {"SpecialOfferDetailsOpened",
       [](G& g) { g.SpecialOfferDetailsOpened("12"); },
       {D("Shop:SpecialOffer:Popup Opened:12")}},
      {"StarterPackDetailsOpened",
       [](G& g) { g.StarterPackDetailsOpened("3"); },
       {D("Shop:StarterPack:Details Clicked:3")}},
      {"StarterPackPopupOpened",
       [](G& g) { g.StarterPackPopupOpened(); },
       {D("Shop:StarterPack:Main Popup Opened")}},
      {"AvatarPurchased",
       [](G& g) { g.AvatarPurchased(9); },
       {D("Shop:Avatar Purchased:Id 9"), SP("Avatar Purchased", R"({"avatarId":9})")}},
      {"SelfProfileChecked", [](G& g) { g.SelfProfileChecked(); }, Both("UI:Self profile checked")},
      {"ProfileChecked",
       [](G& g) { g.ProfileChecked("7781"); },
       {D("UI:Profile checked:Player ID 7781"),
        SP("UI:Profile checked", R"({"Player id":"7781"})")}},
      {"WeeklyTaskFinished",
       [](G& g) { g.WeeklyTaskFinished(4); },
       {DV("UI:Weekly task finished:ID 4", "36.0"),
        SP("UI:Weekly task finished", R"({"Time taken hours":36.0,"Task id":4})")}},
      {"WeeklyTaskRewardClaimed",
       [](G& g) { g.WeeklyTaskRewardClaimed(4); },
       {DV("UI:Weekly task reward claimed:ID 4", "36.0"),
        SP("UI:Weekly task finished", R"({"Time taken hours":36.0,"Task id":4})")}},
      {"HasUnreadNews", [](G& g) { g.HasUnreadNews(); }, Both("UI:News:Has unread news")},
      {"NewsRead", [](G& g) { g.NewsRead(); }, Both("UI:News:Read news")},
      {"ClickedOnSupportEmail", [](G& g) { g.ClickedOnSupportEmail(); },
       Both("UI:Support clicked")},
      {"LogSoundState on",
       [](G& g) { g.LogSoundState(true); },
       {D("Audio:Sound is enabled"), SP("Audio", R"({"sound state":"Sound is enabled"})")}},
      {"LogSoundState off",
       [](G& g) { g.LogSoundState(false); },
       {D("Audio:Sound is disabled"), SP("Audio", R"({"sound state":"Sound is disabled"})")}},
      {"LogMusicState on",
       [](G& g) { g.LogMusicState(true); },
       {D("Audio:Music is enabled"), SP("Audio", R"({"sound state":"Music is enabled"})")}},
      {"LogMusicState off",
       [](G& g) { g.LogMusicState(false); },
       {D("Audio:Music is disabled"), SP("Audio", R"({"sound state":"Music is disabled"})")}},
      {"EventHelpChecked", [](G& g) { g.EventHelpChecked(); }, Both("Event:Help checked")},
      {"EventOpened", [](G& g) { g.EventOpened(); }, Both("Event:Main event page opened")},
      {"EventHistoryChecked", [](G& g) { g.EventHistoryChecked(); },
       Both("Event:Event history checked")},
      {"EventLeaderboardChecked", [](G& g) { g.EventLeaderboardChecked(); },
       Both("Event:Event leaderboard checked")},
      {"AvatarChanged", [](G& g) { g.AvatarChanged(); }, Both("UI:Avatar changed")},
      {"AvatarInventoryChecked", [](G& g) { g.AvatarInventoryChecked(); },
       Both("UI:Avatar inventory checked")},
      {"AvatarShopChecked", [](G& g) { g.AvatarShopChecked(); }, Both("UI:Avatar shop checked")},
      {"GoogleLoginInitiated", [](G& g) { g.GoogleLoginInitiated(); },
       Both("Login:Start google login")},
      {"GoogleLoginSucceeded", [](G& g) { g.GoogleLoginSucceeded(); },
       Both("Login:Google login successful")},
      {"GoogleLoginFailed", [](G& g) { g.GoogleLoginFailed(); }, Both("Login:Google login failed")},
      {"UserWasShownGemCostForSpecialDraw",
       [](G& g) { g.UserWasShownGemCostForSpecialDraw(15, TableType::Beginner); },
       {D("Gameplay:SpecialDrawClicked:15:Beginner"),
        Resource("Sink", "Gem", "15.0", "SpecialDraw", "Special draw")}},
      {"UserAttemptedToPurchaseSpecialDraw",
       [](G& g) { g.UserAttemptedToPurchaseSpecialDraw(15, TableType::Royal); },
       {D("Gameplay:SpecialDrawPurchased:15:Royal")}},
      {"GemReminderOpened",
       [](G& g) { g.GemReminderOpened(); },
       {D("UI:GemReminder:GemBuyReminderOpened")}},
      {"ClickedOnGoToShopViaReminder",
       [](G& g) { g.ClickedOnGoToShopViaReminder(); },
       {D("UI:GemReminder:GemBuyReminderOpened:GemBuyReminderClicked")}},
      {"GiftSent with a coupon",
       [](G& g) { g.GiftSent(Currency::Gem, GiftType::Tomato, 0); },
       {D("Gameplay:GiftSent:Tomato:WithCoupon"), Resource("Sink", "Gem", "0.0", "Gift", "Gift")}},
      {"GiftSent for coins",
       [](G& g) { g.GiftSent(Currency::Coin, GiftType::Flower, 50); },
       {D("Gameplay:GiftSent:Flower:WithoutCoupon"),
        Resource("Sink", "Coin", "50.0", "Gift", "Gift")}},
      {"AdRewarded",
       [](G& g) { g.AdRewarded(AssetType::Coin, 100); },
       {D("Shop:AdWatched:Coin"),
        R"({"service":"revenue","call":"adRevenue","micros":600,"currency":"USD"})",
        R"({"service":"attribution","call":"revenue","name":"Ad","amount":60.0})",
        Resource("Source", "Coin", "100.0", "Ad", "Ad Watched")}},
      {"EmotePurchased", [](G& g) { g.EmotePurchased(42); }, {D("Shop:Sticker Purchased:Id 42")}},
      {"EmojiPurchased", [](G& g) { g.EmojiPurchased(5); }, {D("Shop:Emoji Purchased: 5")}},
      {"LimitedOfferPurchased",
       [](G& g) {
         // The facade accepts the test's own type here, so it depends on the Title and Id members
         // and not on one particular offer class.
         g.LimitedOfferPurchased(Offer{"Pack", 3});
       },
       {D("Shop:Emoji Purchased: Pack 3")}},
      {"Source",
       [](G& g) { g.Source(AssetType::GiftGem, 3, G::SourceType::WeeklyQuest, "quest 12"); },
       {Resource("Source", "GiftGem", "3.0", "WeeklyQuest", "quest 12")}},
      {"Sink",
       [](G& g) { g.Sink(AssetType::Coin, 200, G::SinkType::MatchStart, "Pro"); },
       {Resource("Sink", "Coin", "200.0", "MatchStart", "Pro")}},
      {"BugEvent",
       [](G& g) { g.BugEvent(4, "Request timed out"); },
       {R"({"service":"game","call":"error","severity":4,"message":"Request timed out"})",
        SP("Error", R"({"Message":"Request timed out"})")}},
      {"SetArtAbTestGroup 0",
       [](G& g) { g.SetArtAbTestGroup(0); },
       {R"({"service":"game","call":"dimension","slot":2,"value":"Group A"})"}},
      {"SetArtAbTestGroup 2",
       [](G& g) { g.SetArtAbTestGroup(2); },
       {R"({"service":"game","call":"dimension","slot":2,"value":"Group B"})"}},
      {"SetUserId",
       [](G&) { GameAnalyticsManager::SetUserId(123456789012); },
       {R"({"service":"game","call":"userId","id":"123456789012"})",
        R"({"service":"attribution","call":"userId","id":"123456789012"})"}},
  };
  // 36 hours into the Persian week: Saturday 2025-03-22 00:00 plus a day and a half.
  run.SetDeviceNow(
      *platform::DateTime::FromCivil({2025, 3, 23, 12, 0, 0}, platform::DateTimeKind::Local));
  for (const EventCase& c : cases) {
    SCOPED_TRACE(c.label);
    // All rows share one facade and sink, so the lines of the previous row must go before the next
    // call is made.
    sink.Clear();
    c.call(run.facade());
    EXPECT_EQ(sink.Lines(), c.expected);
  }
}

// The week's hours are 0.0 at Saturday 00:00 and 1.0 one hour later. For the third call the device
// shows Friday 22:00 and the server is two hours ahead, which is Saturday 00:00 again and gives
// 0.0. Counting from the device's own time would give 166.0, six days and 22 hours into the old
// week.
TEST_F(ReadyFacade, WeeklyHoursCountFromSaturdayMidnightOfServerTime) {
  auto saturday =
      *platform::DateTime::FromCivil({2025, 3, 22, 0, 0, 0}, platform::DateTimeKind::Local);
  run.SetDeviceNow(saturday);
  run.facade().WeeklyTaskFinished(1);
  run.SetDeviceNow(platform::DateTime(saturday.Ticks() + platform::kTicksPerHour,
                                      platform::DateTimeKind::Local));
  run.facade().WeeklyTaskFinished(1);
  // Server time runs two hours ahead of the device: Friday 22:00 on the device is Saturday.
  run.time().SetLocalTimeDifference(2 * platform::kTicksPerHour);
  run.SetDeviceNow(platform::DateTime(saturday.Ticks() - 2 * platform::kTicksPerHour,
                                      platform::DateTimeKind::Local));
  run.facade().WeeklyTaskRewardClaimed(1);
  auto designs = sink.Calls("game", "design");
  // Guards the three index reads below, which rely on one design event per call in call order.
  ASSERT_EQ(designs.size(), 3u);
  EXPECT_EQ(designs[0]["value"], 0.0);
  EXPECT_EQ(designs[1]["value"], 1.0);
  EXPECT_EQ(designs[2]["value"], 0.0);
}

// The design event still goes out for a gift paid in gift coins, but the resource line that gem
// and coin gifts have is left out and a log entry is written in its place. The price of 1 makes it
// WithoutCoupon.
TEST_F(ReadyFacade, AGiftInAnotherCurrencyIsReportedWithoutAResourceSink) {
  eng::LogCapture logs;
  run.facade().GiftSent(Currency::GiftCoin, GiftType::Soda, 1);
  EXPECT_EQ(sink.Lines(), Lines{D("Gameplay:GiftSent:Soda:WithoutCoupon")});
  EXPECT_TRUE(logs.Contains(kGiftWithoutSink));
}

// A scene that has just started: the facade not yet initialised, the suite not yet answered.
struct FreshFacade : ::testing::Test {
  eng::MemoryKeyValueStore store;
  RecordingAnalyticsSink sink;
  // Building the run steps a frame, so the suite's question about its dependencies is already
  // recorded when the test body begins.
  AnalyticsRun run{store, sink};
};

// Follows one facade through its stages: nothing ready, the suite refused, the game-analytics
// service asked to start, its start completed, and a repeated Initialize. The sink is cleared
// between stages, so each list holds what that stage alone produced.
TEST_F(FreshFacade, EachServiceDropsEventsUntilItIsReady) {
  GameAnalyticsManager& g = run.facade();
  EXPECT_EQ(sink.Lines(), Lines{R"({"service":"suite","call":"checkDependencies"})"});
  sink.Clear();
  // These calls are dropped, not queued: none of them turns up in the lists below once the
  // game-analytics service accepts events.
  g.MatchStarted(TableType::Beginner);
  g.Source(AssetType::Coin, 5, GameAnalyticsManager::SourceType::DailyReward, "day 1");
  g.BugEvent(3, "early");
  EXPECT_TRUE(sink.Lines().empty());

  eng::LogCapture logs;
  // The suite stays off for the rest of this test, which is why no suite line follows even after
  // the other service is running.
  ASSERT_TRUE(sink.AnswerDependencies(DependencyStatus::Missing));
  run.Frame();
  EXPECT_FALSE(run.suite().IsInitialized());
  EXPECT_EQ(logs.Count(std::string(kDependenciesUnresolved) + "Missing"), 1);

  // Set before Initialize, this value comes back in dimension slot 1 when the start completes. The
  // next test leaves the platform alone and gets Bazaar there.
  g.platform = PublishPlatform::Myket;
  g.Initialize();
  EXPECT_EQ(sink.Lines(),
            (Lines{R"({"service":"game","call":"initialize"})",
                   R"({"service":"attribution","call":"initialize","keyGiven":true})"}));
  sink.Clear();
  // Asked to initialise is enough for the game-analytics service; the suite stays off.
  g.MatchStarted(TableType::Beginner);
  // With both services on this call gives an error line and a suite event; here only the error
  // line remains.
  g.BugEvent(3, "no suite");
  EXPECT_EQ(sink.Lines(),
            (Lines{D("Matches:Beginner match started"),
                   R"({"service":"game","call":"error","severity":3,"message":"no suite"})"}));
  sink.Clear();

  ASSERT_TRUE(sink.CompleteGameAnalyticsInitialization());
  EXPECT_TRUE(sink.Lines().empty());  // handled on the next frame
  // The completion is handled here: the platform dimension is set first, then the facade sends
  // LoadingStarted without being asked by the test.
  run.Frame();
  EXPECT_EQ(sink.Lines(),
            (Lines{R"({"service":"game","call":"dimension","slot":1,"value":"Myket"})",
                   D("Startup:LoadingStarted")}));
  sink.Clear();
  // A second Initialize has no effect: it neither asks the services to start again nor repeats
  // LoadingStarted, even after another frame.
  g.Initialize();
  run.Frame();
  EXPECT_TRUE(sink.Lines().empty());
}

// The suite is ready before the game-analytics start completes, so the automatic LoadingStarted
// goes to both. In the test above the suite had been refused and the game-analytics line stood
// alone.
TEST_F(FreshFacade, LoadingStartedReachesTheSuiteOnceBothAreReady) {
  ASSERT_TRUE(sink.AnswerDependencies(DependencyStatus::Available));
  run.Frame();
  run.facade().Initialize();
  // Drops the set-up lines of both services, so the list below shows only what the completed start
  // causes.
  sink.Clear();
  ASSERT_TRUE(sink.CompleteGameAnalyticsInitialization());
  run.Frame();
  EXPECT_EQ(sink.Lines(),
            (Lines{R"({"service":"game","call":"dimension","slot":1,"value":"Bazaar"})",
                   D("Startup:LoadingStarted"), S("Startup:LoadingStarted")}));
}

// The third argument replaces the default attribution id of the run. Initialize then makes no
// attribution call and logs the reason, whereas runs with the default id record an initialize line
// for that service.
TEST(FacadeSettingsTest, WithoutAnAttributionIdThatServiceIsNotStarted) {
  eng::MemoryKeyValueStore store;
  RecordingAnalyticsSink sink;
  AnalyticsRun run(store, sink, "");
  eng::LogCapture logs;
  run.facade().Initialize();
  EXPECT_TRUE(sink.Calls("attribution", "initialize").empty());
  EXPECT_TRUE(logs.Contains(kNoAttributionAppId));
}

// No run is built here, so there is no facade to find. The static call has to cope with that on
// its own.
TEST(FacadeSettingsTest, SetUserIdWithoutAFacadeDoesNothing) {
  // Also proves that no instance is left over from an earlier test in the same process.
  EXPECT_EQ(GameAnalyticsManager::InstanceOrNull(), nullptr);
  GameAnalyticsManager::SetUserId(5);  // no crash, no reload
}

}  // namespace
}  // namespace brimble
