/*
 * Keeps the player's device-side state behind typed getters and setters over one key-value store.
 * Flags go in as integers, 64-bit numbers, volumes and dates as text, and lists and models as
 * records. Unreadable numbers and dates are reported once per key and then treated as absent. Some
 * getters also write: the device id is created on demand, the weekly task list is emptied when the
 * week changes, and a reminder is cleared by being read.
 */
#include "foundation/state/player_prefs_manager.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/core/log.h"
#include "foundation/state/cryptography_service.h"
#include "foundation/state/device_identifier.h"
#include "foundation/state/persian_date.h"
#include "foundation/state/prefs_log_lines.h"
#include "foundation/state/prefs_records.h"
#include "foundation/state/stored_dates.h"

namespace brimble {
namespace {

// These strings name the entries in the player's store, so changing one, even in spelling or case,
// leaves the value saved under the old name unread.
constexpr const char* kDeviceId = "deviceId";
constexpr const char* kAccessToken = "access token";
constexpr const char* kRefreshToken = "refresh token";
constexpr const char* kAccessTokenDuration = "access token duration";
constexpr const char* kTestIp = "ip";
constexpr const char* kFirstStart = "first start completed";
constexpr const char* kNotificationToken = "Notification Token";
constexpr const char* kPlayerId = "playerId";
constexpr const char* kPlayerUniqueCode = "playerUniqueCode";
constexpr const char* kEmail = "email";
constexpr const char* kEmailConfirmed = "email is confirmed";
constexpr const char* kLoginId = "loginId";
constexpr const char* kLoginIdExpire = "loginIdExpire";
constexpr const char* kGoogleState = "Google State";
constexpr const char* kLevelupTime = "levelup time";
constexpr const char* kCurrentWeek = "current week";
// The Gregorian year that "current week" belongs to, so that the same week number of a later
// year starts a new list.
constexpr const char* kCurrentWeekYear = "current week year";
constexpr const char* kFinishedWeeklyTasks = "finished weekly tasks";
constexpr const char* kWeeklyTaskSeen = "weekly task seen";
constexpr const char* kTutor = "tutor";
constexpr const char* kMusicVolume = "music volume";
constexpr const char* kSoundsVolume = "sounds volume";
constexpr const char* kMusic = "music";
constexpr const char* kSound = "sound";
constexpr const char* kVoiceIsActive = "VoiceIsActive";
constexpr const char* kBuyGemReminder = "BuyGemReminder";
constexpr const char* kEmojiReminder = "EmojiReminder";
constexpr const char* kNotificationRequestSent = "NotificationRequestSent";
constexpr const char* kTableInfo = "table info";
constexpr const char* kMatchData = "MatchData";
constexpr const char* kGameType = "GameType";
constexpr const char* kMatchId = "match id";
constexpr const char* kGroupBadge = "Group badge";
constexpr const char* kEventId = "Event id";
constexpr const char* kLimitedTimeOffers = "LimitedTimeOffers";
constexpr const char* kSeenStarterPack = "seen starterpack";

constexpr int64_t kLoginIdLifetime = 10 * platform::kTicksPerMinute;

}  // namespace

PlayerPrefsManager::PlayerPrefsManager(eng::KeyValueStore& store, const LocalTime& time,
                                       CipherSettings cipher, DeviceIdSource deviceId)
    : store_(store), time_(time), cipher_(std::move(cipher)), deviceId_(std::move(deviceId)) {}

void PlayerPrefsManager::ReportCorrupt(const char* key, std::string_view why) const {
  // One warning per key for the life of this object, since a getter may run often and would repeat
  // it each time.
  if (reported_.contains(std::string_view(key))) return;
  reported_.emplace(key);
  // The parser's own message may quote the value, which can hold account data: keep it out.
  eng::Log::Warning(std::string("Stored value of \"") + key + "\" is unreadable (" +
                    std::string(why) + "); using its default");
}

// Tells an absent value from a bad one: empty text gives no value silently, while text that is not
// wholly a number is reported first.
std::optional<int64_t> PlayerPrefsManager::ReadDecimal(const char* key) const {
  std::string text = store_.GetString(key);
  if (text.empty()) return std::nullopt;
  int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that does not fit, so "12a" is caught by the end check
  // alone. A number too large for 64 bits is caught by ec.
  if (ec != std::errc() || end != text.data() + text.size()) {
    ReportCorrupt(key, "not a decimal number");
    return std::nullopt;
  }
  return value;
}

// --- device identifier

std::string PlayerPrefsManager::GetDeviceId() {
  // The enciphered id is made once and then read back from the store, so later cipher settings do
  // not change it. If enciphering fails, empty text is stored and the next call tries again.
  if (store_.GetString(kDeviceId).empty()) store_.SetString(kDeviceId, CreateEncryptedDeviceId());
  return store_.GetString(kDeviceId);
}

std::string PlayerPrefsManager::CreateEncryptedDeviceId() {
  // Without a source, the plain id comes from the store alone, with no file behind it.
  std::string id = deviceId_ ? deviceId_() : DeviceIdentifier::Get(store_);
  CryptographyService cipher(cipher_.Salt, cipher_.Vector);
  return cipher.Encrypt(id, cipher_.DeviceIdPassword);
}

// --- tokens and start-up

void PlayerPrefsManager::SetAccessToken(std::string_view token) {
  store_.SetString(kAccessToken, token);
}
void PlayerPrefsManager::SetRefreshToken(std::string_view token) {
  store_.SetString(kRefreshToken, token);
}
std::string PlayerPrefsManager::GetAccessToken() const {
  return store_.GetString(kAccessToken);
}
std::string PlayerPrefsManager::GetRefreshToken() const {
  return store_.GetString(kRefreshToken);
}
void PlayerPrefsManager::ClearAccessToken() {
  store_.SetString(kAccessToken, "");
}
void PlayerPrefsManager::ClearRefreshToken() {
  // Dropping the refresh token also marks the email as unconfirmed; the address itself stays.
  store_.SetInt(kEmailConfirmed, 0);
  store_.SetString(kRefreshToken, "");
}

void PlayerPrefsManager::SetAccessTokenActiveDuration(const platform::DateTime& expiry) {
  // Whatever the key's name suggests, the value is the point in time of the expiry, not a length
  // of time.
  store_.SetString(kAccessTokenDuration, FormatBinaryDateText(expiry));
}
std::optional<platform::DateTime> PlayerPrefsManager::GetAccessTokenActiveDuration() const {
  std::string text = store_.GetString(kAccessTokenDuration);
  if (text.empty()) return std::nullopt;
  auto value = ParseBinaryDateText(text);
  if (!value) ReportCorrupt(kAccessTokenDuration, "not a binary date");
  return value;
}

void PlayerPrefsManager::SetTestIp(std::string_view ip) {
  store_.SetString(kTestIp, ip);
}
std::string PlayerPrefsManager::GetTestIp() const {
  return store_.GetString(kTestIp);
}
bool PlayerPrefsManager::IsFirstStart() const {
  return store_.GetString(kFirstStart).empty();
}
void PlayerPrefsManager::FirstStartCompleted() {
  store_.SetString(kFirstStart, "true");
}
void PlayerPrefsManager::SaveNotificationToken(std::string_view token) {
  store_.SetString(kNotificationToken, token);
}
std::string PlayerPrefsManager::GetNotificationToken() const {
  return store_.GetString(kNotificationToken);
}

// --- account

void PlayerPrefsManager::SetPlayerId(int64_t id) {
  // Decimal text holds the whole 64-bit range. GetPlayerId gives 0 when no id is stored or the
  // text is unreadable.
  store_.SetString(kPlayerId, std::to_string(id));
}
int64_t PlayerPrefsManager::GetPlayerId() const {
  return ReadDecimal(kPlayerId).value_or(0);
}
void PlayerPrefsManager::SetPlayerUniqueCode(std::string_view code) {
  store_.SetString(kPlayerUniqueCode, code);
}
std::string PlayerPrefsManager::GetPlayerUniqueCode() const {
  return store_.GetString(kPlayerUniqueCode);
}

void PlayerPrefsManager::SaveEmail(std::string_view email) {
  store_.SetString(kEmail, email);
  // Runs after the write, so a listener that calls GetEmail gets the new address. The confirmed
  // flag stays as it was.
  if (onEmailSaved) onEmailSaved();
}
std::string PlayerPrefsManager::GetEmail() const {
  return store_.GetString(kEmail);
}
void PlayerPrefsManager::EmailGotConfirmed() {
  store_.SetInt(kEmailConfirmed, 1);
}
void PlayerPrefsManager::EmailGotUnconfirmed() {
  store_.SetInt(kEmailConfirmed, 0);
}
bool PlayerPrefsManager::IsEmailConfirmed() const {
  return store_.GetInt(kEmailConfirmed) == 1;
}

void PlayerPrefsManager::SaveLoginId(int64_t loginId) {
  // The id and its expiry are written together because GetLoginId needs both. An id saved at 12:00
  // holds until 12:10. Both methods use the device clock, so setting the server offset in between
  // does not shorten or extend it.
  store_.SetString(kLoginId, std::to_string(loginId));
  store_.SetString(kLoginIdExpire,
                   FormatLocalDateText(time_.GetLocalNow().Ticks() + kLoginIdLifetime));
}

int64_t PlayerPrefsManager::GetLoginId() const {
  std::string expireText = store_.GetString(kLoginIdExpire);
  if (expireText.empty()) return 0;
  auto expire = ParseLocalDateText(expireText);
  if (!expire) {
    ReportCorrupt(kLoginIdExpire, "not a date");
    return 0;
  }
  // The exact moment of expiry already counts as expired. The old texts stay in the store until
  // the next save replaces them.
  if (*expire <= time_.GetLocalNow().Ticks()) return 0;
  return ReadDecimal(kLoginId).value_or(0);
}

void PlayerPrefsManager::SetGoogleLoginState(std::string_view state) {
  store_.SetString(kGoogleState, state);
}
std::string PlayerPrefsManager::GetGoogleLoginState() const {
  return store_.GetString(kGoogleState);
}
void PlayerPrefsManager::ClearGoogleLoginState() {
  store_.SetString(kGoogleState, "");
}

void PlayerPrefsManager::Leveledup() {
  // This is device time, and LastLevelupTime returns it in the same frame. Comparing it with
  // GetServerTime would mix the server offset into the difference.
  store_.SetString(kLevelupTime, FormatLocalDateText(time_.GetLocalNow().Ticks()));
}
std::optional<platform::DateTime> PlayerPrefsManager::LastLevelupTime() const {
  std::string text = store_.GetString(kLevelupTime);
  if (text.empty()) return std::nullopt;
  auto ticks = ParseLocalDateText(text);
  if (!ticks) {
    ReportCorrupt(kLevelupTime, "not a date");
    return std::nullopt;
  }
  return platform::DateTime(*ticks, platform::DateTimeKind::Local);
}

// --- weekly tasks

std::vector<int32_t> PlayerPrefsManager::GetFinishedWeeklyTasks() {
  platform::DateTime now = time_.GetServerTime();
  int week = PersianDate::GetWeekOfYear(now);
  int year = PersianDate::GetWeekYear(now);
  // Both parts must match, as week 10 of one year is not week 10 of the next. Within the same
  // week, a list that yields no record reads as empty.
  if (store_.GetInt(kCurrentWeek) == week && store_.GetInt(kCurrentWeekYear) == year) {
    if (store_.GetString(kFinishedWeeklyTasks).empty()) return {};
    return GetRecord<std::vector<int32_t>>(kFinishedWeeklyTasks).value_or(std::vector<int32_t>{});
  }
  // A new week has begun, so the list is emptied along with the new stamp. Stamping the week alone
  // would make last week's tasks count for this one.
  store_.SetString(kFinishedWeeklyTasks, "");
  store_.SetInt(kCurrentWeek, week);
  store_.SetInt(kCurrentWeekYear, year);
  return {};
}

bool PlayerPrefsManager::IsWeeklyTaskLogged(int32_t questId) {
  // Even this question can empty the stored list when the week has changed, which is why the
  // method is not const.
  auto tasks = GetFinishedWeeklyTasks();
  return std::find(tasks.begin(), tasks.end(), questId) != tasks.end();
}

void PlayerPrefsManager::WeeklyTaskFinished(int32_t questId) {
  // Reading first moves the store on to the current week, so the quest joins this week's list and
  // not an old one. A quest already in it causes no further write.
  auto tasks = GetFinishedWeeklyTasks();
  if (std::find(tasks.begin(), tasks.end(), questId) != tasks.end()) return;
  tasks.push_back(questId);
  SetRecord(kFinishedWeeklyTasks, tasks);
}

bool PlayerPrefsManager::IsWeeklyTaskHintSeen() const {
  return store_.GetString(kWeeklyTaskSeen) == "true";
}
void PlayerPrefsManager::WeeklyTaskHintSeen() {
  store_.SetString(kWeeklyTaskSeen, "true");
}

bool PlayerPrefsManager::TutorialNeeded() const {
  return store_.GetInt(kTutor) == 0;
}
void PlayerPrefsManager::TutorialFinished() {
  store_.SetInt(kTutor, 1);
}

// --- audio

float PlayerPrefsManager::GetVolume(AudioType type) const {
  const char* key = type == AudioType::Music    ? kMusicVolume
                    : type == AudioType::Sounds ? kSoundsVolume
                                                : nullptr;
  // Audio types without an entry of their own get full volume.
  if (!key) return 1.0f;
  auto value = ReadDecimal(key);
  // The stored whole percent becomes a factor: 75 gives 0.75. A stored 0 means silence, while an
  // absent or unreadable value gives 1.0.
  return value ? static_cast<float>(*value) / 100.0f : 1.0f;
}

void PlayerPrefsManager::SaveVolume(int32_t volume, AudioType type) {
  // The volume is in percent here, not the factor that GetVolume returns. Types other than these
  // two store nothing.
  if (type == AudioType::Music) store_.SetString(kMusicVolume, std::to_string(volume));
  if (type == AudioType::Sounds) store_.SetString(kSoundsVolume, std::to_string(volume));
}

bool PlayerPrefsManager::IsSoundEnabled() const {
  // Only -1 means off; every other number counts as on. The music flag works the same way.
  return store_.GetInt(kSound) != -1;
}
bool PlayerPrefsManager::IsMusicsEnabled() const {
  return store_.GetInt(kMusic) != -1;
}
void PlayerPrefsManager::EnableSounds() {
  store_.SetInt(kSound, 1);
}
void PlayerPrefsManager::EnableMusics() {
  store_.SetInt(kMusic, 1);
}
void PlayerPrefsManager::DisableSounds() {
  store_.SetInt(kSound, -1);
}
void PlayerPrefsManager::DisableMusics() {
  store_.SetInt(kMusic, -1);
}
bool PlayerPrefsManager::IsVoiceActive() const {
  // This flag is inverted: 0 means active and 1 inactive. SetVoiceState writes it by the same
  // rule, so the two must change together.
  return store_.GetInt(kVoiceIsActive) == 0;
}
void PlayerPrefsManager::SetVoiceState(bool active) {
  store_.SetInt(kVoiceIsActive, active ? 0 : 1);
}

// --- reminders

bool PlayerPrefsManager::ReadAndReset(const char* key) {
  // Reading uses the reminder up: the entry goes back to 0 whatever it held, and a second call
  // returns false until the reminder is set again. Ask only when the answer will be acted on.
  int32_t value = store_.GetInt(key);
  store_.SetInt(key, 0);
  return value == 1;
}

void PlayerPrefsManager::SetReminderToBuyGem(bool remind) {
  store_.SetInt(kBuyGemReminder, remind ? 1 : 0);
}
bool PlayerPrefsManager::ShouldRemindToBuyGem() {
  return ReadAndReset(kBuyGemReminder);
}
void PlayerPrefsManager::SetReminderToBuyEmojiToken() {
  store_.SetInt(kEmojiReminder, 1);
}
bool PlayerPrefsManager::ShouldRemindToBuyEmojiToken() {
  return ReadAndReset(kEmojiReminder);
}
void PlayerPrefsManager::PromptedForNotificationRequest() {
  store_.SetInt(kNotificationRequestSent, 1);
}
bool PlayerPrefsManager::WasPromptedForNotificationRequest() const {
  return store_.GetInt(kNotificationRequestSent) == 1;
}

// --- the next match

void PlayerPrefsManager::SetTableInfo(const TableInfo& info) {
  SetRecord(kTableInfo, info);
}
std::optional<TableInfo> PlayerPrefsManager::GetTableInfo() const {
  return GetRecord<TableInfo>(kTableInfo);
}
void PlayerPrefsManager::StoreInitialMatchData(const std::vector<GameStartPlayerModel>& players) {
  // The whole player list is one record, so each call replaces the data of the match before.
  SetRecord(kMatchData, players);
}
std::optional<std::vector<GameStartPlayerModel>> PlayerPrefsManager::GetInitialMatchData() const {
  return GetRecord<std::vector<GameStartPlayerModel>>(kMatchData);
}
void PlayerPrefsManager::SetGameType(GameType type) {
  // The enum's number is what gets stored, so renumbering GameType would change the meaning of
  // entries already saved.
  store_.SetInt(kGameType, static_cast<int32_t>(type));
}
GameType PlayerPrefsManager::GetGameType() const {
  return GameType(store_.GetInt(kGameType));
}
void PlayerPrefsManager::StoreMatchId(std::string_view matchId) {
  store_.SetString(kMatchId, matchId);
}
std::string PlayerPrefsManager::GetMatchId() const {
  return store_.GetString(kMatchId);
}

// --- group badge

void PlayerPrefsManager::SaveGroupBadge(const BadgeModel& badge) {
  SetRecord(kGroupBadge, badge);
}

BadgeModel PlayerPrefsManager::GetGroupBadge() const {
  // Returned both when no badge is stored and when the text does not parse. Only the second case
  // logs an error, and it does so on each call.
  BadgeModel fallback{1, 1, BadgeColors::Red};
  std::string text = store_.GetString(kGroupBadge);
  if (text.empty()) return fallback;
  std::string error;
  auto badge = platform::json::FromJson<BadgeModel>(std::string_view(text), &error);
  if (!badge) {
    eng::Log::Error(std::string(kBadgeFormatInvalid) + error);
    return fallback;
  }
  return *badge;
}

void PlayerPrefsManager::ClearGroupBadge() {
  // Empty text makes GetGroupBadge return its default badge without logging an error.
  store_.SetString(kGroupBadge, "");
}

// --- events and offers

void PlayerPrefsManager::SaveEventId(int32_t id) {
  store_.SetInt(kEventId, id);
}
int32_t PlayerPrefsManager::GetEventId() const {
  return store_.GetInt(kEventId);
}
void PlayerPrefsManager::StoreSeenOffers(const std::vector<int32_t>& offerIds) {
  // Overwrites the list, so ids seen earlier must be in offerIds too or they are forgotten.
  SetRecord(kLimitedTimeOffers, offerIds);
}
std::vector<int32_t> PlayerPrefsManager::GetSeenOffers() const {
  return GetRecord<std::vector<int32_t>>(kLimitedTimeOffers).value_or(std::vector<int32_t>{});
}
void PlayerPrefsManager::SeenStarterPack() {
  store_.SetInt(kSeenStarterPack, 1);
}
bool PlayerPrefsManager::HasSeenStarterPack() const {
  return store_.GetInt(kSeenStarterPack) == 1;
}

}  // namespace brimble
