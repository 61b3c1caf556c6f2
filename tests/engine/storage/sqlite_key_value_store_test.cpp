/*
 * Checks what the SQLite store does with its file: values outlive the object, writes are visible
 * to a second connection at once, and modes are narrowed to the owner. Other tests spoil the file
 * or its folder first, then open a store and expect it to work regardless, either on a new file or
 * from memory. The tests look at the outcome from three sides: the store's own answers, the files
 * on disk and the captured log.
 */
#include "engine/storage/sqlite_key_value_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/log.h"
#include "support/temp_folder.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened reads as an empty string, because the iterator over a failed
  // stream equals the end iterator.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& file, const std::string& bytes) {
  // The temporary stream is closed at the end of this statement, so the bytes are in the file
  // before the function returns.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

unsigned Mode(const fs::path& file) {
  struct stat st {};
  // Only the permission bits are kept. A failed stat gives 0, so comparing with 0600 also fails
  // when the file is missing.
  return ::stat(file.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
}

class SqliteStore : public ::testing::Test {
 protected:
  testing::TempFolder folder_;
  // The two folders between the temporary folder and the file are not made here; opening the store
  // has to create them.
  fs::path file_ = folder_.path() / "data" / "brimble" / SqliteKeyValueStore::kFileName;
};

TEST_F(SqliteStore, ValuesSurviveReopening) {
  {
    SqliteKeyValueStore store(file_);
    ASSERT_TRUE(store.persistent());
    store.SetString("access token", "abc");
    store.SetInt("tutor", 1);
    store.SetString("ip", "x");
    store.Delete("ip");
  }
  SqliteKeyValueStore store(file_);
  EXPECT_TRUE(store.persistent());
  EXPECT_EQ(store.GetString("access token"), "abc");
  EXPECT_EQ(store.GetInt("tutor"), 1);
  EXPECT_FALSE(store.Has("ip"));
}

TEST_F(SqliteStore, AWriteIsCommittedBeforeTheCallReturns) {
  SqliteKeyValueStore writer(file_);
  writer.SetString("refresh token", "r1");
  // A second connection sees only what is committed to the file.
  SqliteKeyValueStore reader(file_);
  EXPECT_EQ(reader.GetString("refresh token"), "r1");
  // The reader is already open at this point, so it must look at the file again rather than answer
  // from what it saw when it opened.
  writer.SetInt("music", -1);
  EXPECT_EQ(reader.GetInt("music"), -1);
}

TEST_F(SqliteStore, FolderAndFilesAreTheOwnersOnly) {
  SqliteKeyValueStore store(file_);
  store.SetString("access token", "secret");
  EXPECT_EQ(Mode(file_.parent_path()), 0700u);
  EXPECT_EQ(Mode(file_), 0600u);
  fs::path wal = file_.string() + "-wal";
  if (fs::exists(wal)) {
    EXPECT_EQ(Mode(wal), 0600u);
  }
}

TEST_F(SqliteStore, AnExistingFileWithAWiderModeIsTightened) {
  { SqliteKeyValueStore store(file_); }
  // The store above is closed before the mode is widened, so it is the next opening that has to
  // narrow it.
  ASSERT_EQ(::chmod(file_.c_str(), 0644), 0);
  SqliteKeyValueStore store(file_);
  EXPECT_TRUE(store.persistent());
  EXPECT_EQ(Mode(file_), 0600u);
}

// A damaged file is moved aside with its bytes intact; the store starts empty, keeps working
// and keeps what it is given from then on.
struct Damage {
  const char* name;
  void (*apply)(const fs::path& file);
};

class DamagedFile : public SqliteStore, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFile, IsMovedAsideAndTheStoreStartsEmpty) {
  {
    SqliteKeyValueStore store(file_);
    // 200 values of 64 bytes are 12800 bytes of text alone, which carries the file past the 8192
    // bytes that one of the damages requires.
    for (int i = 0; i < 200; ++i) store.SetString("key " + std::to_string(i), std::string(64, 'v'));
  }
  GetParam().apply(file_);
  // Taken after the damage and before the store opens, since opening moves the file away.
  const std::string damaged = ReadAll(file_);

  LogCapture log;
  {
    SqliteKeyValueStore store(file_);
    EXPECT_TRUE(store.persistent());
    EXPECT_FALSE(store.Has("key 1"));
    EXPECT_TRUE(store.SetString("access token", "fresh"));
  }
  const fs::path aside = file_.string() + ".corrupt-1";
  EXPECT_TRUE(log.Contains(std::string(SqliteKeyValueStore::kMovedAside) + aside.string()));
  ASSERT_TRUE(fs::exists(aside));
  EXPECT_EQ(ReadAll(aside), damaged);

  SqliteKeyValueStore reopened(file_);
  EXPECT_EQ(reopened.GetString("access token"), "fresh");
  EXPECT_FALSE(fs::exists(file_.string() + ".corrupt-2"));
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedFile,
    ::testing::Values(Damage{"NotADatabase",
                             [](const fs::path& f) { WriteAll(f, std::string(10000, 'x')); }},
                      Damage{"HeaderKeptPagesOverwritten",
                             [](const fs::path& f) {
                               std::string bytes = ReadAll(f);
                               ASSERT_GT(bytes.size(), 8192u);
                               // The first 4096 bytes stay as they were, so the file still begins
                               // like a database and the damage shows only further in.
                               for (size_t i = 4096; i < bytes.size(); ++i) bytes[i] = '\xff';
                               WriteAll(f, bytes);
                             }},
                      Damage{"Truncated", [](const fs::path& f) { fs::resize_file(f, 1000); }}),
    [](const ::testing::TestParamInfo<Damage>& info) { return info.param.name; });

TEST_F(SqliteStore, AnUnreadableFileIsMovedAside) {
  if (::geteuid() == 0) GTEST_SKIP() << "file modes do not bind the superuser";
  { SqliteKeyValueStore store(file_); }
  // Mode 0 stops the file from being opened, but renaming it depends on the folder's permissions,
  // so it can still be moved aside.
  ASSERT_EQ(::chmod(file_.c_str(), 0), 0);
  LogCapture log;
  SqliteKeyValueStore store(file_);
  EXPECT_TRUE(store.persistent());
  EXPECT_TRUE(log.Contains(SqliteKeyValueStore::kMovedAside));
  EXPECT_TRUE(store.SetInt("tutor", 1));
}

TEST_F(SqliteStore, WithoutAUsableFolderItRunsFromMemory) {
  // A plain file takes the name of the first folder on the path, so the folders below it cannot be
  // created.
  WriteAll(folder_.path() / "data", "a file where a folder should be");
  LogCapture log;
  SqliteKeyValueStore store(file_);
  EXPECT_FALSE(store.persistent());
  EXPECT_TRUE(log.Contains(SqliteKeyValueStore::kKeptInMemory));
  EXPECT_TRUE(store.SetString("access token", "t"));
  EXPECT_EQ(store.GetString("access token"), "t");
}

}  // namespace
}  // namespace eng
