#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/storage/key_value_store.h"

namespace eng {

// The store on disk: one SQLite file, opened once and kept open. Every write is its own
// transaction, synced (WAL, synchronous=FULL) before the call returns. The file and its side
// files are readable by the owner only, since tokens live there.
//
// Opening never fails: a file that is damaged or cannot be read is reported in the log and
// renamed to "<file>.corrupt-<n>", and the store starts empty in a new file. When no file can
// be used at all (the folder is not writable, another process holds a lock), the store runs
// from memory for this session and says so in the log.
class SqliteKeyValueStore final : public KeyValueStore {
 public:
  static constexpr std::string_view kFileName = "store.sqlite3";
  // How its log lines start, and the ends of those that say an unusable file was set aside.
  static constexpr std::string_view kLogPrefix = "KeyValueStore: ";
  static constexpr std::string_view kMovedAside = "); moved it to ";
  static constexpr std::string_view kKeptInMemory = "); keeping values in memory for this session";

  explicit SqliteKeyValueStore(std::filesystem::path file);
  ~SqliteKeyValueStore() override;
  SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
  SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

  const std::filesystem::path& file() const { return file_; }
  // False while the store runs from memory because the file could not be used.
  bool persistent() const;

 protected:
  std::optional<Value> Load(std::string_view key) const override;
  bool Store(std::string_view key, const Value& value) override;
  bool Erase(std::string_view key) override;

 private:
  struct Db;
  static std::unique_ptr<Db> OpenDb(const std::string& path, int* code, std::string* failure);

  std::filesystem::path file_;
  std::unique_ptr<Db> db_;
};

}  // namespace eng
