#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "standin/world/step_timer.h"
#include "standin/world/tables_world.h"
#include "standin/world/world_state.h"

namespace standin {

class Hub;
class MatchWorld;
class Server;

// One seat of a match that is starting, as "GameStarted" carries it.
struct WorldSeat {
  int32_t avatar = 0;
  std::string displayName;
  int64_t id = 0;
  int32_t seat = 0;  // 1 to 4
};

// The seats of a match found for `player`, in seat order, the player among them.
using SeatSource = std::function<std::vector<WorldSeat>(const WorldAccount& player)>;

// The ranked search of the default world. A search started at a table is answered Ok (or
// refused when the player cannot pay the entry fee) and goes through steps: the first reports
// the searching-player count over the main hub, the next starts the match with "GameStarted"
// (the player and three bots) on that player's main hub connections and takes the table's entry
// fee from the player's coins. A stop by the player ends the search. The bot-game start is
// answered Ok at once. An event search (started by the events world, which answers its routes)
// steps the same way, reports its count with "EventSearchingPlayerCountUpdated", starts an
// event match without a fee and tells the events world whose match it is. Steps are the test's
// to drive, or a timer's once RunSteps is called.
// Thread-safe: routes, the timer and the test call in under one lock.
class SearchWorld {
 public:
  struct Paths {
    std::string startSearch;   // POST {GameTableType}
    std::string stopSearch;    // POST
    std::string startBotGame;  // POST
  };

  SearchWorld(Server& server, std::shared_ptr<WorldState> state, const TablesWorld& tables);
  ~SearchWorld();
  SearchWorld(const SearchWorld&) = delete;
  SearchWorld& operator=(const SearchWorld&) = delete;

  // Moves every search on by one step; returns how many matches started.
  int Step();
  // From now on a timer steps every `seconds`; 0 stops it (before the server stops). Not for
  // two threads at once.
  void RunSteps(double seconds);
  // Where a match's seats come from; unset: the player at seat 1 and three bots.
  void SetSeatSource(SeatSource source);
  // Event searches: started and stopped for a player; `onEventMatch` hears of each event match
  // started (under the world's lock: it must not call back in).
  void StartEventSearch(int64_t accountId);
  void StopSearch(int64_t accountId);
  void SetEventMatchListener(std::function<void(int64_t accountId)> onEventMatch);

  int searching() const;
  int matchesStarted() const;
  const Paths& paths() const { return paths_; }

 private:
  struct Search {
    int32_t tableType = 0;
    int32_t entry = 0;
    int steps = 0;
    bool event = false;
  };

  friend std::shared_ptr<SearchWorld> RegisterSearchWorld(Server&, std::shared_ptr<WorldState>,
                                                          const TablesWorld&);
  void Register(Server& server, const std::shared_ptr<SearchWorld>& self);
  // All under mutex_.
  void SendCount();
  bool StartMatch(int64_t accountId, const Search& search);
  std::vector<WorldSeat> SeatsFor(const WorldAccount& player) const;

  std::shared_ptr<WorldState> state_;
  Hub& mainHub_;
  Paths paths_;
  std::map<int32_t, int32_t> entries_;  // entry fee by table type
  mutable std::mutex mutex_;
  std::map<int64_t, Search> searches_;  // by account
  SeatSource seats_;
  std::function<void(int64_t)> onEventMatch_;
  int matches_ = 0;
  StepTimer timer_;  // last: stopped before the rest goes
};

// The ranked search, its stop and the bot-game start on `server`, replacing the tables world's
// always-Ok search routes. The routes keep the world alive.
std::shared_ptr<SearchWorld> RegisterSearchWorld(Server& server, std::shared_ptr<WorldState> state,
                                                 const TablesWorld& tables);

// The seats of `match` as the game hub will serve them.
SeatSource SeatsOf(MatchWorld& match);

}  // namespace standin
