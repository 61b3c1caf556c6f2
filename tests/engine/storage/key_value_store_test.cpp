/*
 * Runs one set of checks against both the in-memory store and the SQLite store, through their
 * common interface. Each test body runs once per StoreKind, and the fixture uses that kind's
 * factory to build a new store with a temporary folder at hand. No state passes between tests, so
 * each one writes the keys it expects to find.
 */
#include "engine/storage/key_value_store.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/storage/memory_key_value_store.h"
#include "engine/storage/sqlite_key_value_store.h"
#include "support/temp_folder.h"

namespace eng {
namespace {

// The contract every store keeps, checked on each implementation.
struct StoreKind {
  const char* name;
  std::function<std::unique_ptr<KeyValueStore>(const std::filesystem::path& folder)> make;
};

class KeyValueStoreContract : public ::testing::TestWithParam<StoreKind> {
 protected:
  testing::TempFolder folder_;
  // Must stay below folder_: members are built in declaration order and destroyed in reverse, so
  // the store opens inside an existing folder and is gone before the folder object is.
  std::unique_ptr<KeyValueStore> store_ = GetParam().make(folder_.path());
};

TEST_P(KeyValueStoreContract, AbsentKeysReadTheFallback) {
  EXPECT_FALSE(store_->Has("access token"));
  EXPECT_EQ(store_->GetString("access token"), "");
  EXPECT_EQ(store_->GetInt("tutor"), 0);
  EXPECT_EQ(store_->GetString("access token", "none"), "none");
  EXPECT_EQ(store_->GetInt("music", 1), 1);
}

TEST_P(KeyValueStoreContract, SetOverwritesAndDeleteRemoves) {
  EXPECT_TRUE(store_->SetString("ip", "10.0.0.1"));
  EXPECT_TRUE(store_->SetString("ip", "10.0.0.2"));
  EXPECT_TRUE(store_->SetInt("music", -1));
  EXPECT_EQ(store_->GetString("ip"), "10.0.0.2");
  EXPECT_EQ(store_->GetInt("music"), -1);

  EXPECT_TRUE(store_->Delete("ip"));
  EXPECT_FALSE(store_->Has("ip"));
  EXPECT_EQ(store_->GetString("ip", "gone"), "gone");
  EXPECT_TRUE(store_->Has("music"));
  // Deleting an absent key also returns true, so the result does not tell whether anything was
  // removed.
  EXPECT_TRUE(store_->Delete("never written"));
}

TEST_P(KeyValueStoreContract, EmptyTextIsAValueNotAnAbsence) {
  store_->SetString("refresh token", "");
  EXPECT_TRUE(store_->Has("refresh token"));
  // The non-empty fallback is what tells a stored empty text from a missing key.
  EXPECT_EQ(store_->GetString("refresh token", "fallback"), "");
}

TEST_P(KeyValueStoreContract, OneValuePerKeyAndTheOtherTypeReadsTheFallback) {
  store_->SetInt("k", 5);
  EXPECT_EQ(store_->GetString("k", "text?"), "text?");
  EXPECT_EQ(store_->GetInt("k"), 5);

  store_->SetString("k", "5");  // replaces the integer rather than sitting beside it
  // Text is not converted to a number: a conversion would give 5, while -7 can only be the
  // fallback.
  EXPECT_EQ(store_->GetInt("k", -7), -7);
  EXPECT_EQ(store_->GetString("k"), "5");
  EXPECT_TRUE(store_->Has("k"));
}

TEST_P(KeyValueStoreContract, KeysAndTextsAreKeptByteForByte) {
  const std::string persian = "\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85";  // "salam" in Persian
  // The length is given because building from the bare literal would stop at the zero byte and
  // keep just "a".
  const std::string withNul("a\0b", 3);
  store_->SetString("", "empty key");
  store_->SetString("Key", "upper");
  store_->SetString("key", "lower");
  // Pasted into an SQL statement, the quote in this key would end the string literal early; the
  // value must come back under exactly this key.
  store_->SetString("key' OR '1'='1", persian);
  store_->SetString("nul", withNul);
  store_->SetInt("min", INT32_MIN);
  store_->SetInt("max", INT32_MAX);

  EXPECT_EQ(store_->GetString(""), "empty key");
  EXPECT_EQ(store_->GetString("Key"), "upper");
  EXPECT_EQ(store_->GetString("key"), "lower");
  EXPECT_EQ(store_->GetString("key' OR '1'='1"), persian);
  EXPECT_EQ(store_->GetString("nul"), withNul);
  EXPECT_EQ(store_->GetInt("min"), INT32_MIN);
  EXPECT_EQ(store_->GetInt("max"), INT32_MAX);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, KeyValueStoreContract,
    ::testing::Values(StoreKind{"Memory",
                                [](const std::filesystem::path&) {
                                  return std::make_unique<MemoryKeyValueStore>();
                                }},
                      StoreKind{"Sqlite",
                                [](const std::filesystem::path& folder) {
                                  return std::make_unique<SqliteKeyValueStore>(
                                      folder / SqliteKeyValueStore::kFileName);
                                }}),
    [](const ::testing::TestParamInfo<StoreKind>& info) { return info.param.name; });

}  // namespace
}  // namespace eng
