/*
 * Keeps accounts, sessions and pending e-mail logins in memory behind one mutex and hands out
 * copies, so a change to an account counts only when made through Update. AddAccount, Update and
 * SignIn also rewrite the state file, if one is set. SignIn creates a session with two random
 * tokens; Authorized takes the access token from a request and SessionOf looks it up, while
 * Refresh trades the refresh token for a new session. The mutex is not recursive: a method holding
 * it must not call another that locks, and the sources of counts, quests and mail are called after
 * its release.
 */
#include "standin/world/world_state.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace standin {

WorldState::WorldState(WorldOptions options)
    : options_(std::move(options)), random_(std::random_device{}()) {
  std::lock_guard lock(mutex_);
  Load();
}

WorldOptions WorldState::options() const {
  std::lock_guard lock(mutex_);
  return options_;
}

void WorldState::SetVersions(std::string minVersion, std::string targetVersion) {
  std::lock_guard lock(mutex_);
  options_.minVersion = std::move(minVersion);
  options_.targetVersion = std::move(targetVersion);
}

void WorldState::SetCurrentServer(std::string url) {
  std::lock_guard lock(mutex_);
  options_.currentServer = std::move(url);
}

int64_t WorldState::AddAccount(WorldAccount account) {
  std::lock_guard lock(mutex_);
  // An id filled in by the caller is overwritten; ids come from the counter alone.
  account.id = nextAccountId_++;
  if (options_.promptNewAccounts) {
    account.rulesAccepted = false;
    account.askRating = true;
    account.levelUpCoinReward.reset();
  }
  // The default group applies only to an account that brings none of its own.
  if (!account.groupId && options_.newAccountsGroup != 0) {
    account.groupId = options_.newAccountsGroup;
    account.groupRole = options_.newAccountsGroupRole;
  }
  // Unlike the group, this replaces the gems the caller set. The optional lets 0 be a real
  // starting amount.
  if (options_.newAccountsGems) account.gems = *options_.newAccountsGems;
  const int64_t id = account.id;
  accounts_[id] = std::move(account);
  Save();
  return id;
}

std::optional<WorldAccount> WorldState::Account(int64_t id) const {
  std::lock_guard lock(mutex_);
  auto it = accounts_.find(id);
  if (it == accounts_.end()) return std::nullopt;
  return it->second;
}

std::optional<WorldAccount> WorldState::GuestOf(std::string_view deviceId) const {
  std::lock_guard lock(mutex_);
  // Accounts without a device hold an empty deviceId, so an empty search would return the first of
  // them.
  if (deviceId.empty()) return std::nullopt;
  for (const auto& [id, account] : accounts_)
    if (account.deviceId == deviceId) return account;
  return std::nullopt;
}

std::optional<WorldAccount> WorldState::AccountByEmail(std::string_view email) const {
  std::lock_guard lock(mutex_);
  if (email.empty()) return std::nullopt;
  // The map is walked in id order, so the lowest id wins if two accounts share an address.
  for (const auto& [id, account] : accounts_)
    if (account.email == email) return account;
  return std::nullopt;
}

std::optional<WorldAccount> WorldState::FindAccount(
    const std::function<bool(const WorldAccount&)>& match) const {
  std::lock_guard lock(mutex_);
  // `match` runs under the lock and must not call back into this WorldState, or it would block on
  // the mutex.
  for (const auto& [id, account] : accounts_)
    if (match(account)) return account;
  return std::nullopt;
}

bool WorldState::Update(int64_t id, const std::function<void(WorldAccount&)>& change) {
  std::lock_guard lock(mutex_);
  auto it = accounts_.find(id);
  if (it == accounts_.end()) return false;
  // `change` works on the stored account under the lock, so it must not call this WorldState. It
  // must also leave `id` alone, since the map key would not follow.
  change(it->second);
  Save();
  return true;
}

int WorldState::AccountCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(accounts_.size());
}

std::vector<WorldAccount> WorldState::Accounts() const {
  std::lock_guard lock(mutex_);
  std::vector<WorldAccount> out;
  out.reserve(accounts_.size());
  for (const auto& [id, account] : accounts_) out.push_back(account);
  return out;
}

void WorldState::SetSocialCounts(std::function<SocialCounts(int64_t)> counts) {
  std::lock_guard lock(mutex_);
  socialCounts_ = std::move(counts);
}

SocialCounts WorldState::SocialCountsOf(int64_t accountId) const {
  std::function<SocialCounts(int64_t)> counts;
  {
    std::lock_guard lock(mutex_);
    // A copy stays callable even if SetSocialCounts replaces the source from another thread
    // meanwhile.
    counts = socialCounts_;
  }
  // Asked outside the lock: the friends world looks accounts up while it counts.
  return counts ? counts(accountId) : SocialCounts{};
}

void WorldState::SetClaimableQuests(std::function<std::vector<int32_t>(int64_t)> source) {
  std::lock_guard lock(mutex_);
  claimableQuests_ = std::move(source);
}

std::vector<int32_t> WorldState::ClaimableQuests(int64_t accountId) const {
  std::function<std::vector<int32_t>(int64_t)> source;
  {
    std::lock_guard lock(mutex_);
    source = claimableQuests_;
  }
  // Asked outside the lock: the quests' world takes its own lock and then may update accounts.
  return source ? source(accountId) : std::vector<int32_t>{};
}

std::string WorldState::NewSecret() {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  // Four 64-bit draws of 16 hex digits each make 64 characters, lowest four bits first: a draw
  // ending in 0x1a starts with "a1". The caller must hold the lock, because random_ is shared.
  for (int i = 0; i < 4; ++i) {
    uint64_t bits = random_();
    for (int j = 0; j < 16; ++j, bits >>= 4) out += kHex[bits & 15];
  }
  return out;
}

WorldTokens WorldState::SignIn(int64_t accountId, int32_t platform, std::string platformVersion) {
  // The account is not looked up here. The new session joins any the account already has, so
  // several sign-ins can be live at once.
  std::lock_guard lock(mutex_);
  WorldSession session;
  session.accountId = accountId;
  session.accessToken = NewSecret();
  session.refreshToken = NewSecret();
  session.platform = platform;
  session.platformVersion = std::move(platformVersion);
  // Measured on the steady clock, so setting the system time does not lengthen or shorten a
  // token's life.
  session.accessExpiry =
      std::chrono::steady_clock::now() + std::chrono::seconds(options_.tokenLifetimeSeconds);
  sessions_.push_back(session);
  Save();
  return WorldTokens{session.accessToken, session.refreshToken, options_.tokenLifetimeSeconds};
}

std::optional<WorldTokens> WorldState::Refresh(std::string_view refreshToken, int32_t platform,
                                               std::string platformVersion) {
  int64_t accountId = 0;
  {
    std::lock_guard lock(mutex_);
    // The access token's expiry plays no part here, so a session can be refreshed after its access
    // token has run out.
    auto it = std::find_if(sessions_.begin(), sessions_.end(), [&](const WorldSession& s) {
      return !refreshToken.empty() && s.refreshToken == refreshToken;
    });
    if (it == sessions_.end()) return std::nullopt;
    accountId = it->accountId;
    // Erasing the session retires both old tokens. The block ends here because SignIn takes the
    // lock itself; its Save then writes the removal and the new session together.
    sessions_.erase(it);
  }
  return SignIn(accountId, platform, std::move(platformVersion));
}

std::optional<WorldSession> WorldState::SessionOf(std::string_view accessToken) const {
  std::lock_guard lock(mutex_);
  const auto now = std::chrono::steady_clock::now();
  // Expired sessions are passed over but stay in the list, since Refresh still needs their refresh
  // tokens.
  for (const WorldSession& s : sessions_)
    if (!accessToken.empty() && s.accessToken == accessToken && now < s.accessExpiry) return s;
  return std::nullopt;
}

std::optional<WorldSession> WorldState::Authorized(const Request& request) const {
  constexpr std::string_view kBearer = "Bearer ";
  const std::string header = request.header("Authorization");
  // The prefix must stand at position 0 with this exact case and one space: "Bearer abc" looks up
  // "abc", while "bearer abc" gives none.
  if (header.rfind(kBearer, 0) != 0) return std::nullopt;
  return SessionOf(std::string_view(header).substr(kBearer.size()));
}

void WorldState::ExpireAccessTokens() {
  std::lock_guard lock(mutex_);
  // SessionOf asks for now < accessExpiry, so an expiry of this instant already refuses the token.
  for (WorldSession& s : sessions_) s.accessExpiry = std::chrono::steady_clock::now();
}

int64_t WorldState::StartEmailLogin(std::string email, std::string deviceId, std::string& code) {
  std::lock_guard lock(mutex_);
  // The remainder is 0 to 899999, so the code always has six digits: a remainder of 23 gives
  // "100023".
  code = std::to_string(100000 + random_() % 900000);
  const int64_t id = nextLoginId_++;
  emailLogins_[id] = EmailLogin{std::move(email), std::move(deviceId), code};
  return id;
}

std::optional<std::string> WorldState::FinishEmailLogin(int64_t loginId, std::string_view code) {
  std::lock_guard lock(mutex_);
  auto it = emailLogins_.find(loginId);
  // A wrong code leaves the login pending, so the same id can be tried again; the right one erases
  // it and works once.
  if (it == emailLogins_.end() || it->second.code != code) return std::nullopt;
  std::string email = it->second.email;
  emailLogins_.erase(it);
  return email;
}

void WorldState::Mail(const std::string& line) const {
  std::function<void(const std::string&)> out;
  {
    std::lock_guard lock(mutex_);
    out = options_.mailOut;
  }
  if (out) {
    out(line);
    return;
  }
  std::printf("%s\n", line.c_str());
  // Flushed so that a reader of a piped stdout gets the line at once instead of when the buffer
  // fills.
  std::fflush(stdout);
}

}  // namespace standin
