#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "standin/world/step_timer.h"
#include "standin/world/tables_world.h"
#include "standin/world/world_state.h"

namespace standin {

class FriendsWorld;
class Hub;
class Server;

// Team (two against two) matches of the default world. A player invites a friend at a table;
// the friend is told over the main hub and accepts, refuses, or lets the invitation lapse; the
// inviter may withdraw it. An accepted invitation starts a search of the pair (a player may also
// search alone); a few steps later both members get "GameStarted" with bots on the other side
// and pay the table's fee. Scripted friends (the friends world's population) answer an
// invitation a step after it came, as SetAnswer says, and may invite, withdraw or go offline
// when a test says so. Steps are the test's to drive, or a timer's once RunSteps is called.
// Thread-safe: routes, the timer and tests call in under one lock.
class TeamWorld {
 public:
  enum class Answer { Accept, Refuse, Ignore };
  // Codes of refused requests, as the server sends them.
  static constexpr int kNotFound = 2;
  static constexpr int kFriendUnavailable = 41;
  static constexpr int kNotEnoughCoins = 42;
  static constexpr int kExpirySteps = 10;        // an unanswered invitation lapses
  static constexpr int kSearchSteps = 2;         // a full search finds its match
  static constexpr int32_t kTeamRankedGame = 4;  // the game type on the wire

  // Turns the seats of a match found (the members at seats 0 and 2, bots at the others, as
  // "GameStarted" carries them) into the seats to send; unset: sent as they are.
  using SeatSource = std::function<nlohmann::json(const nlohmann::json& seats)>;

  TeamWorld(Server& server, std::shared_ptr<WorldState> state,
            std::shared_ptr<FriendsWorld> friends, const TablesWorld& tables);
  ~TeamWorld();
  TeamWorld(const TeamWorld&) = delete;
  TeamWorld& operator=(const TeamWorld&) = delete;

  // Runs what is due: scripted answers, lapsed invitations, searches; returns matches started.
  int Step();
  void RunSteps(double seconds);
  void SetSeatSource(SeatSource source);
  // From now on every two accounts of the world's clients are friends (runs of several clients).
  void BefriendClients(bool on) { befriendClients_ = on; }

  // What scripted players do.
  void SetAnswer(int64_t person, Answer answer);
  void Invite(int64_t from, int64_t to, int32_t tableType);
  void CancelInvite(int64_t from);
  // Their invitations end both ways and their search stops; the friend list shows them offline.
  void GoOffline(int64_t person);

  bool HasInvite(int64_t from, int64_t to) const;
  // The members of the search `accountId` is in; empty when none.
  std::vector<int64_t> SearchOf(int64_t accountId) const;
  int matchesStarted() const;

 private:
  struct Invitation {
    int64_t from = 0;
    int64_t to = 0;
    int32_t tableType = 0;
    int step = 0;  // when it was sent
  };
  struct Search {
    std::vector<int64_t> members;
    int32_t tableType = 0;
    int steps = 0;
  };
  struct Table {
    int32_t entry = 0;
    int32_t prize = 0;
  };

  friend std::shared_ptr<TeamWorld> RegisterTeamWorld(Server&, std::shared_ptr<WorldState>,
                                                      std::shared_ptr<FriendsWorld>,
                                                      const TablesWorld&);
  void Register(Server& server, const std::shared_ptr<TeamWorld>& self);

  // All under mutex_.
  bool IsScripted(int64_t id) const;
  std::optional<nlohmann::json> Person(int64_t id) const;  // the invitation's user record
  bool Available(int64_t id) const;
  void Push(int64_t accountId, const char* target, nlohmann::json arguments);
  std::string NameOf(int64_t id) const;
  void Send(Invitation invitation);
  void Drop(std::vector<Invitation>::iterator it);
  std::vector<Invitation>::iterator Find(int64_t from, std::optional<int64_t> to);
  void Accept(const Invitation& invitation);
  void Reject(const Invitation& invitation, const std::string& reason);
  void Later(std::function<void()> action);
  void StopSearchOf(int64_t id, const std::string& reason);
  bool StartMatch(const Search& search);
  nlohmann::json DefaultSeats(const std::vector<int64_t>& members) const;
  void BefriendClients();

  std::shared_ptr<WorldState> state_;
  std::shared_ptr<FriendsWorld> friends_;
  Hub& mainHub_;
  std::atomic<bool> befriendClients_{false};
  std::string api_;
  std::map<int32_t, Table> tables_;  // by table kind
  nlohmann::ordered_json tableList_;
  mutable std::mutex mutex_;
  std::vector<Invitation> invites_;  // in the order sent
  std::vector<Search> searches_;
  std::map<int64_t, Answer> answers_;
  std::set<int64_t> offline_;
  std::vector<std::function<void()>> due_;  // run at the next step
  SeatSource seats_;
  int step_ = 0;
  int matches_ = 0;
  StepTimer timer_;  // last: stopped before the rest goes
};

// The team routes under "TeamRankedGames/" on `server`. The routes keep the world alive.
std::shared_ptr<TeamWorld> RegisterTeamWorld(Server& server, std::shared_ptr<WorldState> state,
                                             std::shared_ptr<FriendsWorld> friends,
                                             const TablesWorld& tables);

}  // namespace standin
