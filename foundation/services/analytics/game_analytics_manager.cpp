/*
 * Turns calls from game features into analytics events and passes them to one sink. Most
 * operations build a design event, with details folded into its name, and many add a suite event
 * that carries them as parameters. The two have separate gates: design, resource and error events
 * need Initialize to have been called, while suite events need the mobile services to be ready at
 * that moment. Nothing is queued, so Initialize has to run before the events that matter. New-user
 * milestones also pass through stored flags, which keep each from being reported again on a later
 * run.
 */
#include "foundation/services/analytics/game_analytics_manager.h"

#include <utility>

#include "engine/core/bind_alive.h"
#include "engine/core/log.h"
#include "foundation/services/analytics/analytics_log_lines.h"
#include "foundation/services/analytics/analytics_names.h"
#include "foundation/services/analytics/mobile_services_manager.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/persian_date.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/state/prefs_records.h"

namespace brimble {
namespace {

using ::platform::analytics::Parameter;
using ::platform::analytics::ResourceFlow;

// The text becomes the item type of a resource event, so renaming a case's text starts a new item
// type in the reports. A value outside the enumeration is sent as its number.
std::string SourceTypeName(GameAnalyticsManager::SourceType type) {
  using T = GameAnalyticsManager::SourceType;
  switch (type) {
    case T::ConfirmEmail:
      return "ConfirmEmail";
    case T::DailyReward:
      return "DailyReward";
    case T::WeeklyQuest:
      return "WeeklyQuest";
    case T::MatchWin:
      return "MatchWin";
    case T::Levelup:
      return "Levelup";
    case T::Purchase:
      return "Purchase";
    case T::Ad:
      return "Ad";
  }
  return std::to_string(static_cast<int32_t>(type));
}

// Does for spending what SourceTypeName does for earning; an unlisted value such as 9 is sent as
// "9".
std::string SinkTypeName(GameAnalyticsManager::SinkType type) {
  using T = GameAnalyticsManager::SinkType;
  switch (type) {
    case T::MatchStart:
      return "MatchStart";
    case T::NameChange:
      return "NameChange";
    case T::BuyAvatar:
      return "BuyAvatar";
    case T::EventContinue:
      return "EventContinue";
    case T::SpecialDraw:
      return "SpecialDraw";
    case T::Gift:
      return "Gift";
  }
  return std::to_string(static_cast<int32_t>(type));
}

Parameter Text(std::string name, std::string value) {
  return {std::move(name), std::move(value)};
}
// The signature widens an int id to int64_t before the Parameter is built, as Decimal fixes its
// value to double, so call sites need no casts.
Parameter Number(std::string name, int64_t value) {
  return {std::move(name), value};
}
Parameter Decimal(std::string name, double value) {
  return {std::move(name), value};
}

// Fixed figures reported for every rewarded ad, whatever the size of the reward; each goes to a
// different revenue call in AdRewarded.
constexpr int64_t kAdRevenueMicros = 600;
constexpr double kAdAttributionRevenue = 60.0;

}  // namespace

// Starts no service; that waits for Initialize. The sink is kept by reference and must outlive
// this manager.
GameAnalyticsManager::GameAnalyticsManager(::platform::analytics::AnalyticsSink& sink,
                                           std::string attributionAppId)
    : sink_(sink), attributionAppId_(std::move(attributionAppId)) {}

// Set-up and identity.

void GameAnalyticsManager::Initialize() {
  if (initializationRequested_) return;
  // Stored flags have to be loaded before SkipSecondGameFinished examines them and before any
  // one-time event is let through. With nothing stored, a default record is used.
  events = Prefs().GetGameAnalyticsOneTimeEvents<GameAnalyticsOneTimeEvents>().value_or(
      GameAnalyticsOneTimeEvents{});
  SkipSecondGameFinished();

  // The service may answer on its own thread; the answer is handled on the main thread, and
  // not at all once this manager is gone.
  std::shared_ptr<eng::MainThreadQueue> queue = engine().mainThreadShared();
  auto initialized = eng::BindAlive(this, &GameAnalyticsManager::OnGameAnalyticsInitialized);
  // Opens the gate for design, resource and error events at the request, not at the service's
  // answer. It also has to be up before the posted handler runs, because LoadingStarted sends a
  // design event.
  initializationRequested_ = true;
  // The callback holds a share of the queue, so the queue still exists if the service answers
  // late.
  sink_.InitializeGameAnalytics([queue, initialized] { queue->Post(initialized); });
  if (attributionAppId_.empty()) {
    eng::Log::Warning(kNoAttributionAppId);
  } else {
    sink_.InitializeAttribution(attributionAppId_);
  }
}

void GameAnalyticsManager::OnGameAnalyticsInitialized() {
  // A repeated answer stops here, so the platform dimension and the loading event are sent once.
  // The dimension is set first so that it is in place when the loading event goes out.
  if (gameAnalyticsReady_) return;
  gameAnalyticsReady_ = true;
  sink_.SetCustomDimension(1, EnumName(platform));
  LoadingStarted();
}

// Static, so callers need no instance; without one the call does nothing. Both identities get the
// same decimal text, so the reports of the two services can be matched.
void GameAnalyticsManager::SetUserId(int64_t id) {
  GameAnalyticsManager* m = InstanceOrNull();
  if (!m) return;
  std::string text = std::to_string(id);
  m->sink_.SetCustomUserId(text);
  m->sink_.SetAttributionUserId(text);
}

void GameAnalyticsManager::SetArtAbTestGroup(int group) {
  // Dimension 1 holds the publishing platform, so the test group takes 2. Every group other than 0
  // is reported as "Group B".
  sink_.SetCustomDimension(2, group == 0 ? "Group A" : "Group B");
}

void GameAnalyticsManager::SkipSecondGameFinished() {
  // Acts when the second game was started but its end never recorded, as after a run that stopped
  // mid-game. Marking the end as done without an event keeps a later game's end from being
  // reported as the second's: started true and finished false become true and true, and
  // SecondGameFinished then returns at the flag.
  if (!events.OnSecondGameStartedIsTriggered || events.OnSecondGameFinishedIsTriggered) return;
  events.OnSecondGameFinishedIsTriggered = true;
  StoreEvents();
}

void GameAnalyticsManager::Source(AssetType currency, int amount, SourceType type,
                                  std::string_view reason) {
  // Resource events have no suite counterpart, so before Initialize the call leaves no trace at
  // all.
  if (!initializationRequested_) return;
  sink_.ResourceEvent(ResourceFlow::Source, EnumName(currency), amount, SourceTypeName(type),
                      reason);
}

void GameAnalyticsManager::Sink(AssetType currency, int amount, SinkType type,
                                std::string_view reason) {
  if (!initializationRequested_) return;
  sink_.ResourceEvent(ResourceFlow::Sink, EnumName(currency), amount, SinkTypeName(type), reason);
}

void GameAnalyticsManager::BugEvent(int severity, std::string_view message) {
  // The two reports are independent: either can go out while the other is dropped. The severity
  // reaches only the error event; the suite receives just the message.
  if (initializationRequested_) sink_.ErrorEvent(severity, message);
  Suite("Error", {Text("Message", std::string(message))});
}

// Sending.

void GameAnalyticsManager::Design(const std::string& name, std::optional<double> value) {
  if (initializationRequested_) sink_.DesignEvent(name, value);
}

bool GameAnalyticsManager::SuiteReady() const {
  // Asked anew for every event, so suite events begin to flow as soon as the services are up. A
  // missing services manager counts as not ready.
  const MobileServicesManager* suite = MobileServicesManager::InstanceOrNull();
  return suite && suite->IsInitialized();
}

void GameAnalyticsManager::Suite(std::string_view name, const std::vector<Parameter>& params) {
  if (SuiteReady()) sink_.LogEvent(name, params);
}

// For events whose name says everything; those with details call Design and Suite separately.
void GameAnalyticsManager::DesignAndSuite(const std::string& name) {
  Design(name);
  Suite(name);
}

void GameAnalyticsManager::OneTime(bool& flag, bool condition, const std::string& name) {
  // A call before Initialize returns without raising the flag, so the milestone can still be
  // reported later. After that the flag goes up even when the suite is not ready, so the suite's
  // copy is not retried.
  if (!initializationRequested_ || flag || !condition) return;
  DesignAndSuite(name);
  flag = true;
  // `flag` has to be a member of `events`, since that record is what gets saved; a flag kept
  // elsewhere would be lost at exit.
  StoreEvents();
}

void GameAnalyticsManager::StoreEvents() {
  Prefs().SaveGameAnalyticsOneTimeEvents(events);
}

double GameAnalyticsManager::HoursIntoPersianWeek() const {
  int64_t left = PersianDate::RemainingTimeTillNextPersianWeek(ServerClock().GetServerTime());
  // A week has 168 hours, so 48 hours left means 120 have passed. Both tick counts become doubles
  // before the division, which keeps part hours: 1.5 hours left gives 166.5.
  return 168.0 - static_cast<double>(left) / static_cast<double>(::platform::kTicksPerHour);
}

// Start-up, e-mail and new users.

void GameAnalyticsManager::LoadingStarted() {
  DesignAndSuite("Startup:LoadingStarted");
}
void GameAnalyticsManager::LoadingEnded() {
  DesignAndSuite("Startup:LoadingEnded");
}
void GameAnalyticsManager::EmailCodeRequested() {
  DesignAndSuite("Email:Code requested");
}
void GameAnalyticsManager::EmailCodeEnteredSuccessfully() {
  DesignAndSuite("Email:Successful code");
}
void GameAnalyticsManager::EmailCodeEnteredWrongly() {
  DesignAndSuite("Email:Wrong code");
}
void GameAnalyticsManager::SuccessfullyRegistered() {
  DesignAndSuite("New User:SuccessfullyRegistered");
}
void GameAnalyticsManager::TutorialCompleted() {
  DesignAndSuite("New User:TutorialCompleted");
}
void GameAnalyticsManager::TutorialSkipped() {
  DesignAndSuite("New User:TutorialSkipped");
}

void GameAnalyticsManager::FirstGameStarted() {
  OneTime(events.OnFirstGameStartedIsTriggered, true, "New User:FirstGameStarted");
}
// Needs the first start to be on record. FirstGameStarted raises that flag itself, so calling both
// in that order for one game would report it as the second game too.
void GameAnalyticsManager::SecondGameStarted() {
  OneTime(events.OnSecondGameStartedIsTriggered, events.OnFirstGameStartedIsTriggered,
          "New User:SecondGameStarted");
}
void GameAnalyticsManager::FirstGameFinished() {
  // Counts only between the first and second starts; once a second game has begun, a finish can no
  // longer be taken for the first one.
  OneTime(events.OnFirstGameFinishedIsTriggered,
          events.OnFirstGameStartedIsTriggered && !events.OnSecondGameStartedIsTriggered,
          "New User:FirstGameFinished");
}
void GameAnalyticsManager::SecondGameFinished() {
  // Reported only if SkipSecondGameFinished has not closed this milestone, which Initialize makes
  // it do when an earlier run left the second game open.
  OneTime(events.OnSecondGameFinishedIsTriggered,
          events.OnFirstGameStartedIsTriggered && events.OnSecondGameStartedIsTriggered,
          "New User:SecondGameFinished");
}

// Matches.

void GameAnalyticsManager::ShopChecked() {
  DesignAndSuite("UI:ShopChecked");
}

// The design event has no parameters, so the id goes into its name: id 7 gives "Matches:Sticker
// Played: Id 7". The suite keeps one event name and carries 7 as a parameter.
void GameAnalyticsManager::StickerPlayed(int id) {
  Design("Matches:Sticker Played: Id " + std::to_string(id));
  Suite("Matches:Sticker Played", {Number("id", id)});
}

void GameAnalyticsManager::MatchStarted(TableType table) {
  Design("Matches:" + EnumName(table) + " match started");
  Suite("Start match", {Text("Table Type", EnumName(table))});
}

void GameAnalyticsManager::MatchResulted(const TableInfo& table, int placeNumber) {
  // Second place at a Pro table is sent as "Matches:Match Ended:Pro:Rank 2".
  Design("Matches:Match Ended:" + EnumName(table.Type) + ":Rank " + std::to_string(placeNumber));
  Suite("Match result", {Text("Table type", EnumName(table.Type)), Number("Rank", placeNumber)});
}

void GameAnalyticsManager::GameQuitted() {
  DesignAndSuite("Matches:Quitted game");
}
void GameAnalyticsManager::MatchQuitted() {
  DesignAndSuite("Matches:Quitted match");
}
void GameAnalyticsManager::StartedBotGame() {
  DesignAndSuite("Matches:Started bot Game");
}

// Menus, profile and progress.

void GameAnalyticsManager::LeaderBoardChecked(bool nearby) {
  Design(nearby ? "UI:Nearby Leaderboard checked" : "UI:Leaderboard checked");
  Suite(nearby ? "Nearby Leaderboard checked" : "Leaderboard checked");
}

void GameAnalyticsManager::LeagueChecked(LeagueTab tab) {
  Design("UI:League checked:League tab " + EnumName(tab));
  Suite("League checked", {Text("Tab", EnumName(tab))});
}

void GameAnalyticsManager::Leveledup(int level, Ticks timeTaken) {
  // A tick is a ten-millionth of a second, and the conversion to a floating-point hour keeps
  // fractions: 54,000,000,000 ticks are 5,400 seconds, or 1.5 hours.
  double hours = std::chrono::duration<double, std::ratio<3600>>(timeTaken).count();
  Design("Player:Levelup:Level " + std::to_string(level), hours);
  Suite("Levelup", {Number("Level", level), Decimal("Time taken hours", hours)});
}

void GameAnalyticsManager::DailyRewardClaimed(int day) {
  Design("Shop:Daily reward claimed:day " + std::to_string(day));
  Suite("daily reward", {Number("day", day)});
}

// A click goes to the design service only, while the purchase is reported to both.
void GameAnalyticsManager::ShopAvatarClicked(int id) {
  Design("Shop:Avatar Clicked:Id " + std::to_string(id));
}

void GameAnalyticsManager::AvatarPurchased(int id) {
  Design("Shop:Avatar Purchased:Id " + std::to_string(id));
  Suite("Avatar Purchased", {Number("avatarId", id)});
}

void GameAnalyticsManager::SelfProfileChecked() {
  DesignAndSuite("UI:Self profile checked");
}

void GameAnalyticsManager::ProfileChecked(std::string_view playerId) {
  Design("UI:Profile checked:Player ID " + std::string(playerId));
  Suite("UI:Profile checked", {Text("Player id", std::string(playerId))});
}

void GameAnalyticsManager::WeeklyTaskFinished(int id) {
  // Read once so that both events describe the same moment; a second clock read could give them
  // different hours.
  double hours = HoursIntoPersianWeek();
  Design("UI:Weekly task finished:ID " + std::to_string(id), hours);
  // The suite carries the hours in single precision.
  Suite("UI:Weekly task finished",
        {Decimal("Time taken hours", static_cast<float>(hours)), Number("Task id", id)});
}

void GameAnalyticsManager::WeeklyTaskRewardClaimed(int id) {
  double hours = HoursIntoPersianWeek();
  Design("UI:Weekly task reward claimed:ID " + std::to_string(id), hours);
  Suite("UI:Weekly task finished",
        {Decimal("Time taken hours", static_cast<float>(hours)), Number("Task id", id)});
}

void GameAnalyticsManager::HasUnreadNews() {
  DesignAndSuite("UI:News:Has unread news");
}
void GameAnalyticsManager::NewsRead() {
  DesignAndSuite("UI:News:Read news");
}
void GameAnalyticsManager::ClickedOnSupportEmail() {
  DesignAndSuite("UI:Support clicked");
}

void GameAnalyticsManager::LogSoundState(bool enabled) {
  // One text serves as the last part of the design name and as the suite parameter, so the two
  // cannot drift apart.
  std::string state = enabled ? "Sound is enabled" : "Sound is disabled";
  Design("Audio:" + state);
  Suite("Audio", {Text("sound state", state)});
}

void GameAnalyticsManager::LogMusicState(bool enabled) {
  std::string state = enabled ? "Music is enabled" : "Music is disabled";
  Design("Audio:" + state);
  Suite("Audio", {Text("sound state", state)});
}

void GameAnalyticsManager::EventHelpChecked() {
  DesignAndSuite("Event:Help checked");
}
void GameAnalyticsManager::EventOpened() {
  DesignAndSuite("Event:Main event page opened");
}
void GameAnalyticsManager::EventHistoryChecked() {
  DesignAndSuite("Event:Event history checked");
}
void GameAnalyticsManager::EventLeaderboardChecked() {
  DesignAndSuite("Event:Event leaderboard checked");
}
void GameAnalyticsManager::AvatarChanged() {
  DesignAndSuite("UI:Avatar changed");
}
void GameAnalyticsManager::AvatarInventoryChecked() {
  DesignAndSuite("UI:Avatar inventory checked");
}
void GameAnalyticsManager::AvatarShopChecked() {
  DesignAndSuite("UI:Avatar shop checked");
}
void GameAnalyticsManager::GoogleLoginInitiated() {
  DesignAndSuite("Login:Start google login");
}
void GameAnalyticsManager::GoogleLoginSucceeded() {
  DesignAndSuite("Login:Google login successful");
}
void GameAnalyticsManager::GoogleLoginFailed() {
  DesignAndSuite("Login:Google login failed");
}

// Spending and earning.

void GameAnalyticsManager::UserWasShownGemCostForSpecialDraw(int cost, TableType table) {
  Design("Gameplay:SpecialDrawClicked:" + std::to_string(cost) + ":" + EnumName(table));
  Sink(AssetType::Gem, cost, SinkType::SpecialDraw, "Special draw");
}

void GameAnalyticsManager::UserAttemptedToPurchaseSpecialDraw(int cost, TableType table) {
  Design("Gameplay:SpecialDrawPurchased:" + std::to_string(cost) + ":" + EnumName(table));
}

void GameAnalyticsManager::GemReminderOpened() {
  Design("UI:GemReminder:GemBuyReminderOpened");
}

// Extends the path used by GemReminderOpened, which places clicks beneath openings in the event
// tree.
void GameAnalyticsManager::ClickedOnGoToShopViaReminder() {
  Design("UI:GemReminder:GemBuyReminderOpened:GemBuyReminderClicked");
}

void GameAnalyticsManager::GiftSent(Currency currency, GiftType gift, int cost) {
  // A cost of 0 is what marks a gift as paid by coupon; for gems and coins it still produces a
  // resource event, with amount 0.
  Design("Gameplay:GiftSent:" + EnumName(gift) + ":" +
         (cost == 0 ? "WithCoupon" : "WithoutCoupon"));
  if (currency == Currency::Gem) {
    Sink(AssetType::Gem, cost, SinkType::Gift, "Gift");
  } else if (currency == Currency::Coin) {
    Sink(AssetType::Coin, cost, SinkType::Gift, "Gift");
  } else {
    // The design event has already been sent by now; only the resource event is left out for other
    // currencies.
    eng::Log::Warning("A gift paid in " + std::string(CurrencyName(currency)) +
                      std::string(kGiftWithoutSink));
  }
}

void GameAnalyticsManager::AdRewarded(AssetType type, int amount) {
  Design("Shop:AdWatched:" + EnumName(type));
  sink_.ReportAdRevenue(kAdRevenueMicros, "USD");
  sink_.AttributionRevenueEvent("Ad", kAdAttributionRevenue);
  // The player's reward is recorded as earned currency, apart from the revenue figures above,
  // which do not depend on `amount`.
  Source(type, amount, SourceType::Ad, "Ad Watched");
}

void GameAnalyticsManager::EmotePurchased(int id) {
  Design("Shop:Sticker Purchased:Id " + std::to_string(id));
}

void GameAnalyticsManager::EmojiPurchased(int amount) {
  Design("Shop:Emoji Purchased: " + std::to_string(amount));
}

void GameAnalyticsManager::LimitedOfferPurchased(std::string_view title, int64_t id) {
  Design("Shop:Emoji Purchased: " + std::string(title) + " " + std::to_string(id));
}

// `text` becomes the end of a colon-separated path, so a colon inside it would read as one more
// category level.
void GameAnalyticsManager::SpecialOfferDetailsOpened(std::string_view text) {
  Design("Shop:SpecialOffer:Popup Opened:" + std::string(text));
}
void GameAnalyticsManager::StarterPackDetailsOpened(std::string_view text) {
  Design("Shop:StarterPack:Details Clicked:" + std::string(text));
}
void GameAnalyticsManager::StarterPackPopupOpened() {
  Design("Shop:StarterPack:Main Popup Opened");
}

}  // namespace brimble
