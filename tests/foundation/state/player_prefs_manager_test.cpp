/*
 * Runs the preferences manager on an in-memory key-value store and checks both what its getters
 * return and the exact text or number it leaves under a key. The fixture holds the store, a clock
 * driven by nowTicks and the manager built on both, so a test advances time by adding ticks and
 * can plant or inspect raw values behind the manager's back. The tests cover the defaults of an
 * empty store, corrupt values, expiry, the weekly reset and round trips of records. Stored forms
 * are pinned as literals, so a change to a key or format fails here even where the getters still
 * agree with the setters.
 */
#include "foundation/state/player_prefs_manager.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/log.h"
#include "engine/storage/memory_key_value_store.h"
#include "foundation/state/cryptography_service.h"
#include "foundation/state/prefs_log_lines.h"
#include "foundation/state/prefs_records.h"

namespace brimble {
namespace {

using platform::DateTime;
using platform::DateTimeKind;
using platform::kTicksPerDay;
using platform::kTicksPerMinute;
using platform::kTicksPerSecond;

// Stand-ins for records that other features own and local state keeps whole.
struct AttemptRecord {
  int32_t Count = 0;
};
BRIMBLE_JSON(AttemptRecord, Count)
struct OfferRecord {
  int32_t Id = 0;
};
BRIMBLE_JSON(OfferRecord, Id)

struct Prefs : testing::Test {
  // The manager is built from the store, the clock and the cipher settings, so these members are
  // declared before it and are destroyed after it.
  eng::MemoryKeyValueStore store;
  int64_t nowTicks = platform::TicksFromCivil({2025, 3, 20, 10, 0, 0});
  // The lambda reads nowTicks when it is called, so a later change to nowTicks moves the manager's
  // clock without rebuilding anything.
  LocalTime time{[this] { return DateTime(nowTicks, DateTimeKind::Local); }};
  int deviceIdReads = 0;
  CipherSettings cipher{"abcdefgh12345678", "ijklmnop87654321", "Alpha_Bravos"};
  // The callback stands in for the platform's device id and counts its calls, which lets a test
  // prove that the id is fetched once.
  PlayerPrefsManager prefs{store, time, cipher, [this] {
                             ++deviceIdReads;
                             return std::string("android-id-0123456789abcdef");
                           }};
};

TEST_F(Prefs, FreshInstallDefaults) {
  EXPECT_EQ(prefs.GetAccessToken(), "");
  EXPECT_EQ(prefs.GetRefreshToken(), "");
  EXPECT_EQ(prefs.GetAccessTokenActiveDuration(), std::nullopt);
  EXPECT_EQ(prefs.GetTestIp(), "");
  EXPECT_TRUE(prefs.IsFirstStart());
  EXPECT_EQ(prefs.GetNotificationToken(), "");
  EXPECT_EQ(prefs.GetPlayerId(), 0);
  EXPECT_EQ(prefs.GetEmail(), "");
  EXPECT_FALSE(prefs.IsEmailConfirmed());
  EXPECT_EQ(prefs.GetLoginId(), 0);
  EXPECT_EQ(prefs.GetGoogleLoginState(), "");
  EXPECT_EQ(prefs.GetStoredGameData<AttemptRecord>(), std::nullopt);
  EXPECT_EQ(prefs.LastLevelupTime(), std::nullopt);
  EXPECT_TRUE(prefs.GetFinishedWeeklyTasks().empty());
  EXPECT_FALSE(prefs.IsWeeklyTaskHintSeen());
  EXPECT_TRUE(prefs.TutorialNeeded());
  EXPECT_FALSE(prefs.GetGameAnalyticsOneTimeEvents<AttemptRecord>());
  EXPECT_EQ(prefs.GetVolume(AudioType::Music), 1.0f);
  EXPECT_EQ(prefs.GetVolume(AudioType::Sounds), 1.0f);
  // A value outside the named audio kinds still reads as full volume.
  EXPECT_EQ(prefs.GetVolume(AudioType(7)), 1.0f);
  EXPECT_TRUE(prefs.IsSoundEnabled());
  EXPECT_TRUE(prefs.IsMusicsEnabled());
  EXPECT_TRUE(prefs.IsVoiceActive());
  EXPECT_FALSE(prefs.ShouldRemindToBuyGem());
  EXPECT_FALSE(prefs.ShouldRemindToBuyEmojiToken());
  EXPECT_FALSE(prefs.WasPromptedForNotificationRequest());
  EXPECT_FALSE(prefs.GetTableInfo());
  EXPECT_FALSE(prefs.GetInitialMatchData());
  EXPECT_EQ(prefs.GetGameType(), GameType::Ranked);
  EXPECT_EQ(prefs.GetMatchId(), "");
  BadgeModel badge = prefs.GetGroupBadge();
  EXPECT_EQ(badge.color, BadgeColors::Red);
  EXPECT_EQ(badge.IconId, 1);
  EXPECT_EQ(badge.FrameId, 1);
  EXPECT_EQ(prefs.GetEventId(), 0);
  EXPECT_FALSE(prefs.GetEventAttempt<AttemptRecord>());
  EXPECT_TRUE(prefs.GetSeenOffers().empty());
  EXPECT_FALSE(prefs.HasSeenStarterPack());
  // No stored history reads as none, while a stored list that cannot be parsed reads as an empty
  // list; callers can tell the two apart.
  EXPECT_EQ(prefs.GetShownOfferHistory<OfferRecord>(), std::nullopt);
}

// A corrupt stored value reads as the key's default, logs once naming the key, and never
// shows the value itself.
struct CorruptCase {
  // The key serves twice: it is where the bad value is planted, and it is the text that the log
  // line has to contain.
  const char* key;
  std::string value;
  // Returns true when the getter gives the key's default. It runs twice per case, so it must not
  // depend on being the first read.
  std::function<bool(PlayerPrefsManager&)> readsDefault;
};

class PrefsCorrupt : public Prefs, public testing::WithParamInterface<CorruptCase> {};

TEST_P(PrefsCorrupt, FallsBackToTheDefaultAndLogsOnce) {
  const CorruptCase& c = GetParam();
  // A change of week empties the stored list, and a fresh store has no week recorded. Reading the
  // tasks first settles the week; otherwise the planted text would be wiped before it was parsed,
  // and nothing would be logged.
  if (std::string_view(c.key) == "finished weekly tasks") prefs.GetFinishedWeeklyTasks();
  store.SetString(c.key, c.value);
  eng::LogCapture log;
  EXPECT_TRUE(c.readsDefault(prefs));
  // The second read gets the default again but must add no line, so the count below stays at 1.
  EXPECT_TRUE(c.readsDefault(prefs));
  EXPECT_EQ(log.Count(c.key), 1) << c.key;
  EXPECT_EQ(log.Count(c.value), 0);
}

// The bad values fail in different ways. "12ab" shows that leading digits are not enough, "0.5"
// that a volume is a whole number, and "{}" for LimitedTimeOffers is valid JSON of the wrong
// shape. The table's Type is stored as a number, so the name "Bot" is refused too.
INSTANTIATE_TEST_SUITE_P(
    Keys, PrefsCorrupt,
    testing::Values(
        CorruptCase{"playerId", "12ab", [](auto& p) { return p.GetPlayerId() == 0; }},
        CorruptCase{"loginIdExpire", "soon", [](auto& p) { return p.GetLoginId() == 0; }},
        CorruptCase{"access token duration", "tomorrow",
                    [](auto& p) { return !p.GetAccessTokenActiveDuration(); }},
        CorruptCase{"levelup time", "yesterday", [](auto& p) { return !p.LastLevelupTime(); }},
        CorruptCase{"music volume", "loud",
                    [](auto& p) { return p.GetVolume(AudioType::Music) == 1.0f; }},
        CorruptCase{"sounds volume", "0.5",
                    [](auto& p) { return p.GetVolume(AudioType::Sounds) == 1.0f; }},
        CorruptCase{"finished weekly tasks", "[1,",
                    [](auto& p) { return p.GetFinishedWeeklyTasks().empty(); }},
        CorruptCase{"Game Data", "{\"Count\":",
                    [](auto& p) { return !p.template GetStoredGameData<AttemptRecord>(); }},
        CorruptCase{"table info", "{\"Type\":\"Bot\"}", [](auto& p) { return !p.GetTableInfo(); }},
        CorruptCase{"MatchData", "[{\"Seat\":1}", [](auto& p) { return !p.GetInitialMatchData(); }},
        CorruptCase{"Event Attempt", "null?",
                    [](auto& p) { return !p.template GetEventAttempt<AttemptRecord>(); }},
        CorruptCase{"LimitedTimeOffers", "{}", [](auto& p) { return p.GetSeenOffers().empty(); }},
        CorruptCase{
            "GA", "true",
            [](auto& p) { return !p.template GetGameAnalyticsOneTimeEvents<AttemptRecord>(); }},
        // a stored list that does not parse reads as an empty list, not as none
        CorruptCase{"Offers", "[{]",
                    [](auto& p) {
                      // Inside a generic lambda the type of p is dependent, so the word template
                      // is needed for the angle bracket to open an argument list.
                      auto offers = p.template GetShownOfferHistory<OfferRecord>();
                      // Both halves matter: a missing optional would mean none, and this case asks
                      // for a list that is present and empty.
                      return offers && offers->empty();
                    }}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in these names, so spaces are
      // dropped: "Game Data" becomes GameData. The keys must stay distinct after that, as
      // duplicate names are refused.
      std::string name;
      for (char ch : std::string(info.param.key))
        if (std::isalnum(static_cast<unsigned char>(ch))) name.push_back(ch);
      return name;
    });

TEST_F(Prefs, MalformedBadgeLogsItsErrorEachTimeAndReadsTheDefault) {
  store.SetString("Group badge", "{not json");
  eng::LogCapture log;
  BadgeModel badge = prefs.GetGroupBadge();
  EXPECT_EQ(badge.color, BadgeColors::Red);
  EXPECT_EQ(badge.IconId, 1);
  EXPECT_EQ(badge.FrameId, 1);
  // An assertion rather than an expectation, because the next lines index the first entry.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, eng::LogLevel::Error);
  // With a start position of 0, rfind matches only at the beginning, so this is a prefix test that
  // leaves room for details after the fixed text.
  EXPECT_EQ(log.lines()[0].text.rfind(kBadgeFormatInvalid, 0), 0u);

  prefs.SaveGroupBadge({4, 2, BadgeColors::Purple});
  // The colour is stored as its number, Purple being 2, so renumbering the enum would change the
  // meaning of saved badges.
  EXPECT_EQ(store.GetString("Group badge"), R"({"IconId":4,"FrameId":2,"color":2})");
  EXPECT_EQ(prefs.GetGroupBadge().color, BadgeColors::Purple);
  prefs.ClearGroupBadge();
  EXPECT_EQ(prefs.GetGroupBadge().IconId, 1);
}

TEST_F(Prefs, DeviceIdIsEncipheredOnceAndKept) {
  std::string id = prefs.GetDeviceId();
  // The full text is pinned: a change to the cipher, its settings or the plain id would give the
  // same device a different identifier.
  EXPECT_EQ(id, "xjoNTVT00ge1YR7qxnVI/7WMTXrj8zTdjwp5WsNrhY0=");
  EXPECT_EQ(store.GetString("deviceId"), id);
  EXPECT_EQ(prefs.GetDeviceId(), id);
  // Two calls were made but the platform was asked once; the second call was answered from the
  // store.
  EXPECT_EQ(deviceIdReads, 1);
}

// With no device id callback passed, the manager makes a UUID, keeps it under "install id" and
// enciphers that instead.
TEST(PrefsDesktop, DeviceIdComesFromAKeptInstallUuid) {
  eng::MemoryKeyValueStore store;
  LocalTime time;
  CipherSettings cipher{"abcdefgh12345678", "ijklmnop87654321", "Alpha_Bravos"};
  PlayerPrefsManager prefs(store, time, cipher);
  std::string first = prefs.CreateEncryptedDeviceId();
  std::string uuid = store.GetString("install id");
  ASSERT_EQ(uuid.size(), 36u);
  // In the 8-4-4-4-12 layout, index 14 is the first digit of the third group, which holds the UUID
  // version; 4 marks a random one.
  EXPECT_EQ(uuid[14], '4');
  EXPECT_EQ(prefs.CreateEncryptedDeviceId(), first);  // same install, same identifier
  EXPECT_EQ(first, CryptographyService(cipher.Salt, cipher.Vector).Encrypt(uuid, "Alpha_Bravos"));
}

TEST_F(Prefs, TokensAndTheirExpiryRoundTripAndNeverReachTheLog) {
  // Capture starts before the first write, so a line logged by the setters would be caught as
  // well.
  eng::LogCapture log;
  prefs.SetAccessToken("secret-access");
  prefs.SetRefreshToken("secret-refresh");
  DateTime expiry(nowTicks + 3600 * kTicksPerSecond, DateTimeKind::Local);
  prefs.SetAccessTokenActiveDuration(expiry);
  // The expiry is kept as the decimal text of its binary form, which carries the kind along with
  // the ticks; that is why the kind can be checked below.
  EXPECT_EQ(store.GetString("access token duration"), std::to_string(expiry.ToBinary()));
  auto back = prefs.GetAccessTokenActiveDuration();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Ticks(), expiry.Ticks());
  EXPECT_EQ(back->Kind(), DateTimeKind::Local);
  EXPECT_EQ(prefs.GetAccessToken(), "secret-access");

  prefs.EmailGotConfirmed();
  prefs.ClearRefreshToken();
  EXPECT_EQ(prefs.GetRefreshToken(), "");
  // The confirmation set just above does not outlast clearing the refresh token.
  EXPECT_FALSE(prefs.IsEmailConfirmed());
  EXPECT_TRUE(store.Has("refresh token"));  // cleared, never deleted
  prefs.ClearAccessToken();
  EXPECT_EQ(prefs.GetAccessToken(), "");
  // Both token texts begin with "secret", so one search covers them.
  EXPECT_EQ(log.Count("secret"), 0);
}

TEST_F(Prefs, LoginIdLivesTenMinutes) {
  // This is 2^53 + 1, the first whole number a double cannot hold. Passing through a double on the
  // way would turn it into 9007199254740992.
  prefs.SaveLoginId(9007199254740993);
  EXPECT_EQ(store.GetString("loginId"), "9007199254740993");
  // The clock now stands at 9 minutes 59 seconds after saving, and the id is still valid. One more
  // second makes exactly ten minutes, which already counts as expired.
  nowTicks += 10 * kTicksPerMinute - kTicksPerSecond;
  EXPECT_EQ(prefs.GetLoginId(), 9007199254740993);
  nowTicks += kTicksPerSecond;
  EXPECT_EQ(prefs.GetLoginId(), 0);
}

TEST_F(Prefs, LevelupTimeIsTheLocalNowToTheSecond) {
  prefs.Leveledup();
  auto t = prefs.LastLevelupTime();
  ASSERT_TRUE(t);
  // The starting clock is on a whole second, 10:00:00, so a stored form without fractions returns
  // the same ticks.
  EXPECT_EQ(t->Ticks(), nowTicks);
}

TEST_F(Prefs, WeeklyTasksStartAfreshInANewWeekAndANewYear) {
  // 2025-03-20 is a Thursday of week 11 of 2025.
  prefs.WeeklyTaskFinished(7);
  // Finishing the same task again adds nothing: the stored list below is [7,9], not [7,7,9].
  prefs.WeeklyTaskFinished(7);
  prefs.WeeklyTaskFinished(9);
  EXPECT_TRUE(prefs.IsWeeklyTaskLogged(7));
  EXPECT_EQ(store.GetString("finished weekly tasks"), "[7,9]");
  // Weeks begin on Saturday. With 4 January 2025 opening week 1, 15 March opens week 11 and 22
  // March opens week 12.
  EXPECT_EQ(store.GetInt("current week"), 11);

  nowTicks += 2 * kTicksPerDay;  // Saturday: the next week
  // This read performs the reset, so it has to come before the checks on the store. The emptied
  // list is stored as an empty string, not as "[]".
  EXPECT_FALSE(prefs.IsWeeklyTaskLogged(7));
  EXPECT_EQ(store.GetInt("current week"), 12);
  EXPECT_EQ(store.GetString("finished weekly tasks"), "");

  prefs.WeeklyTaskFinished(3);
  // 364 days are 52 whole weeks, which lands on Saturday 21 March 2026. The week number is 12 both
  // times, so the number alone cannot show that the stored tasks are stale; the year has to count
  // too.
  nowTicks += 364 * kTicksPerDay;  // week 12 again, a year later
  EXPECT_EQ(store.GetInt("current week"), 12);
  EXPECT_FALSE(prefs.IsWeeklyTaskLogged(3));
}

TEST_F(Prefs, WeeklyTasksFollowServerTime) {
  prefs.WeeklyTaskFinished(1);
  // Server time already in the next week while the device is still on Friday.
  nowTicks += kTicksPerDay;
  // The device reaches Friday 21 March, and the added day puts server time on Saturday 22 March.
  // Week 12 has begun by the server only, and that is enough to drop the task.
  time.SetLocalTimeDifference(kTicksPerDay);
  EXPECT_FALSE(prefs.IsWeeklyTaskLogged(1));
}

TEST_F(Prefs, RemindersReadTrueOnce) {
  prefs.SetReminderToBuyGem(true);
  EXPECT_TRUE(prefs.ShouldRemindToBuyGem());
  // Reading the reminder also clears it, so a caller that needs the answer twice must keep the
  // first result.
  EXPECT_FALSE(prefs.ShouldRemindToBuyGem());
  prefs.SetReminderToBuyGem(false);
  EXPECT_FALSE(prefs.ShouldRemindToBuyGem());
  prefs.SetReminderToBuyEmojiToken();
  EXPECT_TRUE(prefs.ShouldRemindToBuyEmojiToken());
  EXPECT_FALSE(prefs.ShouldRemindToBuyEmojiToken());
  EXPECT_EQ(store.GetInt("EmojiReminder"), 0);
}

TEST_F(Prefs, AudioAndVoiceSettingsUseTheirStoredForms) {
  prefs.SaveVolume(35, AudioType::Music);
  prefs.SaveVolume(80, AudioType(5));  // no key for other kinds
  EXPECT_EQ(store.GetString("music volume"), "35");
  // The volume is stored as a whole percentage and read as a fraction: 35 becomes 0.35. The write
  // for the unknown kind has touched neither volume.
  EXPECT_FLOAT_EQ(prefs.GetVolume(AudioType::Music), 0.35f);
  EXPECT_EQ(prefs.GetVolume(AudioType::Sounds), 1.0f);
  prefs.DisableSounds();
  // Switched off is stored as -1, and a missing value reads as enabled.
  EXPECT_EQ(store.GetInt("sound"), -1);
  EXPECT_FALSE(prefs.IsSoundEnabled());
  EXPECT_TRUE(prefs.IsMusicsEnabled());
  prefs.EnableSounds();
  EXPECT_TRUE(prefs.IsSoundEnabled());
  prefs.SetVoiceState(false);
  // The stored number runs against the key's name: 1 means that voice is off. An absent key
  // therefore reads as active, as the fresh install test expects.
  EXPECT_EQ(store.GetInt("VoiceIsActive"), 1);
  EXPECT_FALSE(prefs.IsVoiceActive());
}

TEST_F(Prefs, MatchRecordsRoundTrip) {
  prefs.SetTableInfo({std::nullopt, TableType::Bot});
  // An absent cost is written as null rather than left out, and the table type as its number.
  EXPECT_EQ(store.GetString("table info"), R"({"Cost":null,"Type":4})");
  auto table = prefs.GetTableInfo();
  ASSERT_TRUE(table);
  EXPECT_EQ(table->Type, TableType::Bot);
  EXPECT_FALSE(table->Cost);

  prefs.StoreInitialMatchData({{3, "Ali", 9007199254740993, 1}, {4, "Sara", 2, 2}});
  auto seats = prefs.GetInitialMatchData();
  ASSERT_TRUE(seats);
  ASSERT_EQ(seats->size(), 2u);
  // The id is above the range a double holds exactly, so this catches JSON code that reads numbers
  // as doubles.
  EXPECT_EQ((*seats)[0].Id, 9007199254740993);
  EXPECT_EQ((*seats)[1].DisplayName, "Sara");

  prefs.SetGameType(GameType::TeamRanked);
  EXPECT_EQ(prefs.GetGameType(), GameType::TeamRanked);
  prefs.SetPlayerId(-42);
  EXPECT_EQ(prefs.GetPlayerId(), -42);

  prefs.SaveEventAttempt(AttemptRecord{3});
  EXPECT_EQ(prefs.GetEventAttempt<AttemptRecord>()->Count, 3);
  prefs.StoreShownOfferData(std::vector<OfferRecord>{{5}});
  EXPECT_EQ(prefs.GetShownOfferHistory<OfferRecord>()->at(0).Id, 5);
  prefs.StoreSeenOffers({1, 2});
  EXPECT_EQ(prefs.GetSeenOffers(), (std::vector<int32_t>{1, 2}));
}

TEST_F(Prefs, FlagsAndTheEmailHook) {
  int reported = 0;
  prefs.onEmailSaved = [&] { ++reported; };
  prefs.SaveEmail("a@b.c");
  EXPECT_EQ(prefs.GetEmail(), "a@b.c");
  // One save calls the hook once.
  EXPECT_EQ(reported, 1);

  prefs.FirstStartCompleted();
  EXPECT_FALSE(prefs.IsFirstStart());
  EXPECT_EQ(store.GetString("first start completed"), "true");
  store.SetString("weekly task seen", "True");
  EXPECT_FALSE(prefs.IsWeeklyTaskHintSeen());  // only exactly "true"
  prefs.WeeklyTaskHintSeen();
  EXPECT_TRUE(prefs.IsWeeklyTaskHintSeen());
  prefs.TutorialFinished();
  EXPECT_FALSE(prefs.TutorialNeeded());
  prefs.SeenStarterPack();
  EXPECT_TRUE(prefs.HasSeenStarterPack());
}

}  // namespace
}  // namespace brimble
