#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "standin/http_types.h"
#include "standin/world/world_state.h"

namespace standin {

class MatchWorld;
class SearchWorld;
class Server;

// Routes of the events world under the API version.
namespace event_routes {
inline constexpr const char* kCurrentAndLast = "Events/GetCurrentAndLastFinishedEvent";
inline constexpr const char* kStartSearch = "Events/StartSearching";
inline constexpr const char* kStopSearch = "Events/StopSearching";
inline constexpr const char* kResetLoss = "Events/ResetLoss";
inline constexpr const char* kTopUsers = "Events/GetTopUsers";
}  // namespace event_routes

// Result codes the events world refuses with.
inline constexpr int kEventNotRunning = 2;
inline constexpr int kEventRefused = 40;

// What the player's data says of events: the level they open at and the running event's dates
// (UTC ticks; none without a running event).
struct EventGate {
  int32_t requiredLevel = 1000;
  std::optional<int64_t> startUtc, endUtc;
};

// The timed events of the default world, in its own wire terms: a running event with its dates,
// deck, featured pair, prizes and re-attempt price; the last finished event with its final
// standings; each player's attempt (losses and score), which event matches change once the
// match is decided; the paid loss reset; and the standings with bots and every player who
// played, the asking player's own row among them. Event searches go through the search world.
// Thread-safe: routes run on the io thread, tests call in from theirs.
class EventsWorld {
 public:
  struct Event {
    int32_t id = 12;
    std::string name = "جام زمستانی";
    int32_t pictureId = 3;
    int64_t startUtc = 0, endUtc = 0;
    std::vector<std::pair<int32_t, int32_t>> cards;               // card kind, count
    std::array<std::optional<int32_t>, 3> coinPrizes, gemPrizes;  // ranks 1 to 3
    int32_t maxLosses = 3;
    std::optional<int32_t> reAttemptCoinCost = 300;
    std::optional<int32_t> reAttemptGemCost;
  };
  struct FinishedEvent {
    int32_t id = 11;
    std::string name = "جام پاییزی";
    int32_t pictureId = 8;
  };
  struct Attempt {
    int32_t loseCount = 0;
    int32_t score = 0;
    bool played = false;  // has a standing
  };
  // The place (1 to 4) of a player's event match, or none while it is undecided.
  using PlaceSource = std::function<std::optional<int32_t>(int64_t accountId)>;
  struct Options {
    std::string apiVersion = "api/v1/";
    int32_t requiredLevel = 1;
  };

  EventsWorld(std::shared_ptr<WorldState> state, std::shared_ptr<SearchWorld> search,
              Options options);

  void Register(Server& server, const std::shared_ptr<EventsWorld>& self);

  EventGate Gate() const;
  void SetRequiredLevel(int32_t level);
  void SetCurrentEvent(std::optional<Event> event);
  std::optional<Event> currentEvent() const;
  void SetLastEvent(std::optional<FinishedEvent> event);
  // The score of places 1 to 4 of an event match.
  void SetScores(std::vector<int32_t> scores);

  void SetAttempt(int64_t accountId, int32_t loseCount, int32_t score);
  Attempt AttemptOf(int64_t accountId) const;
  // An event match of the player has ended at `place`: it scores, and any place but the
  // first costs a loss.
  void RecordPlace(int64_t accountId, int32_t place);
  // Where the places of event matches come from; unset, only RecordPlace decides them.
  void SetPlaceSource(PlaceSource source);
  int pendingMatches() const;
  int resets() const;

  // The fetch's model for `accountId`, members as on the wire.
  nlohmann::ordered_json FetchModel(int64_t accountId);
  // Answers the next `times` requests of `route` (an event_routes name) so instead.
  void Script(std::string_view route, standin::Reply reply, int times = 1);

 private:
  using Handler = std::function<standin::Reply(int64_t accountId, const Request& request)>;
  void Route(Server& server, const std::shared_ptr<EventsWorld>& self, std::string method,
             const char* route, Handler handler);
  // All under mutex_.
  void SettleLocked();
  void RecordPlaceLocked(int64_t accountId, int32_t place);
  bool RunningLocked() const;
  nlohmann::ordered_json AttemptJson(int64_t accountId) const;
  nlohmann::ordered_json CurrentStandingsLocked(int64_t accountId) const;
  standin::Reply ResetLocked(int64_t accountId);

  std::shared_ptr<WorldState> state_;
  std::shared_ptr<SearchWorld> search_;
  Options options_;
  mutable std::mutex mutex_;
  std::optional<Event> current_;
  std::optional<FinishedEvent> last_;
  std::vector<int32_t> scores_{100, 60, 30, 10};
  std::map<int64_t, Attempt> attempts_;
  std::map<int64_t, int> pending_;  // undecided event matches by account
  PlaceSource places_;
  int resets_ = 0;
  std::map<std::string, std::pair<standin::Reply, int>, std::less<>> scripts_;
};

// The events world on `server`, its searches through `search`.
std::shared_ptr<EventsWorld> RegisterEventsWorld(Server& server, std::shared_ptr<WorldState> state,
                                                 std::shared_ptr<SearchWorld> search,
                                                 EventsWorld::Options options = {});

// The place of the player in `match`: 1 once it is over with the player alive, otherwise, once
// the player is out, one more than the players still in.
EventsWorld::PlaceSource PlaceIn(MatchWorld& match);

}  // namespace standin
