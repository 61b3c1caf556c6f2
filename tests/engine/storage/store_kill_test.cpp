// The store's process killed at random moments while it writes, many times in a row.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/sqlite_key_value_store.h"
#include "support/temp_folder.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 24;
constexpr int kKills = 40;

std::string Key(int k) {
  return "key " + std::to_string(k);
}

// Generation g's value of key k: its own text at a size of its own, up to a few pages.
std::string Value(int g, int k) {
  const std::string head = "g" + std::to_string(g) + "k" + std::to_string(k) + ":";
  const size_t size = static_cast<size_t>((g * 7919 + k * 104729) % 9000);
  return head + std::string(size, static_cast<char>('a' + (g + k) % 26));
}

// Every third key holds a number.
bool NumberKey(int k) {
  return k % 3 == 2;
}

// In the child: writes generation g of every key in turn, telling the parent after each write
// that returned, then waits to be killed.
[[noreturn]] void WriteGeneration(const fs::path& file, int g, int ack) {
  SqliteKeyValueStore store(file);
  for (int k = 0; k < kKeys; ++k) {
    const bool ok = NumberKey(k) ? store.SetInt(Key(k), g) : store.SetString(Key(k), Value(g, k));
    const char c = ok ? '+' : '-';
    if (::write(ack, &c, 1) != 1) ::_exit(2);
  }
  for (;;) ::pause();
}

unsigned Mode(const fs::path& file) {
  struct stat st {};
  return ::stat(file.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
}

TEST(StoreUnderKills, OpensReadableEveryTimeWithEachValueOldOrNew) {
  testing::TempFolder folder;
  const fs::path file = folder.path() / SqliteKeyValueStore::kFileName;
  std::mt19937 random(20261229);
  std::vector<int> generation(kKeys, 0);  // what each key holds; 0 for nothing yet
  LogCapture log;
  for (int g = 1; g <= kKills; ++g) {
    SCOPED_TRACE("kill " + std::to_string(g));
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeFds[0]);
      WriteGeneration(file, g, pipeFds[1]);
    }
    ::close(pipeFds[1]);
    // Killed after a random number of writes have returned, in the middle of the next ones.
    const int acknowledged = std::uniform_int_distribution<int>(0, kKeys - 1)(random);
    for (int n = 0; n < acknowledged; ++n) {
      char c = 0;
      ASSERT_EQ(::read(pipeFds[0], &c, 1), 1);
      ASSERT_EQ(c, '+');
    }
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ::close(pipeFds[0]);

    SqliteKeyValueStore store(file);
    ASSERT_TRUE(store.persistent());
    for (int k = 0; k < kKeys; ++k) {
      SCOPED_TRACE(Key(k));
      const int old = generation[k];
      int now = -1;
      if (NumberKey(k)) {
        const int32_t n = store.GetInt(Key(k), -1);
        if (n == g || (n == old && old > 0) || (n == -1 && old == 0)) now = n == -1 ? 0 : n;
      } else {
        const std::string text = store.GetString(Key(k), "none");
        if (text == Value(g, k))
          now = g;
        else if (old > 0 && text == Value(old, k))
          now = old;
        else if (old == 0 && text == "none")
          now = 0;
      }
      ASSERT_NE(now, -1) << "neither the old value nor the new one";
      if (k < acknowledged) {
        EXPECT_EQ(now, g) << "a write that returned was lost";
      }
      generation[k] = now;
    }
    for (const char* side : {"", "-wal", "-shm"}) {
      const fs::path f = file.string() + side;
      if (fs::exists(f)) {
        EXPECT_EQ(Mode(f), 0600u) << f;
      }
    }
  }
  EXPECT_FALSE(fs::exists(file.string() + ".corrupt-1"));
  EXPECT_FALSE(log.Contains(eng::SqliteKeyValueStore::kLogPrefix));
}

}  // namespace
}  // namespace eng
