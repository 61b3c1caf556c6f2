#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json.h"
#include "standin/http_types.h"
#include "standin/world/wire_codes.h"

namespace standin {

// What the default world serves and where; tests and brimble-standin's flags set it.
struct WorldOptions {
  std::string apiVersion = "api/v1/";
  // The version gate of the start-up data.
  std::string minVersion = "1.0.0";
  std::string targetVersion = "1.0.0";
  std::string updateLink = "https://example.com/brimble/update";
  std::string updateMessage = "نسخه جدید بازی آماده است";
  // The server directory's answer; empty: this stand-in's own address.
  std::string currentServer;
  int32_t tokenLifetimeSeconds = 24 * 3600;
  std::string mainHub = "hubs/main";
  std::string gameHub = "hubs/game";
  std::string groupHub = "hubs/group";
  // Where the stand-in writes what it would have sent by mail; empty: its stdout.
  std::function<void(const std::string& line)> mailOut;
  // Keeps accounts and sign-ins across runs of the stand-in (a client keeps its tokens across
  // runs too); empty: they live as long as the process.
  std::string stateFile;
  // New accounts start as members of this group with this role (0 leader, 1 co-leader,
  // 2 member); 0: in no group.
  int64_t newAccountsGroup = 0;
  int32_t newAccountsGroupRole = 2;
  // New accounts start with this many gems; none: the account's own default.
  std::optional<int32_t> newAccountsGems;
  // The SMS code of every mobile verification, for scripted runs; empty: a random one each.
  std::string smsCode;
  // What binding a mobile number or a Google account pays (coins, gems).
  int32_t mobileCoinReward = 500;
  int32_t googleGemReward = 20;
  // New guests are named after their id; false: they start without a name, as a real first
  // sign-in does, and the client asks for one.
  bool nameGuests = true;
  // New accounts start as players who have played a while: the terms (changed since) to
  // accept, a rating to be asked for, and no level-up reward waiting. Otherwise they have
  // accepted the terms and are not asked to rate.
  bool promptNewAccounts = false;
};

// One account of the world.
struct WorldAccount {
  int64_t id = 0;
  std::string deviceId;  // the encrypted device identifier of a guest; empty for none
  std::string email;
  std::string displayName;
  int32_t avatar = 1;
  std::optional<int32_t> crownId;
  int32_t level = 1;
  int32_t experience = 0;
  int32_t experienceCapacity = 100;
  int32_t coins = 1000;
  int32_t gems = 20;
  int32_t giftCoins = 150;  // a new player has some to give
  int32_t giftGems = 10;
  int32_t score = 0;
  std::optional<int32_t> levelUpCoinReward;
  bool hasActiveMatch = false;
  // The player's group and role in it (0 leader, 1 co-leader, 2 member), and the newest group
  // event the player has seen.
  std::optional<int64_t> groupId;
  int32_t groupRole = 2;
  int64_t groupSeenEventId = 0;
  std::string phoneNumber;    // the bound mobile number; empty for none
  std::string passwordHash;   // of the phone-number sign-in, salted; empty for none
  std::string gmail;          // the bound Google account; empty for none
  bool rulesAccepted = true;  // the terms
  bool askRating = false;     // the client is to ask for a rating
};

// The tokens of one sign-in; `platform` is the store number the sign-in's request carried.
struct WorldSession {
  int64_t accountId = 0;
  std::string accessToken;
  std::string refreshToken;
  int32_t platform = kNoPlatform;
  std::string platformVersion;
  std::chrono::steady_clock::time_point accessExpiry;
};

// What a sign-in hands out: the two tokens and the access token's lifetime in seconds.
struct WorldTokens {
  std::string accessToken;
  std::string refreshToken;
  int32_t expire = 0;
};

// What the player's data says of friends and chats.
struct SocialCounts {
  int32_t friendshipRequests = 0;  // requests waiting for the player's answer
  int32_t unseenChats = 0;         // chats with messages the player has not seen
};

// The default world's accounts and sign-ins, for one stand-in process. Route handlers run on
// the server's io thread and tests look in from theirs, so every member takes the lock.
class WorldState {
 public:
  explicit WorldState(WorldOptions options);

  WorldOptions options() const;
  void SetVersions(std::string minVersion, std::string targetVersion);
  void SetCurrentServer(std::string url);

  // Accounts. Returns the new account's id.
  int64_t AddAccount(WorldAccount account);
  std::optional<WorldAccount> Account(int64_t id) const;
  std::optional<WorldAccount> GuestOf(std::string_view deviceId) const;
  std::optional<WorldAccount> AccountByEmail(std::string_view email) const;
  // The first account that `match` accepts.
  std::optional<WorldAccount> FindAccount(
      const std::function<bool(const WorldAccount&)>& match) const;
  // Changes an account in place; false when there is none.
  bool Update(int64_t id, const std::function<void(WorldAccount&)>& change);
  int AccountCount() const;
  std::vector<WorldAccount> Accounts() const;

  // Where the player's data reads its friend and chat counts (the friends world); unset: none.
  void SetSocialCounts(std::function<SocialCounts(int64_t accountId)> counts);
  SocialCounts SocialCountsOf(int64_t accountId) const;

  // The weekly quests a player has finished and not claimed, which the player's data lists;
  // the world that keeps the quests sets the source (without one there are none).
  void SetClaimableQuests(std::function<std::vector<int32_t>(int64_t accountId)> source);
  std::vector<int32_t> ClaimableQuests(int64_t accountId) const;

  // Sign-ins.
  WorldTokens SignIn(int64_t accountId, int32_t platform, std::string platformVersion);
  // New tokens for a refresh token this world issued (the old pair stops working); none for
  // an unknown one.
  std::optional<WorldTokens> Refresh(std::string_view refreshToken, int32_t platform,
                                     std::string platformVersion);
  // The session of a live access token.
  std::optional<WorldSession> SessionOf(std::string_view accessToken) const;
  // The session of the "Authorization: Bearer" header of `request`.
  std::optional<WorldSession> Authorized(const Request& request) const;
  // Makes every access token expire (refresh tokens keep working).
  void ExpireAccessTokens();

  // E-mail codes: a login id for the code "sent" to `email`.
  int64_t StartEmailLogin(std::string email, std::string deviceId, std::string& code);
  // The e-mail of a login id whose code matches; consumed on success.
  std::optional<std::string> FinishEmailLogin(int64_t loginId, std::string_view code);

  void Mail(const std::string& line) const;

 private:
  // The state file; both run under the lock. A missing or unreadable file starts empty.
  void Load();
  void Save() const;

  struct EmailLogin {
    std::string email;
    std::string deviceId;
    std::string code;
  };
  std::string NewSecret();

  mutable std::mutex mutex_;
  WorldOptions options_;
  std::map<int64_t, WorldAccount> accounts_;
  std::vector<WorldSession> sessions_;
  std::map<int64_t, EmailLogin> emailLogins_;
  int64_t nextAccountId_ = 1001;
  int64_t nextLoginId_ = 7001;
  std::mt19937_64 random_;
  std::function<std::vector<int32_t>(int64_t)> claimableQuests_;
  std::function<SocialCounts(int64_t)> socialCounts_;
};

// An envelope reply of a wire model: {"Code":0,"Message":"","Model":{...}}.
template <class T>
Reply ModelReply(const T& model) {
  return Reply::Envelope(0, "", platform::json::ToJsonValue(model));
}

}  // namespace standin
