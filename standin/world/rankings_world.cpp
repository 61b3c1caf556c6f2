#include "standin/world/rankings_world.h"

#include <algorithm>
#include <array>
#include <utility>

#include "standin/server.h"
#include "standin/world/wire_codes.h"

namespace standin {
namespace {

using Json = nlohmann::ordered_json;

using result::kInvalidToken;
constexpr int kMadeUpIds = 900000;

constexpr std::array<const char*, 16> kFirstNames{"آرش",  "سارا",  "نیما", "مهسا", "رضا",  "لیلا",
                                                  "کاوه", "شیرین", "بابک", "نگار", "امید", "ترانه",
                                                  "پویا", "یاسمن", "سینا", "مریم"};
constexpr std::array<const char*, 12> kLastNames{"کیانی", "رستمی",  "نوری",   "امینی",
                                                 "صالحی", "تهرانی", "فرهادی", "مقدم",
                                                 "شریفی", "کاظمی",  "راد",    "پارسا"};

// A stable spread of an id over [0, n).
int Spread(int64_t id, int n) {
  const uint64_t h = static_cast<uint64_t>(id) * 0x9E3779B97F4A7C15ull;
  return static_cast<int>((h >> 33) % static_cast<uint64_t>(n > 0 ? n : 1));
}

Json Entry(int rank, int64_t id, const std::string& name, int avatar, int level,
           std::optional<int> crown) {
  return {{"Avatar", std::to_string(avatar)},
          {"DisplayName", name},
          {"Level", level},
          {"Rank", rank},
          {"Id", id},
          {"CrownId", crown ? Json(*crown) : Json()}};
}

// The prizes of ranks 1 to 3 of a period; the all-time table has none, the seasonal one none
// for rank 3, and the monthly winner wins gems only.
Json Prizes(int period) {
  struct Prize {
    int rank;
    std::optional<int> coins, gems;
  };
  std::vector<Prize> prizes;
  switch (period) {
    case 0:
      prizes = {{1, 500, std::nullopt}, {2, 300, std::nullopt}, {3, 100, std::nullopt}};
      break;
    case 1:
      prizes = {{1, 2000, 20}, {2, 1200, 10}, {3, 600, 5}};
      break;
    case 2:
      prizes = {{1, std::nullopt, 200}, {2, 4000, 50}, {3, 2500, 25}};
      break;
    case 3:
      prizes = {{1, 20000, 400}, {2, 12000, 200}};
      break;
    default:
      break;
  }
  Json out = Json::array();
  for (const Prize& p : prizes) {
    out.push_back({{"Coins", p.coins ? Json(*p.coins) : Json()},
                   {"Gems", p.gems ? Json(*p.gems) : Json()},
                   {"PictureId", 100 + p.rank},
                   {"Rank", p.rank},
                   {"Tickets", Json()}});
  }
  return out;
}

}  // namespace

RankingsWorld::RankingsWorld(std::shared_ptr<WorldState> state, Options options)
    : state_(std::move(state)), options_(std::move(options)) {}

RankingsWorld::Standing RankingsWorld::MadeUp(int index) const {
  Standing s;
  s.id = kMadeUpIds + index + 1;
  s.name = std::string(kFirstNames[static_cast<size_t>(index) % kFirstNames.size()]) + " " +
           kLastNames[static_cast<size_t>(index * 7 + index / 16) % kLastNames.size()];
  s.avatar = 1 + index % 6;
  const int n = options_.players;
  s.level = 1 + (n - index) * 60 / std::max(n, 1);
  if (index < 12) s.crown = 1 + index % 6;
  // Four in five have scored, the best most; the rest have not played a ranked match yet.
  s.score = std::max(0, (n * 4 / 5 - index) * 12);
  return s;
}

std::vector<RankingsWorld::Standing> RankingsWorld::Overall() const {
  struct Keyed {
    Standing standing;
    double tie;  // among equal scores
  };
  std::vector<Keyed> all;
  all.reserve(static_cast<size_t>(options_.players) + 8);
  for (int i = 0; i < options_.players; ++i) all.push_back({MadeUp(i), static_cast<double>(i)});
  for (const WorldAccount& a : state_->Accounts()) {
    Standing s{a.id, a.displayName, a.avatar, a.level, a.crownId, a.score};
    if (s.name.empty()) s.name = "مهمان " + std::to_string(a.id);
    all.push_back({std::move(s), Spread(a.id, options_.players) + 0.5});
  }
  std::stable_sort(all.begin(), all.end(), [](const Keyed& a, const Keyed& b) {
    if (a.standing.score != b.standing.score) return a.standing.score > b.standing.score;
    return a.tie < b.tie;
  });
  std::vector<Standing> out;
  out.reserve(all.size());
  for (Keyed& k : all) out.push_back(std::move(k.standing));
  return out;
}

std::optional<int> RankingsWorld::RankOf(int64_t accountId) const {
  const std::vector<Standing> all = Overall();
  for (size_t i = 0; i < all.size(); ++i)
    if (all[i].id == accountId) return static_cast<int>(i) + 1;
  return std::nullopt;
}

Json RankingsWorld::TopUsersPage(int page) const {
  Json out = Json::array();
  if (page < 1) return out;
  const std::vector<Standing> all = Overall();
  const size_t from = static_cast<size_t>(page - 1) * static_cast<size_t>(options_.pageSize);
  for (size_t i = from; i < all.size() && i < from + static_cast<size_t>(options_.pageSize); ++i) {
    const Standing& s = all[i];
    out.push_back(Entry(static_cast<int>(i) + 1, s.id, s.name, s.avatar, s.level, s.crown));
  }
  return out;
}

Json RankingsWorld::NearbyUsers(int64_t accountId) const {
  Json out = Json::array();
  const std::vector<Standing> all = Overall();
  size_t at = all.size();
  for (size_t i = 0; i < all.size(); ++i)
    if (all[i].id == accountId) at = i;
  if (at == all.size()) return out;
  const size_t reach = static_cast<size_t>(options_.nearbyReach);
  const size_t from = at > reach ? at - reach : 0;
  for (size_t i = from; i < all.size() && i <= at + reach; ++i) {
    const Standing& s = all[i];
    out.push_back(Entry(static_cast<int>(i) + 1, s.id, s.name, s.avatar, s.level, s.crown));
  }
  return out;
}

Json RankingsWorld::League(int period, int page, int64_t accountId) const {
  Json users = Json::array();
  Json user;  // null: no standing
  auto standing = [](int rank, const Standing& s, int score) {
    return Json{{"Avatar", std::to_string(s.avatar)},
                {"DisplayName", s.name},
                {"Rank", rank},
                {"Score", score},
                {"Id", s.id},
                {"Level", s.level},
                {"CrownId", s.crown ? Json(*s.crown) : Json()}};
  };
  if (period == 4) {
    const std::vector<Standing> all = Overall();
    for (size_t i = 0; i < all.size() && i < static_cast<size_t>(options_.leagueSize); ++i)
      users.push_back(standing(static_cast<int>(i) + 1, all[i], all[i].score));
    for (size_t i = 0; i < all.size(); ++i)
      if (all[i].id == accountId) user = standing(static_cast<int>(i) + 1, all[i], all[i].score);
  } else {
    // Each period and page has its own players, drawn from the made-up ones in a stable order.
    const int n = std::max(options_.players, 1);
    const int seed = period * 7 + page;
    const int players = std::min(options_.leaguePlayers, n);
    const int scored = players * 7 / 10;
    const int top = 300 * (period + 1) * (period + 1);
    for (int i = 0; i < std::min(options_.leagueSize, players); ++i) {
      const int who = static_cast<int>((static_cast<int64_t>(i) * 7919 + seed * 131) % n);
      const int score = std::max(1, top - i * top / std::max(scored, 1));
      users.push_back(standing(i + 1, MadeUp(who), score));
    }
    if (page == 1) {
      if (std::optional<WorldAccount> a = state_->Account(accountId)) {
        Standing s{a->id, a->displayName, a->avatar, a->level, a->crownId, 0};
        user = standing(scored + 1 + Spread(a->id, players - scored), s, 0);
      }
    }
  }
  return {{"TopUsers", std::move(users)}, {"TopRankPrizes", Prizes(period)}, {"User", user}};
}

void RankingsWorld::Register(Server& server, const std::shared_ptr<RankingsWorld>& self) {
  const std::string api = options_.apiVersion;
  auto route = [&](const char* path,
                   std::function<Json(const RankingsWorld&, int64_t, const Request&)> answer) {
    server.Route("GET", api + path, [self, answer](const Request& request) {
      std::optional<WorldSession> session = self->state_->Authorized(request);
      if (!session) return Reply::Envelope(kInvalidToken, "invalid token");
      return Reply::Envelope(0, "", answer(*self, session->accountId, request));
    });
  };
  auto page = [](const Request& request) {
    const std::string text = request.queryValue("page").value_or("1");
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    return *end == '\0' && value > 0 && value < 1000000 ? static_cast<int>(value) : 0;
  };
  route(rankings_routes::kTopUsers, [page](const RankingsWorld& w, int64_t, const Request& r) {
    return w.TopUsersPage(page(r));
  });
  route(rankings_routes::kNearbyUsers,
        [](const RankingsWorld& w, int64_t id, const Request&) { return w.NearbyUsers(id); });
  const std::array<const char*, 5> leagues{
      rankings_routes::kDailyLeague, rankings_routes::kWeeklyLeague,
      rankings_routes::kMonthlyLeague, rankings_routes::kSeasonalLeague,
      rankings_routes::kAllTimeLeague};
  for (size_t period = 0; period < leagues.size(); ++period) {
    route(leagues[period], [page, period](const RankingsWorld& w, int64_t id, const Request& r) {
      return w.League(static_cast<int>(period), page(r), id);
    });
  }
}

std::shared_ptr<RankingsWorld> RegisterRankingsWorld(Server& server,
                                                     std::shared_ptr<WorldState> state,
                                                     RankingsWorld::Options options) {
  auto world = std::make_shared<RankingsWorld>(std::move(state), std::move(options));
  world->Register(server, world);
  return world;
}

}  // namespace standin
