#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/model/currency.h"
#include "foundation/model/game_enums.h"
#include "foundation/model/records.h"
#include "foundation/services/analytics/game_analytics_one_time_events.h"
#include "foundation/startup/singleton.h"
#include "platform/analytics/analytics_sink.h"

namespace brimble {

// The one way features report product events. Each operation sends its design event to the
// game-analytics service (once its initialisation was requested) and, where it has one, its
// suite event (while MobileServicesManager is initialised); a service that is not ready drops
// the event. Event names are colon-separated category paths ("Matches:Quitted match").
class GameAnalyticsManager : public Singleton<GameAnalyticsManager> {
 public:
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

  // Item types of resource sinks and sources.
  enum class SinkType : int32_t {
    MatchStart = 0,
    NameChange = 1,
    BuyAvatar = 2,
    EventContinue = 3,
    SpecialDraw = 4,
    Gift = 5,
  };
  enum class SourceType : int32_t {
    ConfirmEmail = 0,
    DailyReward = 1,
    WeeklyQuest = 2,
    MatchWin = 3,
    Levelup = 4,
    Purchase = 5,
    Ad = 6,
  };

  // Error event severities, as the game-analytics service numbers them.
  enum Severity : int { Debug = 1, Info = 2, Warning = 3, Error = 4, Critical = 5 };

  // `attributionAppId` is the attribution service's setting; empty leaves that service off.
  // Local state and server time are the app's (AppServices).
  GameAnalyticsManager(::platform::analytics::AnalyticsSink& sink, std::string attributionAppId);

  // The store the build is published for; the scene may set another.
  PublishPlatform platform = PublishPlatform::Bazaar;
  GameAnalyticsOneTimeEvents events;

  // Set-up and identity.
  void Initialize();  // once; later calls do nothing
  static void SetUserId(int64_t id);
  void SetArtAbTestGroup(int group);
  void SkipSecondGameFinished();
  void Source(AssetType currency, int amount, SourceType type, std::string_view reason);
  void Sink(AssetType currency, int amount, SinkType type, std::string_view reason);
  void BugEvent(int severity, std::string_view message);

  // Start-up, e-mail and new users.
  void LoadingStarted();
  void LoadingEnded();
  void EmailCodeRequested();
  void EmailCodeEnteredSuccessfully();
  void EmailCodeEnteredWrongly();
  void SuccessfullyRegistered();
  void TutorialCompleted();
  void TutorialSkipped();
  void FirstGameStarted();
  void SecondGameStarted();
  void FirstGameFinished();
  void SecondGameFinished();

  // Matches.
  void ShopChecked();
  void StickerPlayed(int id);
  void MatchStarted(TableType table);
  void MatchResulted(const TableInfo& table, int placeNumber);
  void GameQuitted();
  void MatchQuitted();
  void StartedBotGame();

  // Menus, profile and progress.
  void LeaderBoardChecked(bool nearby);
  void LeagueChecked(LeagueTab tab);
  void Leveledup(int level, Ticks timeTaken);
  void DailyRewardClaimed(int day);
  void ShopAvatarClicked(int id);
  void AvatarPurchased(int id);
  void SelfProfileChecked();
  void ProfileChecked(std::string_view playerId);
  void WeeklyTaskFinished(int id);
  void WeeklyTaskRewardClaimed(int id);
  void HasUnreadNews();
  void NewsRead();
  void ClickedOnSupportEmail();
  void LogSoundState(bool enabled);
  void LogMusicState(bool enabled);
  void EventHelpChecked();
  void EventOpened();
  void EventHistoryChecked();
  void EventLeaderboardChecked();
  void AvatarChanged();
  void AvatarInventoryChecked();
  void AvatarShopChecked();
  void GoogleLoginInitiated();
  void GoogleLoginSucceeded();
  void GoogleLoginFailed();

  // Spending and earning.
  void UserWasShownGemCostForSpecialDraw(int cost, TableType table);
  void UserAttemptedToPurchaseSpecialDraw(int cost, TableType table);
  void GemReminderOpened();
  void ClickedOnGoToShopViaReminder();
  void GiftSent(Currency currency, GiftType gift, int cost);  // Gem or Coin only
  void AdRewarded(AssetType type, int amount);
  void EmotePurchased(int id);
  void EmojiPurchased(int amount);
  // Any offer record with a `Title` and an `Id`.
  template <class Offer>
  void LimitedOfferPurchased(const Offer& offer) {
    LimitedOfferPurchased(std::string_view(offer.Title), static_cast<int64_t>(offer.Id));
  }
  void LimitedOfferPurchased(std::string_view title, int64_t id);
  // The offer and pack popups; `text` names what was opened.
  void SpecialOfferDetailsOpened(std::string_view text);
  void StarterPackDetailsOpened(std::string_view text);
  void StarterPackPopupOpened();

 private:
  // Hours since the current Persian week began, by server time.
  double HoursIntoPersianWeek() const;
  void Design(const std::string& name, std::optional<double> value = std::nullopt);
  void Suite(std::string_view name, const std::vector<::platform::analytics::Parameter>& params);
  void Suite(std::string_view name) { Suite(name, {}); }
  void DesignAndSuite(const std::string& name);
  bool SuiteReady() const;
  void OnGameAnalyticsInitialized();
  void OneTime(bool& flag, bool condition, const std::string& name);
  void StoreEvents();

  ::platform::analytics::AnalyticsSink& sink_;
  std::string attributionAppId_;
  bool initializationRequested_ = false;
  bool gameAnalyticsReady_ = false;
};

}  // namespace brimble
