/*
 * Keeps the pairs in one SQLite table, reached through three statements that are prepared at
 * opening and reused by the calls. The constructor readies the folder and file, then has the
 * database configured and checked. A file that fails for a reason other than a lock is renamed
 * away and the opening tried once more; an in-memory database is the last resort. Load, Store and
 * Erase take the same path: borrow a statement, bind, step once, and let the guard reset it.
 */
#include "engine/storage/sqlite_key_value_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <string>
#include <system_error>
#include <utility>

#include "engine/core/log.h"

namespace eng {
namespace {

struct ConnectionCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Resets a statement when a call is done with it, so that it holds no lock between calls.
class ResetOnExit {
 public:
  explicit ResetOnExit(sqlite3_stmt* s) : s_(s) {}
  // Clearing the bindings matters as well as the reset: BindText leaves SQLite holding pointers
  // into the caller's text, which may be gone after the call.
  ~ResetOnExit() {
    sqlite3_reset(s_);
    sqlite3_clear_bindings(s_);
  }
  ResetOnExit(const ResetOnExit&) = delete;
  ResetOnExit& operator=(const ResetOnExit&) = delete;

 private:
  sqlite3_stmt* s_;
};

// The value column has no declared type, so each value keeps the type it was written with.
constexpr const char* kSetup =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=FULL;"
    "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;";
constexpr const char* kSelect = "SELECT value FROM kv WHERE key = ?1";
// One statement serves new and existing keys; excluded.value is the value the refused insert
// carried.
constexpr const char* kUpsert =
    "INSERT INTO kv(key, value) VALUES(?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* kDelete = "DELETE FROM kv WHERE key = ?1";

// SQLITE_STATIC means SQLite does not copy the text, so it must stay alive until the statement has
// been stepped and reset. The length is passed along, so the text needs no terminating zero.
int BindText(sqlite3_stmt* s, int index, std::string_view text) {
  // A null pointer would bind SQL NULL rather than empty text.
  return sqlite3_bind_text64(s, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                             SQLITE_UTF8);
}

std::string Quoted(std::string_view key) {
  return "\"" + std::string(key) + "\"";
}

// Creates the missing folders of `folder`, readable by the owner only.
bool CreateFolders(const std::filesystem::path& folder, std::string* failure) {
  // The parent of a bare file name is empty and stands for the current folder, so there is nothing
  // to create; this also ends the recursion for relative paths.
  if (folder.empty()) return true;
  std::error_code ec;
  if (std::filesystem::is_directory(folder, ec)) return true;
  // Parents come first: for /a/b/c with only /a present, the recursion stops at /a, then makes b
  // and then c. Folders that already exist keep their mode.
  if (!CreateFolders(folder.parent_path(), failure)) return false;
  // EEXIST is accepted because another process may have made the folder since the check above.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    *failure = "cannot create " + folder.string() + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

// Makes sure the file exists with mode 0600 before SQLite opens it; SQLite gives its side
// files the same mode.
bool PrepareFile(const std::filesystem::path& file, std::string* failure) {
  if (!CreateFolders(file.parent_path(), failure)) return false;
  // The mode given here applies only to a file that this call creates; the fchmod below brings an
  // existing one to 0600.
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    *failure = std::string("cannot open: ") + std::strerror(errno);
    return false;
  }
  struct stat st {};
  bool ok = true;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    *failure = "not a regular file";
    ok = false;
  } else if ((st.st_mode & 0777) != 0600 && ::fchmod(fd, 0600) != 0) {
    *failure = std::string("cannot restrict its mode: ") + std::strerror(errno);
    ok = false;
  }
  ::close(fd);
  return ok;
}

// Renames the file and its side files to the first free "<file>.corrupt-<n>".
bool MoveAside(const std::filesystem::path& file, std::filesystem::path* aside) {
  std::error_code ec;
  for (int n = 1; n < 1000; ++n) {
    std::filesystem::path candidate = file.string() + ".corrupt-" + std::to_string(n);
    // With ".corrupt-1" taken, the next candidate is ".corrupt-2", so earlier copies are kept;
    // after 999 the search gives up.
    if (std::filesystem::exists(candidate, ec)) continue;
    std::filesystem::rename(file, candidate, ec);
    if (ec) return false;
    for (const char* side : {"-wal", "-shm", "-journal"}) {
      std::filesystem::path from = file.string() + side;
      if (!std::filesystem::exists(from, ec)) continue;
      // A side file left behind would be replayed into the new, empty store.
      std::filesystem::rename(from, candidate.string() + side, ec);
      if (ec) std::filesystem::remove(from, ec);
    }
    *aside = candidate;
    return true;
  }
  return false;
}

}  // namespace

struct SqliteKeyValueStore::Db {
  Connection connection;  // declared first, so it is closed after the statements
  Statement select;
  Statement upsert;
  Statement erase;
  // Set by the constructor once the file is open, so the in-memory database keeps false.
  bool persistent = false;

  std::string Error() const { return sqlite3_errmsg(connection.get()); }
};

std::unique_ptr<SqliteKeyValueStore::Db> SqliteKeyValueStore::OpenDb(const std::string& path,
                                                                     int* code,
                                                                     std::string* failure) {
  auto db = std::make_unique<Db>();
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite usually hands out a connection even when opening fails. Owning it at once closes it on
  // every return, while its message can still be read in the lambda below.
  db->connection.reset(raw);
  auto fail = [&](int result) {
    *code = result;
    *failure = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(result);
    return nullptr;
  };
  if (rc != SQLITE_OK) return fail(rc);
  // Waits up to a second for another connection's lock before a call reports SQLITE_BUSY.
  sqlite3_busy_timeout(raw, 1000);
  // SQLite reads the file lazily, so one that is not a database usually fails here and not at the
  // open above.
  if ((rc = sqlite3_exec(raw, kSetup, nullptr, nullptr, nullptr)) != SQLITE_OK) return fail(rc);

  // Damage past the first page shows only when the pages are read.
  sqlite3_stmt* check = nullptr;
  if ((rc = sqlite3_prepare_v2(raw, "PRAGMA quick_check", -1, &check, nullptr)) != SQLITE_OK)
    return fail(rc);
  Statement checkOwner(check);
  if ((rc = sqlite3_step(check)) != SQLITE_ROW) return fail(rc);
  const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
  // Damage is reported as ordinary rows of text, so the step succeeds and the text has to be
  // compared. The code is set by hand because SQLite returned no error.
  if (!verdict || std::strcmp(verdict, "ok") != 0) {
    *code = SQLITE_CORRUPT;
    *failure = verdict ? verdict : "integrity check failed";
    return nullptr;
  }
  // Finalizing the check ends its read before the lasting statements are prepared.
  checkOwner.reset();

  for (auto [sql, slot] : {std::pair{kSelect, &db->select}, std::pair{kUpsert, &db->upsert},
                           std::pair{kDelete, &db->erase}}) {
    sqlite3_stmt* s = nullptr;
    rc = sqlite3_prepare_v3(raw, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    slot->reset(s);
  }
  return db;
}

SqliteKeyValueStore::SqliteKeyValueStore(std::filesystem::path file) : file_(std::move(file)) {
  const std::string where = std::string(kLogPrefix) + "cannot use " + file_.string() + " (";
  // The second pass is reached only after the file was moved aside, and it works on a new file. If
  // that fails too, the store goes to memory.
  for (int attempt = 0; attempt < 2 && !db_; ++attempt) {
    std::string failure;
    bool busy = false;
    if (PrepareFile(file_, &failure)) {
      int code = SQLITE_OK;
      db_ = OpenDb(file_.string(), &code, &failure);
      if (db_) {
        db_->persistent = true;
        return;
      }
      // The low byte is the primary code: SQLITE_BUSY_RECOVERY is 261, and 261 & 0xff gives 5,
      // SQLITE_BUSY.
      busy = (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
    }
    std::error_code ec;
    std::filesystem::path aside;
    // A locked file may be intact and in use elsewhere, so it stays where it is. If the file does
    // not exist, for instance because its folder could not be made, there is nothing to move and
    // the loop ends.
    if (attempt == 0 && !busy && std::filesystem::exists(file_, ec) && MoveAside(file_, &aside)) {
      Log::Error(where + failure + std::string(kMovedAside) + aside.string() +
                 " and starting empty");
      continue;
    }
    Log::Error(where + failure + std::string(kKeptInMemory));
    break;
  }
  int code = SQLITE_OK;
  std::string failure;
  // If even this fails, db_ is null: Load then finds nothing, and Store and Erase return false.
  db_ = OpenDb(":memory:", &code, &failure);
}

SqliteKeyValueStore::~SqliteKeyValueStore() = default;

bool SqliteKeyValueStore::persistent() const {
  return db_ && db_->persistent;
}

std::optional<KeyValueStore::Value> SqliteKeyValueStore::Load(std::string_view key) const {
  if (!db_) return std::nullopt;
  sqlite3_stmt* s = db_->select.get();
  ResetOnExit reset(s);
  BindText(s, 1, key);
  int rc = sqlite3_step(s);
  if (rc == SQLITE_DONE) return std::nullopt;
  if (rc != SQLITE_ROW) {
    Log::Error(std::string(kLogPrefix) + "reading " + Quoted(key) + " failed: " + db_->Error());
    return std::nullopt;
  }
  switch (sqlite3_column_type(s, 0)) {
    case SQLITE_INTEGER: {
      sqlite3_int64 n = sqlite3_column_int64(s, 0);
      // SQLite integers have 64 bits. A stored 2147483648 is one above the int32_t maximum and
      // reads as absent instead of wrapping to a negative number.
      if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max())
        return std::nullopt;
      return Value(static_cast<int32_t>(n));
    }
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
      // The byte count is taken after the text call, so it measures the UTF-8 form, and passing it
      // keeps zero bytes inside the text.
      return Value(std::string(text ? text : "", sqlite3_column_bytes(s, 0)));
    }
    default:
      // Store writes only integers and text, so a real, blob or NULL comes from elsewhere and
      // reads as absent.
      return std::nullopt;
  }
}

bool SqliteKeyValueStore::Store(std::string_view key, const Value& value) {
  if (!db_) return false;
  sqlite3_stmt* s = db_->upsert.get();
  ResetOnExit reset(s);
  BindText(s, 1, key);
  if (const auto* text = std::get_if<std::string>(&value)) {
    BindText(s, 2, *text);
  } else {
    sqlite3_bind_int(s, 2, std::get<int32_t>(value));
  }
  if (sqlite3_step(s) != SQLITE_DONE) {
    // Names the key but not the value, since values can be tokens.
    Log::Error(std::string(kLogPrefix) + "writing " + Quoted(key) + " failed: " + db_->Error());
    return false;
  }
  return true;
}

bool SqliteKeyValueStore::Erase(std::string_view key) {
  if (!db_) return false;
  sqlite3_stmt* s = db_->erase.get();
  ResetOnExit reset(s);
  BindText(s, 1, key);
  // A DELETE that matches no row also ends in SQLITE_DONE, so erasing an absent key returns true.
  if (sqlite3_step(s) != SQLITE_DONE) {
    Log::Error(std::string(kLogPrefix) + "deleting " + Quoted(key) + " failed: " + db_->Error());
    return false;
  }
  return true;
}

}  // namespace eng
