#include "standin/world/search_world.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <optional>
#include <utility>

#include "standin/hub.h"
#include "standin/server.h"
#include "standin/world/account_wire.h"
#include "standin/world/hub_connections.h"
#include "standin/world/match_world.h"

namespace standin {
namespace {

using namespace account_wire;

constexpr int32_t kRankedGame = 0;   // GameType::Ranked on the wire
constexpr int32_t kEventGame = 3;    // GameType::Event
constexpr int32_t kEventTable = -1;  // event searches count apart from every table
constexpr int kBotsWaiting = 3;

// The table type of a search start's body, member name read without regard to case.
std::optional<int32_t> TableTypeOf(const std::string& body) {
  const nlohmann::json value = nlohmann::json::parse(body, nullptr, false);
  if (!value.is_object()) return std::nullopt;
  for (auto it = value.begin(); it != value.end(); ++it) {
    std::string key = it.key();
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (key == "gametabletype" && it.value().is_number_integer()) return it.value().get<int32_t>();
  }
  return std::nullopt;
}

std::vector<WorldSeat> PlayerAndBots(const WorldAccount& player) {
  static const char* const kNames[] = {"ربات ۱", "ربات ۲", "ربات ۳"};
  std::vector<WorldSeat> seats{{player.avatar, player.displayName, player.id, 1}};
  for (int32_t i = 0; i < kBotsWaiting; ++i) seats.push_back({3 + i, kNames[i], 2001 + i, 2 + i});
  return seats;
}

}  // namespace

SearchWorld::SearchWorld(Server& server, std::shared_ptr<WorldState> state,
                         const TablesWorld& tables)
    : state_(std::move(state)), mainHub_(server.AddHub(state_->options().mainHub)) {
  const std::string api = state_->options().apiVersion;
  paths_.startSearch = tables.startSearchPath;
  paths_.stopSearch = tables.stopSearchPath;
  paths_.startBotGame = api + "Games/StartBotGame";
  for (const auto& table : tables.tables)
    entries_[table.value("Type", 0)] = table.value("Entry", 0);
}

SearchWorld::~SearchWorld() {
  timer_.Stop();
}

void SearchWorld::Register(Server& server, const std::shared_ptr<SearchWorld>& self) {
  server.Route("POST", paths_.startSearch, [world = self](const Request& request) {
    std::optional<WorldSession> session = world->state_->Authorized(request);
    if (!session) return NotSignedIn();
    std::optional<WorldAccount> account = world->state_->Account(session->accountId);
    if (!account) return NotSignedIn();
    const std::optional<int32_t> type = TableTypeOf(request.body);
    std::lock_guard lock(world->mutex_);
    auto entry = type ? world->entries_.find(*type) : world->entries_.end();
    if (entry == world->entries_.end()) return Refuse(kNotFound, "no such table");
    if (account->coins < entry->second) return Refuse(kGeneralError, "not enough coins");
    // A new start replaces the player's search under way.
    world->searches_[account->id] = Search{entry->first, entry->second, 0};
    return Reply::Envelope(0);
  });
  server.Route("POST", paths_.stopSearch, [world = self](const Request& request) {
    std::optional<WorldSession> session = world->state_->Authorized(request);
    if (!session) return NotSignedIn();
    std::lock_guard lock(world->mutex_);
    world->searches_.erase(session->accountId);
    return Reply::Envelope(0);
  });
  server.Route("POST", paths_.startBotGame, [world = self](const Request& request) {
    std::optional<WorldSession> session = world->state_->Authorized(request);
    if (!session) return NotSignedIn();
    // The bot match is dealt for this player before the client goes to fetch it.
    if (std::optional<WorldAccount> player = world->state_->Account(session->accountId)) {
      std::lock_guard lock(world->mutex_);
      world->SeatsFor(*player);
    }
    return Reply::Envelope(0);
  });
}

int SearchWorld::Step() {
  std::lock_guard lock(mutex_);
  int started = 0;
  bool counted = false;
  for (auto it = searches_.begin(); it != searches_.end();) {
    Search& search = it->second;
    if (search.steps++ == 0) {
      counted = true;
      ++it;
      continue;
    }
    if (StartMatch(it->first, search)) ++started;
    it = searches_.erase(it);
  }
  if (counted) SendCount();
  return started;
}

void SearchWorld::SendCount() {
  std::map<int32_t, int> perTable;
  for (const auto& [account, search] : searches_) ++perTable[search.tableType];
  for (const auto& [account, search] : searches_) {
    if (search.steps != 1) continue;
    const int count = perTable[search.tableType] + kBotsWaiting;
    const char* message =
        search.event ? "EventSearchingPlayerCountUpdated" : "RankedGameSearchingPlayerCountUpdated";
    for (const std::string& id : ConnectionsOf(mainHub_, *state_, account))
      mainHub_.Invoke(id, message, nlohmann::json::array({count}));
  }
}

bool SearchWorld::StartMatch(int64_t accountId, const Search& search) {
  bool paid = false;
  state_->Update(accountId, [&](WorldAccount& a) {
    if (a.coins < search.entry) return;
    a.coins -= search.entry;
    paid = true;
  });
  std::optional<WorldAccount> player = state_->Account(accountId);
  if (!paid || !player) {
    for (const std::string& id : ConnectionsOf(mainHub_, *state_, accountId))
      mainHub_.Invoke(id, search.event ? "EventSearchStopped" : "RankedGameSearchStopped");
    return false;
  }
  nlohmann::json seats = nlohmann::json::array();
  // Hub payloads travel with camel-case member names.
  for (const WorldSeat& seat : SeatsFor(*player))
    seats.push_back({{"avatar", seat.avatar},
                     {"displayName", seat.displayName},
                     {"id", seat.id},
                     {"seat", seat.seat}});
  const int32_t gameType = search.event ? kEventGame : kRankedGame;
  for (const std::string& id : ConnectionsOf(mainHub_, *state_, accountId))
    mainHub_.Invoke(id, "GameStarted", nlohmann::json::array({gameType, seats}));
  ++matches_;
  if (search.event && onEventMatch_) onEventMatch_(accountId);
  return true;
}

std::vector<WorldSeat> SearchWorld::SeatsFor(const WorldAccount& player) const {
  return seats_ ? seats_(player) : PlayerAndBots(player);
}

void SearchWorld::SetSeatSource(SeatSource source) {
  std::lock_guard lock(mutex_);
  seats_ = std::move(source);
}

void SearchWorld::StartEventSearch(int64_t accountId) {
  std::lock_guard lock(mutex_);
  searches_[accountId] = Search{kEventTable, 0, 0, true};
}

void SearchWorld::StopSearch(int64_t accountId) {
  std::lock_guard lock(mutex_);
  searches_.erase(accountId);
}

void SearchWorld::SetEventMatchListener(std::function<void(int64_t accountId)> onEventMatch) {
  std::lock_guard lock(mutex_);
  onEventMatch_ = std::move(onEventMatch);
}

int SearchWorld::searching() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(searches_.size());
}

int SearchWorld::matchesStarted() const {
  std::lock_guard lock(mutex_);
  return matches_;
}

void SearchWorld::RunSteps(double seconds) {
  timer_.Start(seconds, [this] { Step(); });
}

std::shared_ptr<SearchWorld> RegisterSearchWorld(Server& server, std::shared_ptr<WorldState> state,
                                                 const TablesWorld& tables) {
  auto world = std::make_shared<SearchWorld>(server, std::move(state), tables);
  world->Register(server, world);
  return world;
}

SeatSource SeatsOf(MatchWorld& match) {
  return [&match](const WorldAccount& player) {
    match.NewMatch(player.id, player.displayName, player.avatar);
    std::vector<WorldSeat> seats;
    const nlohmann::json snapshot = match.Snapshot();
    for (const nlohmann::json& p : snapshot["Game"]["Players"])
      seats.push_back({p.value("Avatar", 0), p.value("DisplayName", std::string()),
                       p.value("Id", int64_t{0}), p.value("Seat", 0)});
    return seats;
  };
}

}  // namespace standin
