// The stand-in world's state file: accounts and sign-ins as JSON, rewritten whole after every
// change (the world is small) through a temporary file, so a stopped stand-in never leaves a
// half-written state behind.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "standin/world/world_state.h"

namespace standin {
namespace {

// A WorldSession as the file holds it, differing only in the expiry, which is kept in Unix
// seconds.
struct StoredSession {
  int64_t accountId = 0;
  std::string accessToken;
  std::string refreshToken;
  int32_t platform = kNoPlatform;
  std::string platformVersion;
  int64_t accessExpiryUnixSeconds = 0;
};

// Pending e-mail logins are not part of it: after a restart their ids are unknown and login ids
// count from 7001 again.
struct StoredWorld {
  std::vector<WorldAccount> accounts;
  std::vector<StoredSession> sessions;
  int64_t nextAccountId = 1001;
};

}  // namespace

// The account fields kept in the file. A field added to WorldAccount must be added here too, or it
// will not last beyond the process.
BRIMBLE_JSON(WorldAccount, id, deviceId, email, displayName, avatar, crownId, level, experience,
             experienceCapacity, coins, gems, giftCoins, giftGems, score, levelUpCoinReward,
             hasActiveMatch, phoneNumber, passwordHash, gmail, groupId, groupRole, groupSeenEventId,
             rulesAccepted, askRating)
namespace {
BRIMBLE_JSON(StoredSession, accountId, accessToken, refreshToken, platform, platformVersion,
             accessExpiryUnixSeconds)
BRIMBLE_JSON(StoredWorld, accounts, sessions, nextAccountId)

// Steady-clock instants do not survive the process: they travel as wall-clock seconds.
int64_t ToUnix(std::chrono::steady_clock::time_point at) {
  // Carries the time left over to the wall clock: with 90 s left at Unix time 1000.6 the result is
  // 1090, the fraction being cut. An instant already past gives a negative rest and stays in the
  // past.
  const auto left = at - std::chrono::steady_clock::now();
  return std::chrono::duration_cast<std::chrono::seconds>(
             (std::chrono::system_clock::now() + left).time_since_epoch())
      .count();
}

std::chrono::steady_clock::time_point FromUnix(int64_t seconds) {
  const auto at = std::chrono::system_clock::time_point(std::chrono::seconds(seconds));
  // The time the process was down counts against the token: of 90 s left at saving, about 30
  // remain when loaded 60 s later.
  return std::chrono::steady_clock::now() +
         std::chrono::duration_cast<std::chrono::steady_clock::duration>(
             at - std::chrono::system_clock::now());
}

}  // namespace

void WorldState::Load() {
  if (options_.stateFile.empty()) return;
  std::ifstream in(options_.stateFile);
  if (!in) return;
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  std::optional<StoredWorld> stored = platform::json::FromJson<StoredWorld>(text.str(), &error);
  // Nothing has been changed yet, so a failed parse leaves the accounts, sessions and counter at
  // their initial values.
  if (!stored) {
    eng::Log::Warning("standin: state file unreadable, starting empty: " + error);
    return;
  }
  for (WorldAccount& account : stored->accounts) {
    // New ids must lie above every loaded one and not below the stored counter: accounts 1001 and
    // 1005 with a stored counter of 1003 make the next id 1006.
    nextAccountId_ = std::max(nextAccountId_, account.id + 1);
    accounts_[account.id] = std::move(account);
  }
  nextAccountId_ = std::max(nextAccountId_, stored->nextAccountId);
  for (StoredSession& s : stored->sessions) {
    // Accounts are loaded first so that a session whose account is not in the file can be dropped
    // here.
    if (!accounts_.count(s.accountId)) continue;
    sessions_.push_back(
        WorldSession{s.accountId, std::move(s.accessToken), std::move(s.refreshToken), s.platform,
                     std::move(s.platformVersion), FromUnix(s.accessExpiryUnixSeconds)});
  }
}

void WorldState::Save() const {
  if (options_.stateFile.empty()) return;
  StoredWorld stored;
  stored.nextAccountId = nextAccountId_;
  for (const auto& [id, account] : accounts_) stored.accounts.push_back(account);
  for (const WorldSession& s : sessions_) {
    stored.sessions.push_back(StoredSession{s.accountId, s.accessToken, s.refreshToken, s.platform,
                                            s.platformVersion, ToUnix(s.accessExpiry)});
  }
  namespace fs = std::filesystem;
  const fs::path path(options_.stateFile);
  std::error_code ec;
  // The error code is not looked at: without the directory, opening the temporary file fails and
  // is reported below.
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  // Placed beside the real file so that the rename stays within one file system.
  const fs::path temporary = path.string() + ".tmp";
  {
    // The old state file is untouched while this is written, and an early return keeps it. The
    // enclosing block closes the stream, which flushes it, before the rename.
    std::ofstream out(temporary, std::ios::trunc);
    out << platform::json::ToJson(stored);
    if (!out) {
      eng::Log::Warning("standin: cannot write the state file " + path.string());
      return;
    }
  }
  fs::rename(temporary, path, ec);
  if (ec) eng::Log::Warning("standin: cannot replace the state file " + path.string());
}

}  // namespace standin
