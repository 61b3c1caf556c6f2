/*
 * Carries one account reply from the server into the menu. RequestGameData passes it to
 * GetGameData, which turns away any code but Ok and hands the model to UpdateGameData; that
 * replaces GameData, stores it and refreshes labels, badges and panels. Currency changes follow
 * the same order on a smaller scale: change GameData, store it, then rewrite the counters. Because
 * account data can be applied more than once, startupEffectsDone_, levelupReported_ and
 * RequestedAgain hold back work that must not be repeated with each application.
 */
#include "foundation/player/game_data_manager.h"

#include <chrono>
#include <utility>

#include "engine/core/bind_alive.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/text/text_engine.h"
#include "foundation/net/request_handler_calls.h"
#include "foundation/player/balances.h"
#include "foundation/player/levelup_animation.h"
#include "foundation/player/player_log_lines.h"
#include "foundation/player/result_code_name.h"
#include "foundation/services/analytics/game_analytics_manager.h"
#include "foundation/services/assets/addressable_manager.h"
#include "foundation/startup/app_services.h"
#include "foundation/startup/scene_loader.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/state/prefs_records.h"
#include "foundation/ui/error_sink.h"
#include "foundation/ui/errors/error_displayer.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "foundation/ui/names.h"

namespace brimble {
namespace {

void WriteNumber(const eng::Handle<eng::ui::Text>& text, int64_t value) {
  if (text) text->SetText(std::to_string(value));
}

}  // namespace

std::string GameDataManager::DisplayName() const {
  return nameText ? nameText->text() : "";
}

// The name is chosen by a player, so it is escaped: markup typed into it shows as text instead of
// styling the label.
void GameDataManager::SetDisplayName(std::string_view name) {
  if (nameText) nameText->SetText(eng::text::EscapeRichText(name));
}

void GameDataManager::SetDisplayName() {
  if (links.openNameChangePanel) links.openNameChangePanel(true);
}

// Resolved anew at each call and may be null, so RequestGameData falls back to the log.
ErrorSink* GameDataManager::Errors() const {
  return links.errorSink ? links.errorSink() : ErrorDisplayer::CurrentErrorSink();
}

void GameDataManager::LoadScene(int scene) {
  if (links.loadScene) {
    links.loadScene(scene);
  } else if (auto* loader = SceneLoader::InstanceOrNull()) {
    loader->LoadScene(scene);
  } else {
    eng::Log::Error("No scene loader for scene " + std::to_string(scene));
  }
}

// The callback travels only along the success path: a failed request or a code other than Ok
// raises an error instead, and start-up does not continue from here.
eng::Task GameDataManager::RequestGameData(std::function<void()> callback) {
  auto* handler = RequestHandler::Instance();
  if (!handler) co_return;
  // The callbacks and the call are named locals: temporaries with destructors inside a
  // co_await expression are not safe with every compiler.
  RequestHandler::EnvelopeCallback<GameDataResponseModel> onReply = eng::BindAlive(
      this, [callback](GameDataManager* self, const ApiResultModel<GameDataResponseModel>& reply) {
        self->GetGameData(reply, callback);
      });
  RequestHandler::FailCallback onFail =
      eng::BindAlive(this, [](GameDataManager* self, const std::string& text, HttpErrorCode code) {
        if (ErrorSink* sink = self->Errors()) {
          sink->ShowErrorMessage(text, code, {}, eng::BindAlive(self, &GameDataManager::Quit));
        } else {
          eng::Log::Error("Game data: " + text);
        }
      });
  eng::Task call = handler->GetHttpRequest<GameDataResponseModel>(
      gameDataApi, {}, std::move(onReply), std::move(onFail), {});
  co_await std::move(call);
}

void GameDataManager::Quit() {
  if (links.quit) {
    links.quit();
  } else {
    engine().RequestQuit();
  }
}

void GameDataManager::GetGameData(const ApiResultModel<GameDataResponseModel>& reply,
                                  std::function<void()> callback) {
  if (reply.Code != ResultCode::Ok) {
    RaiseError(Errors(), std::string(Names::HttpUnknownError()) + ResultCodeName(reply.Code),
               ErrorType::Restart);
    return;
  }
  UpdateGameData(reply.Model, std::move(callback));
  if (auto* analytics = GameAnalyticsManager::InstanceOrNull()) {
    analytics->SetArtAbTestGroup(static_cast<int>(reply.Model.AbTestGroup.Art));
  }
  AddressableManager* assets = AddressableManager::InstanceOrNull();
  // A player coming back from an event table lands on page 4. The reset at the end of this method
  // uses the hint up, so a later re-fetch does not pull the player to that page again.
  if (assets && assets->recentTable == TableType::Event && bottomBar) bottomBar->ChangePage(4);
  std::string stored = Prefs().GetNotificationToken();
  // Posts the locally kept token only when the server reports a different one. An empty stored
  // token means there is nothing to send, and equal tokens cost no request.
  if (!stored.empty() && stored != reply.Model.AccountDetails.NotificationToken) {
    SetNotificationToken(stored);
  }
  if (assets) assets->recentTable.reset();
}

void GameDataManager::Store() {
  Prefs().StoreGameData(GameData);
}

void GameDataManager::WriteBalances() {
  const AccountModel& account = GameData.AccountDetails;
  WriteNumber(coinsText, account.Coins);
  WriteNumber(gemsText, account.Gems);
  WriteNumber(giftCoinsText, account.GiftCoins);
  WriteNumber(giftGemsText, account.GiftGems);
}

void GameDataManager::ApplyEventGate(const GameDataResponseModel& data) {
  const int32_t required = data.Settings.EventRequiredLevel;
  // The required level itself is enough: with 5 required, level 4 is gated and level 5 is not.
  const bool gated = data.AccountDetails.Level < required;
  if (!gated && !data.ActiveEventStartDate) {
    // RequestedAgain limits this to one extra fetch. Without it, each reply that still lacks a
    // start date would schedule the next request. The repeat passes no callback, so it only
    // refreshes data.
    if (RequestedAgain) return;
    // The event may not have been set up yet when the server answered: look once more.
    UiExtensions::DelayTask(
        *this, [this] { StartTask(RequestGameData()); }, 2);
    RequestedAgain = true;
  }
  if (eventGateText) eventGateText->SetText(Names::GetEventRequiredLevel(required));
  if (eventGatePanel) eventGatePanel->SetActive(gated);
}

// Checks the load bar once per frame, so the panel does not open while loading is still under way.
// The animation handle is tested after the wait because frames may have passed since the task
// began.
eng::Task GameDataManager::WaitThenOpenLevelup(int32_t reward, int32_t level) {
  while (loadedPercent && loadedPercent() < 100) co_await eng::NextFrame{};
  if (!levelupAnimation) co_return;
  levelupAnimation->ShowLevelUpAnimation(
      reward, level, eng::BindAlive(this, [](GameDataManager* self) {
        self->levelupReported_ = false;  // a later level's reward is a new one
        self->OnLevelupRewardClaimed.Invoke();
      }));
}

void GameDataManager::ApplyLevel(const AccountModel& account) {
  PlayerPrefsManager& prefs = Prefs();
  // With no level-up time on record, one is written first and read back, so the first report
  // measures from now rather than from nothing.
  std::optional<platform::DateTime> last = prefs.LastLevelupTime();
  if (!last) {
    prefs.Leveledup();
    last = prefs.LastLevelupTime();
  }
  // The server keeps sending the reward until it is claimed, so a re-fetch can bring the same one
  // again. The flag stops a second report and a second panel; the claim callback in
  // WaitThenOpenLevelup clears it.
  if (account.LevelUpCoinReward && !levelupReported_) {
    levelupReported_ = true;
    if (auto* analytics = GameAnalyticsManager::InstanceOrNull()) {
      int64_t now = ServerClock().GetLocalNow().Ticks();
      // `last` was read before the Leveledup call below renews the record; reading it after that
      // call would lose the time spent on the previous level. If it is still unset, the reported
      // span is zero.
      int64_t then = last ? last->Ticks() : now;
      analytics->Leveledup(account.Level, GameAnalyticsManager::Ticks(now - then));
    }
    prefs.Leveledup();
    StartTask(WaitThenOpenLevelup(*account.LevelUpCoinReward, account.Level));
  }
  // The capacity check prevents a division by zero. The casts keep the fraction: 30 of 120
  // experience gives 0.25, so a bar 200 wide gets a mask 50 wide, while integer division would
  // give 0. The mask's height stays as it was.
  if (experienceMask && experienceBar && account.ExperienceCapacity > 0) {
    float ratio =
        static_cast<float>(account.Experience) / static_cast<float>(account.ExperienceCapacity);
    eng::ui::Vec2 size = experienceMask->sizeDelta();
    experienceMask->SetSizeDelta({ratio * experienceBar->size().x, size.y});
  }
  WriteNumber(levelText, account.Level);
  Level = account.Level;
}

void GameDataManager::ApplyWeeklyQuests(const AccountModel& account) {
  if (account.ClaimableQuestIds.empty()) return;
  PlayerPrefsManager& prefs = Prefs();
  if (weeklyQuestBadge) weeklyQuestBadge->SetActive(true);
  // Reports a quest to analytics only if it is not logged yet, while the label counts all
  // claimable ones: for ids 3 and 7 with 3 already logged, only 7 is reported and the label shows
  // 2.
  for (int32_t id : account.ClaimableQuestIds) {
    if (prefs.IsWeeklyTaskLogged(id)) continue;
    prefs.WeeklyTaskFinished(id);
    if (auto* analytics = GameAnalyticsManager::InstanceOrNull()) analytics->WeeklyTaskFinished(id);
  }
  WriteNumber(weeklyQuestCountText, static_cast<int64_t>(account.ClaimableQuestIds.size()));
  if (weeklyHintPanel && !prefs.IsWeeklyTaskHintSeen()) weeklyHintPanel->SetActive(true);
}

void GameDataManager::UpdateGameData(const GameDataResponseModel& data,
                                     std::function<void()> callback) {
  // The copy comes first because the rest of the method, through `account`, reads the held data
  // and not the argument.
  GameData = data;
  const AccountModel& account = GameData.AccountDetails;
  GameAnalyticsManager::SetUserId(account.Id);
  Store();
  ApplyEventGate(GameData);
  Prefs().SetPlayerId(account.Id);
  CrownId = account.CrownId;
  if (avatarHolder) avatarHolder->SetAvatar(account.Avatar, account.CrownId);
  WriteBalances();
  if (account.NewInboxMessageCount > 0) {
    if (auto* analytics = GameAnalyticsManager::InstanceOrNull()) analytics->HasUnreadNews();
    if (newsBadge) newsBadge->SetActive(true);
    WriteNumber(newsCountText, account.NewInboxMessageCount);
  }
  if (account.DisplayName.empty()) {
    SetDisplayName();
  } else {
    SetDisplayName(account.DisplayName);
  }
  ApplyLevel(account);
  WriteNumber(trophyText, account.Score);
  ApplyWeeklyQuests(account);
  // The rating prompt waits while a level-up reward is pending, so the two panels do not compete
  // for the player.
  if (account.Rate && !account.LevelUpCoinReward && links.openRatingPanel) links.openRatingPanel();
  UpdateRules();

  // A running match takes the player out of the menu. Returning here leaves startupEffectsDone_
  // unset and the callback uncalled, so the start-up steps still run when data is applied without
  // an active match.
  if (GameData.HasActiveMatch) {
    UiExtensions::DelayTask(
        *this, [this] { LoadScene(1); }, 2);
    return;
  }
  PlayerPrefsManager& prefs = Prefs();
  const bool remindGem = prefs.ShouldRemindToBuyGem();
  if (gemReminder) gemReminder->SetActive(remindGem);
  // The gem reminder has precedence: the emoji reminder is evaluated only when no gem reminder is
  // due.
  if (!remindGem) {
    const bool remindEmoji = prefs.ShouldRemindToBuyEmojiToken();
    if (emojiReminder) emojiReminder->SetActive(remindEmoji);
  }

  if (startupEffectsDone_) {
    if (callback) callback();
    return;
  }
  // Set before the links below run, so that an application of data triggered by one of them takes
  // the short path above.
  startupEffectsDone_ = true;
  const bool hasGroup = account.HasGroup;
  // Captures the group flag and callback by value, since on the tutorial path it runs after this
  // method has returned.
  auto initializeGroups = [this, hasGroup, callback] {
    if (links.initializeGroups) {
      links.initializeGroups(hasGroup, callback);
    } else if (callback) {
      callback();
    }
  };
  // A nameless player who still needs the tutorial gets that scene first, and the group set-up
  // follows after a delay; for others it runs at once.
  if (account.DisplayName.empty() && prefs.TutorialNeeded()) {
    LoadScene(2);
    UiExtensions::DelayTask(*this, initializeGroups, 6);
  } else {
    initializeGroups();
  }
  if (links.initializeFriends) links.initializeFriends(GameData);
}

eng::TaskHandle GameDataManager::AddAssets(eng::Handle<eng::ui::RectTransform> start,
                                           AssetType type, int32_t amount) {
  if (!start) {
    eng::Log::Error(kStartPosIsNull);
    start = eng::ui::RectTransform::Of(gameObject());
  }
  std::optional<ShopType> shop = ToShopType(type);
  // Both checks come before any change, so a rejected type leaves the balance and the stored data
  // untouched.
  if (!shop || !BalanceOf(GameData.AccountDetails, type)) return {};
  eng::Handle<eng::ui::RectTransform> icon;
  eng::Handle<AssetAnimationController> controller;
  // Gift currencies fly to their own counters but share the controller of the matching plain
  // currency.
  switch (*shop) {
    case ShopType::Coin:
      icon = coinIcon, controller = coinController;
      break;
    case ShopType::Gem:
      icon = gemIcon, controller = gemController;
      break;
    case ShopType::GiftCoin:
      icon = giftCoinIcon, controller = coinController;
      break;
    case ShopType::GiftGem:
      icon = giftGemIcon, controller = gemController;
      break;
    default:
      return {};
  }
  // Balance and store are updated before the animation starts, so closing the scene in mid-flight
  // loses nothing.
  ChangeBalance(GameData.AccountDetails, type, amount);
  Store();
  // On arrival the counters are rewritten from GameData, not raised by `amount`, so changes made
  // during the flight are kept. From 100 coins, adding 50 and then removing 30 in flight shows 120
  // at once, and the arrival writes 120 again.
  auto arrived = eng::BindAlive(this, &GameDataManager::WriteBalances);
  if (!controller) {
    arrived();
    return {};
  }
  return StartTask(controller->AddAssetsAnimation(start, icon, amount, arrived));
}

void GameDataManager::RemoveAssets(AssetType type, int32_t amount) {
  // Widened before the negation, because the lowest int32_t value has no positive counterpart in
  // 32 bits.
  ChangeBalance(GameData.AccountDetails, type, -static_cast<int64_t>(amount));
  Store();
  WriteBalances();
}

// No reply handlers are attached, and GameData keeps the old token. The next GetGameData compares
// again, which resends a token the server does not report yet.
void GameDataManager::SetNotificationToken(std::string_view token) {
  auto* handler = RequestHandler::Instance();
  if (!handler) return;
  StartTask(handler->PostHttpRequest(SetNotificationTokenApi,
                                     SetNotificationModel{std::string(token)}, {}, {}, {}));
}

void GameDataManager::UpdateRules() {
  if (!GameData.AccountDetails.IsRulesAccepted && rulesPanel) rulesPanel->SetActive(true);
}

void GameDataManager::RulesAccepted() {
  GameData.AccountDetails.IsRulesAccepted = true;
  Store();
}

}  // namespace brimble
