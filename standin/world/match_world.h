#pragma once
#include "standin/world/profile_world.h"
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace standin {

class Hub;
class Server;

// Card kinds by the numbers the client knows.
enum class MatchCard : int32_t {
  Bomb = 0,
  Defuse = 1,
  Attack = 2,
  SeeTheFuture = 4,
  Skip = 5,
  Shuffle = 6,
  Reverse = 9,
};

struct MatchWorldOptions {
  std::string apiPrefix = "/api/v1/";
  std::string getGameRoute = "Games/GetGame";
  std::string leaveRoute = "Games/LeaveGame";
  std::string inventoryRoute = "Accounts/GetInventory";
  std::string gameHubPath = "hubs/game";
  int64_t localPlayerId = 1001;
  std::string localName = "مهمان";
  int32_t localAvatar = 2;
  int32_t localSeat = 1;    // 1 to 4
  int32_t playerCount = 4;  // 2 to 4: the local player and bots
  int32_t handSize = 4;     // besides the defuse each player is dealt
  uint32_t seed = 7;
  // Bots act on their own this long after the client fetched the match, then after each other;
  // 0 leaves them to Step().
  double botSeconds = 0;
  float turnSeconds = 15;
};

// A match between the local player and bots, served on the stand-in's REST routes and game hub.
// Its rules are simple and its own: each turn ends with a draw, Skip and Attack end it without
// one (Attack gives the next player two turns), Reverse turns the direction, Shuffle shuffles
// and See the Future shows the top three. A drawn bomb is defused when the player has a defuse
// and then hidden back in the pile; without one the player dies. The last one alive wins.
//
// What the client hears, in order: the match over REST first; then for a draw "CardDrawn"
// before the snapshot that shows the card; for a play "CardPlayed", then the effect's own
// message, then the snapshot. Every invocation is completed. Thread-safe: the hub's and
// routes' threads and the test's call in under one lock.
class MatchWorld {
 public:
  struct Seat {
    int64_t id = 0;
    int32_t seat = 0;
    std::string name;
    int32_t avatar = 0;
    std::vector<nlohmann::json> cards;  // {"Id", "Type"}
    bool dead = false;
    bool bot = true;
  };

  MatchWorld(Server& server, Hub& hub, MatchWorldOptions options);
  ~MatchWorld();
  MatchWorld(const MatchWorld&) = delete;
  MatchWorld& operator=(const MatchWorld&) = delete;

  // The bot on turn acts once: settles its bomb, or plays a card, or draws. False when the
  // local player is on turn or the match is over.
  bool Step();

  // The snapshot the local player gets, as the REST reply's model (member names as declared).
  nlohmann::json Snapshot() const;
  int64_t turnPlayerId() const;
  int32_t drawPileCount() const;
  std::vector<nlohmann::json> localCards() const;
  bool over() const;
  int snapshotsSent() const;
  // Deals a new match for the player who found it (the one a search or bot game starts).
  void NewMatch(int64_t localPlayerId, std::string name, int32_t avatar);
  // Puts a card of `type` into the local player's hand (for tests that need one to play).
  int32_t GiveLocal(MatchCard type);
  // Puts a card of `type` on top of the draw pile.
  void StackTop(MatchCard type);
  const MatchWorldOptions& options() const { return options_; }

 private:
  // All under mutex_.
  void Deal();
  nlohmann::json Card(const nlohmann::json& card, bool hidden) const;
  nlohmann::json SnapshotLocked(bool camel) const;
  void Send(const std::string& target, nlohmann::json arguments);
  void SendSnapshot();
  Seat* Find(int64_t id);
  Seat& OnTurn() { return seats_[static_cast<size_t>(turn_)]; }
  void EndTurn(bool drew);
  void PassTurn(int extraTurns);
  void Draw(Seat& seat);
  bool Play(Seat& seat, int32_t cardId, std::optional<int64_t> target);
  void SettleBomb(Seat& seat, std::optional<int32_t> defuseId);
  void PlaceBomb(Seat& seat, int32_t position);
  void CheckOver();
  bool BotAct();
  void Register(Server& server, Hub& hub);
  void RunBots();

  Hub& hub_;
  MatchWorldOptions options_;
  mutable std::mutex mutex_;
  std::mt19937 random_;
  std::vector<Seat> seats_;              // by server seat
  std::vector<nlohmann::json> pile_;     // top last
  std::vector<nlohmann::json> discard_;  // top last
  int32_t nextCardId_ = 1;
  int turn_ = 0;                               // index into seats_
  int turnsLeft_ = 1;                          // turns the player on turn still owes
  int direction_ = 0;                          // 0 clockwise, 1 counterclockwise
  std::optional<nlohmann::json> pendingBomb_;  // drawn by the player on turn, not settled
  bool bombDefused_ = false;                   // defused, not yet hidden back
  std::optional<nlohmann::json> lastPlayed_;
  std::string gameId_ = "standin-match-1";
  bool over_ = false;
  int snapshots_ = 0;

  // Timed bots.
  bool fetched_ = false;
  bool stopping_ = false;
  std::condition_variable wake_;
  std::thread bots_;
};

// brimble-standin's match: bots that act on their own, on the game hub at `gameHubPath`.
MatchWorldOptions LocalPlayMatchOptions(std::string gameHubPath);

// Serves a match on `server`: the match fetch and leave routes, the inventory route and the
// game hub (added when missing). The world lives as long as the returned pointer.
// The profile of one of the match's bot players; none for another id.
std::optional<ProfilePerson> MatchBotProfile(int64_t id);

std::unique_ptr<MatchWorld> RegisterMatchWorld(Server& server, MatchWorldOptions options = {});

}  // namespace standin
