// What the client reads back from its own disk: the store's file itself, and every typed value
// the preferences read from it (numbers, dates, records kept as JSON). The first byte picks.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "check.h"
#include "engine/core/log.h"
#include "engine/storage/memory_key_value_store.h"
#include "engine/storage/sqlite_key_value_store.h"
#include "foundation/state/device_identifier.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/state/stored_dates.h"

namespace {

namespace fs = std::filesystem;
using fuzz::Require;

// A reader never takes what its writer could not have written: what it reads, written again,
// reads the same.
void CheckDates(std::string_view text) {
  // A text the parser refuses is no failure; only accepted ones go round again. Ticks and kind are
  // compared apart, so a date that kept its time but lost its kind is caught.
  if (auto binary = brimble::ParseBinaryDateText(text)) {
    auto again = brimble::ParseBinaryDateText(brimble::FormatBinaryDateText(*binary));
    Require(again && again->Ticks() == binary->Ticks() && again->Kind() == binary->Kind(),
            "a binary date read is written and read again the same", text);
  }
  if (auto local = brimble::ParseLocalDateText(text)) {
    const std::string written = brimble::FormatLocalDateText(*local);
    Require(brimble::ParseLocalDateText(written) == local,
            "a local date read is written and read again the same", written);
  }
}

// Lines of "key\tvalue" into the store; a value of "#n" is the number n.
void Fill(eng::KeyValueStore& store, std::string_view text) {
  // Each pass takes one line off the front, so the loop ends even when the last line has no
  // newline.
  while (!text.empty()) {
    // Without a newline find gives npos, and the minimum turns that into the rest of the text.
    const size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    // For the last line end + 1 lies one past the size, and remove_prefix must not be given more
    // than the size.
    text.remove_prefix(std::min(end + 1, text.size()));
    const size_t tab = line.find('\t');
    if (tab == std::string_view::npos) continue;
    // Only the first tab splits the line: "a\tb\tc" stores "b\tc" under "a". A repeated key is
    // simply set again.
    const std::string_view key = line.substr(0, tab), value = line.substr(tab + 1);
    if (!value.empty() && value[0] == '#') {
      // The copy into a std::string gives strtol the terminating zero a string_view lacks. "#12"
      // stores 12, while "#" and "#abc" store 0.
      store.SetInt(key, static_cast<int32_t>(
                            std::strtol(std::string(value.substr(1)).c_str(), nullptr, 10)));
    } else {
      store.SetString(key, value);
    }
  }
}

// Most results are dropped, as the point is that each getter copes with whatever the store holds.
// The clock, the keys and the device name are fixed, so that a run depends on the store's content
// alone and a failing input can be replayed.
void ReadEverything(eng::KeyValueStore& store) {
  brimble::LocalTime time(
      [] { return platform::DateTime(638'400'000'000'000'000, platform::DateTimeKind::Local); });
  brimble::PlayerPrefsManager prefs(store, time, {"abcdefgh12345678", "ijklmnop87654321", "pw"},
                                    [] { return std::string("device"); });
  (void)prefs.GetDeviceId();
  (void)prefs.GetAccessTokenActiveDuration();
  (void)prefs.IsFirstStart();
  (void)prefs.GetPlayerId();
  (void)prefs.IsEmailConfirmed();
  (void)prefs.GetLoginId();
  (void)prefs.LastLevelupTime();
  (void)prefs.GetFinishedWeeklyTasks();
  (void)prefs.IsWeeklyTaskHintSeen();
  (void)prefs.TutorialNeeded();
  for (auto type : {brimble::AudioType::Music, brimble::AudioType::Sounds}) {
    const float volume = prefs.GetVolume(type);
    // Only NaN differs from itself, so this fails exactly when the stored volume was read as NaN.
    Require(volume == volume, "a volume is a number");
  }
  (void)prefs.IsSoundEnabled();
  (void)prefs.IsVoiceActive();
  (void)prefs.ShouldRemindToBuyGem();
  (void)prefs.ShouldRemindToBuyEmojiToken();
  (void)prefs.GetTableInfo();
  (void)prefs.GetInitialMatchData();
  (void)prefs.GetGameType();
  (void)prefs.GetGroupBadge();
  (void)prefs.GetEventId();
  (void)prefs.GetSeenOffers();
  (void)prefs.HasSeenStarterPack();
}

// The store's file as found on disk.
void OpenFile(std::string_view bytes) {
  // The folder is made once per process and named by process id, so that fuzzers running side by
  // side do not overwrite each other's file.
  static const fs::path folder = [] {
    fs::path f = fs::temp_directory_path() / ("brimble-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(f);
    return f;
  }();
  std::error_code ec;
  // Whatever the previous input left in the folder goes first, so that no input sees the files of
  // another.
  for (const auto& entry : fs::directory_iterator(folder, ec)) fs::remove(entry.path(), ec);
  const fs::path file = folder / eng::SqliteKeyValueStore::kFileName;
  // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
  // before the store opens the file.
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  eng::SqliteKeyValueStore store(file);
  Require(store.persistent(), "a damaged file is moved aside and the store starts afresh");
  ReadEverything(store);
  // Reading alone would not show a store that opened but refuses writes, so one value is written
  // and read back.
  Require(store.SetString("probe", "x") && store.GetString("probe") == "x",
          "the store opened takes writes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A static initialiser runs once, so the silent log sink is set on the first input and stays for
  // the whole run.
  static const bool quiet = [] {
    eng::Log::SetSink([](eng::LogLevel, std::string_view) {});
    return true;
  }();
  (void)quiet;
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  // The remainder picks the target: bytes 0, 3, 6 and so on test dates, 1, 4, 7 a store in memory,
  // and 2, 5, 8 a store file.
  switch (data[0] % 3) {
    case 0:
      CheckDates(text);
      break;
    case 1: {
      eng::MemoryKeyValueStore store;
      Fill(store, text);
      ReadEverything(store);
      break;
    }
    default:
      OpenFile(text);
      break;
  }
  return 0;
}
