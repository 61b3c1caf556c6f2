#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/key_value_store.h"
#include "foundation/model/game_enums.h"
#include "foundation/model/group_enums.h"
#include "foundation/model/records.h"
#include "foundation/state/cipher_settings.h"
#include "foundation/state/local_time.h"
#include "platform/json/date_time.h"
#include "platform/json/fields.h"

namespace brimble {

// The single facade over the key-value store: every value the client keeps on the device goes
// through here, and no caller spells a key. Nothing is cached: each call reads or writes the
// store at once. A stored value that does not parse reads as the key's default and is logged
// once per key (by key name only: values may be tokens).
class PlayerPrefsManager {
 public:
  // The platform's unique identifier of the device; empty uses the install's own UUID.
  using DeviceIdSource = std::function<std::string()>;

  PlayerPrefsManager(eng::KeyValueStore& store, const LocalTime& time, CipherSettings cipher,
                     DeviceIdSource deviceId = {});

  // Called after an e-mail address is saved (the analytics facade reports a code request).
  std::function<void()> onEmailSaved;

  // Device identifier.
  std::string GetDeviceId();
  std::string CreateEncryptedDeviceId();

  // Tokens.
  void SetAccessToken(std::string_view token);
  void SetRefreshToken(std::string_view token);
  std::string GetAccessToken() const;
  std::string GetRefreshToken() const;
  void ClearAccessToken();
  void ClearRefreshToken();  // also marks the e-mail unconfirmed
  void SetAccessTokenActiveDuration(const platform::DateTime& expiry);
  std::optional<platform::DateTime> GetAccessTokenActiveDuration() const;

  void SetTestIp(std::string_view ip);
  std::string GetTestIp() const;
  bool IsFirstStart() const;
  void FirstStartCompleted();
  void SaveNotificationToken(std::string_view token);
  std::string GetNotificationToken() const;

  // Account.
  void SetPlayerId(int64_t id);
  int64_t GetPlayerId() const;
  void SetPlayerUniqueCode(std::string_view code);
  std::string GetPlayerUniqueCode() const;
  void SaveEmail(std::string_view email);
  std::string GetEmail() const;
  void EmailGotConfirmed();
  void EmailGotUnconfirmed();
  bool IsEmailConfirmed() const;
  void SaveLoginId(int64_t loginId);
  int64_t GetLoginId() const;  // 0 once 10 minutes have passed
  void SetGoogleLoginState(std::string_view state);
  std::string GetGoogleLoginState() const;
  void ClearGoogleLoginState();

  template <platform::json::Model GameData>
  void StoreGameData(const GameData& data);
  template <platform::json::Model GameData>
  std::optional<GameData> GetStoredGameData() const;

  void Leveledup();
  std::optional<platform::DateTime> LastLevelupTime() const;

  // Weekly tasks of the current week (year and week of server time).
  bool IsWeeklyTaskLogged(int32_t questId);
  void WeeklyTaskFinished(int32_t questId);
  std::vector<int32_t> GetFinishedWeeklyTasks();
  bool IsWeeklyTaskHintSeen() const;
  void WeeklyTaskHintSeen();

  bool TutorialNeeded() const;
  void TutorialFinished();

  template <platform::json::Model Events>
  void SaveGameAnalyticsOneTimeEvents(const Events& events);
  template <platform::json::Model Events>
  std::optional<Events> GetGameAnalyticsOneTimeEvents() const;

  // Audio.
  float GetVolume(AudioType type) const;  // 0 to 1; 1 when never set
  void SaveVolume(int32_t volume, AudioType type);
  bool IsSoundEnabled() const;
  bool IsMusicsEnabled() const;
  void EnableSounds();
  void EnableMusics();
  void DisableSounds();
  void DisableMusics();
  bool IsVoiceActive() const;
  void SetVoiceState(bool active);

  // Reminders read true once per setting.
  void SetReminderToBuyGem(bool remind);
  bool ShouldRemindToBuyGem();
  void SetReminderToBuyEmojiToken();
  bool ShouldRemindToBuyEmojiToken();
  void PromptedForNotificationRequest();
  bool WasPromptedForNotificationRequest() const;

  // The next match.
  void SetTableInfo(const TableInfo& info);
  std::optional<TableInfo> GetTableInfo() const;
  void StoreInitialMatchData(const std::vector<GameStartPlayerModel>& players);
  std::optional<std::vector<GameStartPlayerModel>> GetInitialMatchData() const;
  void SetGameType(GameType type);
  GameType GetGameType() const;
  void StoreMatchId(std::string_view matchId);
  std::string GetMatchId() const;

  // Group badge: Red, icon 1, frame 1 when none is stored or it does not parse.
  void SaveGroupBadge(const BadgeModel& badge);
  BadgeModel GetGroupBadge() const;
  void ClearGroupBadge();

  // Events and offers.
  void SaveEventId(int32_t id);
  int32_t GetEventId() const;
  template <platform::json::Model Attempt>
  void SaveEventAttempt(const Attempt& attempt);
  template <platform::json::Model Attempt>
  std::optional<Attempt> GetEventAttempt() const;
  void StoreSeenOffers(const std::vector<int32_t>& offerIds);
  std::vector<int32_t> GetSeenOffers() const;
  void SeenStarterPack();
  bool HasSeenStarterPack() const;
  // No list when nothing is stored; an empty list when the stored one does not parse.
  template <platform::json::Model ShownOffer>
  void StoreShownOfferData(const std::vector<ShownOffer>& offers);
  template <platform::json::Model ShownOffer>
  std::optional<std::vector<ShownOffer>> GetShownOfferHistory() const;

  // The records above are written as JSON; their definitions are in prefs_records.h, which
  // the few callers include, so that the facade's header does not carry the JSON library.
  // Keys whose records belong to other features.
  static constexpr const char* kGameData = "Game Data";
  static constexpr const char* kAnalyticsEvents = "GA";
  static constexpr const char* kEventAttempt = "Event Attempt";
  static constexpr const char* kOffers = "Offers";

 private:
  template <class T>
  void SetRecord(const char* key, const T& value);
  // No value when the key is empty; no value and one log per key when it does not parse.
  template <class T>
  std::optional<T> GetRecord(const char* key) const;

  void ReportCorrupt(const char* key, std::string_view why) const;
  std::optional<int64_t> ReadDecimal(const char* key) const;
  bool ReadAndReset(const char* key);

  eng::KeyValueStore& store_;
  const LocalTime& time_;
  CipherSettings cipher_;
  DeviceIdSource deviceId_;
  mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace brimble
