#include "foundation/state/device_identifier.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "engine/storage/atomic_file.h"
#include "engine/storage/memory_key_value_store.h"
#include "engine/storage/sqlite_key_value_store.h"
#include "support/temp_folder.h"

namespace brimble {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
  return eng::ReadSmallFile(file, 1024).value_or("(unreadable)");
}

class InstallId : public ::testing::Test {
 protected:
  eng::testing::TempFolder folder_;
  fs::path store_ = folder_.path() / eng::SqliteKeyValueStore::kFileName;
  fs::path file_ = folder_.path() / DeviceIdentifier::kFileName;
};

TEST_F(InstallId, ADamagedStoreMovedAsideDoesNotTakeIt) {
  std::string id;
  {
    eng::SqliteKeyValueStore store(store_);
    id = DeviceIdentifier::Get(store, file_);
  }
  ASSERT_EQ(id.size(), 36u);
  std::ofstream(store_, std::ios::binary | std::ios::trunc) << std::string(10000, 'x');

  eng::SqliteKeyValueStore fresh(store_);
  ASSERT_TRUE(fs::exists(store_.string() + ".corrupt-1"));
  EXPECT_EQ(DeviceIdentifier::Get(fresh, file_), id);
  EXPECT_EQ(fresh.GetString(DeviceIdentifier::kKey), id);  // the store's copy is back too
}

TEST_F(InstallId, IsWrittenOnceWholeAndOwnerOnly) {
  eng::MemoryKeyValueStore store;
  const std::string id = DeviceIdentifier::Get(store, file_);
  EXPECT_EQ(ReadAll(file_), id);
  struct stat st {};
  ASSERT_EQ(::stat(file_.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  const auto written = st.st_mtim;

  eng::MemoryKeyValueStore other;
  EXPECT_EQ(DeviceIdentifier::Get(other, file_), id);
  ASSERT_EQ(::stat(file_.c_str(), &st), 0);
  EXPECT_EQ(st.st_mtim.tv_nsec, written.tv_nsec);
  EXPECT_EQ(st.st_mtim.tv_sec, written.tv_sec);
  for (const auto& entry : fs::directory_iterator(folder_.path()))
    EXPECT_EQ(entry.path().filename(), DeviceIdentifier::kFileName);  // no temporary left
}

TEST_F(InstallId, AnInstallFromBeforeTheFileKeepsItsId) {
  eng::MemoryKeyValueStore store;
  store.SetString(DeviceIdentifier::kKey, "0b7f6a52-4d1c-4e8a-9b3f-2c6d8e1a5f90");
  EXPECT_EQ(DeviceIdentifier::Get(store, file_), "0b7f6a52-4d1c-4e8a-9b3f-2c6d8e1a5f90");
  EXPECT_EQ(ReadAll(file_), "0b7f6a52-4d1c-4e8a-9b3f-2c6d8e1a5f90");
}

TEST_F(InstallId, AFileThatCannotBeAnIdIsReplaced) {
  for (const std::string& junk : {std::string(), std::string("a b"), std::string(100, 'a')}) {
    std::ofstream(file_, std::ios::binary | std::ios::trunc) << junk;
    eng::MemoryKeyValueStore store;
    const std::string id = DeviceIdentifier::Get(store, file_);
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(ReadAll(file_), id);
  }
}

}  // namespace
}  // namespace brimble
