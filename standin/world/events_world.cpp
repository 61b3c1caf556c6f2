/*
 * Runs the timed event: the current and last event, each account's score and losses, and standings
 * that mix accounts with fixed bots. Route puts scripted replies and the session check in front of
 * each handler. When the search world reports a started match, the account's pending count goes
 * up; later requests settle it by asking the place source, and the place then changes score and
 * losses. mutex_ guards this state, and methods ending in Locked expect the caller to hold it.
 */
#include "standin/world/events_world.h"

#include <algorithm>
#include <utility>

#include "standin/server.h"
#include "standin/world/match_world.h"
#include "standin/world/search_world.h"
#include "standin/world/shop_world_stock.h"
#include "standin/world/wire_codes.h"
#include "standin/world/world_clock.h"

namespace standin {
namespace {

using Json = nlohmann::ordered_json;
using shop_stock::Date;
using shop_stock::kTicksPerDay;
using shop_stock::kTicksPerHour;

using result::kInvalidToken;
constexpr size_t kTopUsers = 10;

struct Bot {
  const char* name;
  int32_t avatar;
  int32_t level;
  int32_t score;
};
// The players the standings always hold besides the world's own.
constexpr Bot kBots[] = {
    {"آرش", 4, 31, 1240},  {"نیلوفر", 7, 27, 1090}, {"بهراد", 9, 22, 960}, {"کیان", 5, 19, 870},
    {"مهسا", 11, 24, 780}, {"سینا", 3, 15, 690},    {"ترانه", 1, 17, 610}, {"پویا", 6, 12, 540},
    {"الناز", 8, 10, 430}, {"رامین", 10, 9, 350},   {"شیدا", 2, 8, 260},   {"امید", 0, 6, 180},
};
// The id of the first bot; BotStandings counts up from it, so the twelve bots take 3001 to 3012.
// Standings finds the asking player by id, so accounts should stay out of that range.
constexpr int64_t kBotIds = 3001;

// An unset value becomes JSON null, so the field is still sent.
Json Number(std::optional<int32_t> value) {
  return value ? Json(*value) : Json();
}

Json User(int32_t avatar, const std::string& name, int32_t level, int32_t rank, int32_t score,
          int64_t id) {
  return {{"Avatar", avatar}, {"CrownId", nullptr}, {"DisplayName", name},
          {"Level", level},   {"Rank", rank},       {"Score", score},
          {"Id", id}};
}

// An entry before ranking. It has no rank of its own, since that comes from its position after
// sorting.
struct Standing {
  int64_t id;
  std::string name;
  int32_t avatar, level, score;
};

// Ranked by score, the earlier entry first among equals; the top users and `asking`'s row.
Json Standings(std::vector<Standing> entries, int64_t asking) {
  // Callers list the bots first, so a bot stays ahead of an account with the same score.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Standing& a, const Standing& b) { return a.score > b.score; });
  Json top = Json::array();
  Json own = nullptr;
  // Walks past the top ten because the asking player's own row is wanted at whatever rank it has;
  // it stays null if the player is not listed.
  for (size_t i = 0; i < entries.size(); ++i) {
    const Standing& e = entries[i];
    Json user = User(e.avatar, e.name, e.level, static_cast<int32_t>(i + 1), e.score, e.id);
    if (i < kTopUsers) top.push_back(user);
    if (e.id == asking) own = user;
  }
  return {{"TopUsers", top}, {"User", own}};
}

// Scales the bots' scores with integer division: 1240 at 40 percent becomes 496.
std::vector<Standing> BotStandings(int32_t scorePercent) {
  std::vector<Standing> out;
  int64_t id = kBotIds;
  for (const Bot& b : kBots)
    out.push_back({id++, b.name, b.avatar, b.level, b.score * scorePercent / 100});
  return out;
}

EventsWorld::Event DefaultEvent() {
  EventsWorld::Event e;
  const int64_t now = UtcNow().Ticks();
  // Starting a day in the past makes the event run from the moment the world is created.
  e.startUtc = now - kTicksPerDay;
  e.endUtc = now + 2 * kTicksPerDay + 5 * kTicksPerHour;
  // Bomb, defuse, attack, see the future, skip, shuffle, spy, tornado.
  e.cards = {{0, 3}, {1, 6}, {2, 4}, {4, 4}, {5, 4}, {6, 3}, {15, 3}, {14, 2}};
  e.coinPrizes = {5000, 3000, 1500};
  // The second and third ranks have no gem prize and are sent as null.
  e.gemPrizes = {50, std::nullopt, std::nullopt};
  return e;
}

}  // namespace

EventsWorld::EventsWorld(std::shared_ptr<WorldState> state, std::shared_ptr<SearchWorld> search,
                         Options options)
    : state_(std::move(state)),
      search_(std::move(search)),
      options_(std::move(options)),
      current_(DefaultEvent()),
      last_(FinishedEvent{}) {}

void EventsWorld::Route(Server& server, const std::shared_ptr<EventsWorld>& self,
                        std::string method, const char* route, Handler handler) {
  // The handler holds `self`, which keeps the world alive as long as the route exists. `route` is
  // kept as a bare pointer, so it must point to text that lasts as long, such as a constant.
  server.Route(std::move(method), options_.apiVersion + route,
               [self, route, handler = std::move(handler)](const Request& request) {
                 {
                   // Scripts are looked up before the session check, so a scripted reply also goes
                   // to callers without a valid token.
                   std::lock_guard lock(self->mutex_);
                   auto it = self->scripts_.find(route);
                   if (it != self->scripts_.end()) {
                     standin::Reply reply = it->second.first;
                     // Two times means two replies, after which the route is back to normal. A
                     // count that starts at 0 drops below zero instead, so that script stays in
                     // place.
                     if (--it->second.second == 0) self->scripts_.erase(it);
                     return reply;
                   }
                 }
                 // The lock has been released by this point because the handlers take mutex_
                 // themselves.
                 std::optional<WorldSession> session = self->state_->Authorized(request);
                 if (!session) return Reply::Envelope(kInvalidToken, "invalid token");
                 return handler(session->accountId, request);
               });
}

void EventsWorld::Register(Server& server, const std::shared_ptr<EventsWorld>& self) {
  if (search_) {
    // This world owns search_, so a strong pointer in the listener would tie the two together in a
    // cycle and neither would be freed.
    std::weak_ptr<EventsWorld> weak = self;
    search_->SetEventMatchListener([weak](int64_t accountId) {
      if (auto world = weak.lock()) {
        std::lock_guard lock(world->mutex_);
        // Only counts the match; its place is not known yet and is picked up by SettleLocked.
        ++world->pending_[accountId];
      }
    });
  }
  Route(server, self, "GET", event_routes::kCurrentAndLast,
        [this](int64_t accountId, const Request&) {
          return Reply::Envelope(0, "", FetchModel(accountId));
        });
  Route(server, self, "POST", event_routes::kStartSearch,
        [this](int64_t accountId, const Request&) {
          {
            std::lock_guard lock(mutex_);
            // Settles first, so that a loss from a match that has just ended counts towards the
            // limit below.
            SettleLocked();
            if (!RunningLocked()) return Reply::Envelope(kEventNotRunning, "رویدادی در جریان نیست");
            if (attempts_[accountId].loseCount >= current_->maxLosses)
              return Reply::Envelope(kEventRefused,
                                     "باخت‌های این دور تمام شده");
          }
          // Outside the lock: the search world calls back into this one when the match starts.
          if (search_) search_->StartEventSearch(accountId);
          return Reply::Envelope(0);
        });
  Route(server, self, "POST", event_routes::kStopSearch, [this](int64_t accountId, const Request&) {
    // Without a search world there is nothing to stop, and the route still reports success.
    if (search_) search_->StopSearch(accountId);
    return Reply::Envelope(0);
  });
  Route(server, self, "POST", event_routes::kResetLoss, [this](int64_t accountId, const Request&) {
    std::lock_guard lock(mutex_);
    return ResetLocked(accountId);
  });
  Route(server, self, "GET", event_routes::kTopUsers, [this](int64_t accountId, const Request&) {
    std::lock_guard lock(mutex_);
    SettleLocked();
    return Reply::Envelope(0, "", CurrentStandingsLocked(accountId));
  });
}

bool EventsWorld::RunningLocked() const {
  const int64_t now = UtcNow().Ticks();
  // The start belongs to the event and the end does not: at exactly endUtc it is over. With no
  // current event the result is false.
  return current_ && current_->startUtc <= now && now < current_->endUtc;
}

// Turns finished matches into results. An account whose place is still undecided stays pending,
// and without a place source nothing is settled. Each pass records at most one place per account,
// so a count of 2 needs two passes.
void EventsWorld::SettleLocked() {
  if (!places_) return;
  for (auto it = pending_.begin(); it != pending_.end();) {
    // Called with mutex_ held, so a place source must not call back into the locking methods of
    // this world.
    std::optional<int32_t> place = places_(it->first);
    if (!place) {
      ++it;
      continue;
    }
    RecordPlaceLocked(it->first, *place);
    if (--it->second == 0) {
      // erase returns the next element, which is why the loop header does not advance the
      // iterator.
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
}

// Place 1 reads scores_[0], and a place outside the list earns nothing. Anything but first place
// is also a loss: with scores of 30, 20 and 10, second place adds 20 points and one loss, and
// fourth place adds just the loss.
void EventsWorld::RecordPlaceLocked(int64_t accountId, int32_t place) {
  Attempt& a = attempts_[accountId];
  a.played = true;
  if (place >= 1 && place <= static_cast<int32_t>(scores_.size()))
    a.score += scores_[static_cast<size_t>(place - 1)];
  // Losses stop at the event's limit. With no current event that limit is 0, so a lost match
  // leaves loseCount at 0.
  const int32_t maxLosses = current_ ? current_->maxLosses : 0;
  if (place != 1) a.loseCount = std::min(a.loseCount + 1, maxLosses);
}

// Reads current_ without a check, so the caller must hold the lock and have made sure that there
// is an event. An account with no attempt yet is reported with default values and gets no entry in
// attempts_.
Json EventsWorld::AttemptJson(int64_t accountId) const {
  auto it = attempts_.find(accountId);
  const Attempt a = it == attempts_.end() ? Attempt{} : it->second;
  return {{"LoseCount", a.loseCount},
          {"MaxLossesAllowed", current_->maxLosses},
          {"ReAttemptCoinCost", Number(current_->reAttemptCoinCost)},
          {"ReAttemptGemCost", Number(current_->reAttemptGemCost)},
          {"Score", a.score}};
}

Json EventsWorld::CurrentStandingsLocked(int64_t accountId) const {
  // While there is a current event the bots stand at 40 percent of their scores, which puts the
  // leader at 496; otherwise they show the full 1240.
  std::vector<Standing> entries = BotStandings(current_ ? 40 : 100);
  for (const auto& [id, attempt] : attempts_) {
    // An entry in attempts_ is not enough to be ranked, since starting a search already creates
    // one.
    if (!attempt.played) continue;
    std::optional<WorldAccount> a = state_->Account(id);
    if (a) entries.push_back({id, a->displayName, a->avatar, a->level, attempt.score});
  }
  return Standings(std::move(entries), accountId);
}

// Takes the lock once for the whole model, so the leaderboard, the attempt and the scores describe
// the same moment.
Json EventsWorld::FetchModel(int64_t accountId) {
  std::lock_guard lock(mutex_);
  SettleLocked();
  Json model;
  // Tests for an event and not for its running time, so one that has yet to start or has already
  // ended is still sent with its end date.
  if (current_) {
    const Event& e = *current_;
    Json cards = Json::array();
    for (const auto& [type, count] : e.cards) cards.push_back({{"Count", count}, {"Type", type}});
    model["CurrentEvent"] = {{"Id", e.id},
                             {"Cards", cards},
                             {"EndDate", Date(e.endUtc)},
                             {"Leaderboard", CurrentStandingsLocked(accountId)},
                             {"UserAttempt", AttemptJson(accountId)},
                             {"Rewards",
                              {{"FirstRankCoinReward", Number(e.coinPrizes[0])},
                               {"SecondRankCoinReward", Number(e.coinPrizes[1])},
                               {"ThirdRankCoinReward", Number(e.coinPrizes[2])},
                               {"FirstRankGemReward", Number(e.gemPrizes[0])},
                               {"SecondRankGemReward", Number(e.gemPrizes[1])},
                               {"ThirdRankGemReward", Number(e.gemPrizes[2])}}},
                             {"PictureId", e.pictureId},
                             {"Name", e.name}};
  } else {
    model["CurrentEvent"] = nullptr;
  }
  // The finished event's standings hold only bots, so User is null for an account whose id is not
  // one of theirs.
  if (last_) {
    model["LastFinishedEvent"] = {{"Id", last_->id},
                                  {"Leaderboard", Standings(BotStandings(100), accountId)},
                                  {"PictureId", last_->pictureId},
                                  {"Name", last_->name}};
  } else {
    model["LastFinishedEvent"] = nullptr;
  }
  model["Scores"] = scores_;
  return model;
}

// Clears the losses for a price. Settling comes first so that a fresh loss is included, and
// nothing is charged when the event is not running or there is no loss to clear.
Reply EventsWorld::ResetLocked(int64_t accountId) {
  SettleLocked();
  if (!RunningLocked()) return Reply::Envelope(kEventNotRunning, "رویدادی در جریان نیست");
  Attempt& attempt = attempts_[accountId];
  if (attempt.loseCount == 0) return Reply::Envelope(kEventRefused, "باختی برای پاک کردن نیست");
  const std::optional<int32_t> coins = current_->reAttemptCoinCost;
  // A coin cost takes precedence, and the gem cost counts only when no coin cost is set. With
  // neither set, `paid` stays false and the reset is refused.
  const std::optional<int32_t> gems = coins ? std::nullopt : current_->reAttemptGemCost;
  bool paid = false;
  // Balance check and deduction happen in one update of the account. A balance equal to the cost
  // is enough and ends at 0.
  state_->Update(accountId, [&](WorldAccount& a) {
    if (coins && a.coins >= *coins) {
      a.coins -= *coins;
      paid = true;
    } else if (gems && a.gems >= *gems) {
      a.gems -= *gems;
      paid = true;
    }
  });
  if (!paid) return Reply::Envelope(kEventRefused, coins ? "سکه کافی نداری" : "الماس کافی نداری");
  // Reached only after payment. The score is left alone, so the player carries on with the points
  // already earned.
  attempt.loseCount = 0;
  ++resets_;
  return Reply::Envelope(0);
}

// Reports the required level in any case but the dates only while the event runs, so an event that
// is yet to start looks the same as none.
EventGate EventsWorld::Gate() const {
  std::lock_guard lock(mutex_);
  EventGate gate;
  gate.requiredLevel = options_.requiredLevel;
  if (RunningLocked()) {
    gate.startUtc = current_->startUtc;
    gate.endUtc = current_->endUtc;
  }
  return gate;
}

void EventsWorld::SetRequiredLevel(int32_t level) {
  std::lock_guard lock(mutex_);
  options_.requiredLevel = level;
}

void EventsWorld::SetCurrentEvent(std::optional<Event> event) {
  std::lock_guard lock(mutex_);
  // Leaves attempts_ and pending_ as they are, so scores and losses carry over to the new event.
  current_ = std::move(event);
}

std::optional<EventsWorld::Event> EventsWorld::currentEvent() const {
  std::lock_guard lock(mutex_);
  // Returns a copy, which the caller can read without the lock.
  return current_;
}

void EventsWorld::SetLastEvent(std::optional<FinishedEvent> event) {
  std::lock_guard lock(mutex_);
  last_ = std::move(event);
}

void EventsWorld::SetScores(std::vector<int32_t> scores) {
  std::lock_guard lock(mutex_);
  // The first element is the points for first place. Points already earned are not recalculated.
  scores_ = std::move(scores);
}

void EventsWorld::SetAttempt(int64_t accountId, int32_t loseCount, int32_t score) {
  std::lock_guard lock(mutex_);
  Attempt& a = attempts_[accountId];
  a.loseCount = loseCount;
  a.score = score;
  // Only ever switches `played` on: setting both numbers to 0 does not take a listed account out
  // of the standings.
  a.played = a.played || score > 0 || loseCount > 0;
}

EventsWorld::Attempt EventsWorld::AttemptOf(int64_t accountId) const {
  std::lock_guard lock(mutex_);
  auto it = attempts_.find(accountId);
  return it == attempts_.end() ? Attempt{} : it->second;
}

void EventsWorld::RecordPlace(int64_t accountId, int32_t place) {
  std::lock_guard lock(mutex_);
  RecordPlaceLocked(accountId, place);
  // Also takes one match off the pending count, so SettleLocked does not record the same match
  // again.
  if (auto it = pending_.find(accountId); it != pending_.end() && --it->second == 0)
    pending_.erase(it);
}

void EventsWorld::SetPlaceSource(PlaceSource source) {
  std::lock_guard lock(mutex_);
  // Matches already pending are kept and put to the new source at the next settling.
  places_ = std::move(source);
}

int EventsWorld::pendingMatches() const {
  std::lock_guard lock(mutex_);
  int n = 0;
  // Adds up matches and not accounts, as one account can have several pending.
  for (const auto& [id, count] : pending_) n += count;
  return n;
}

int EventsWorld::resets() const {
  std::lock_guard lock(mutex_);
  return resets_;
}

void EventsWorld::Script(std::string_view route, standin::Reply reply, int times) {
  std::lock_guard lock(mutex_);
  // Replaces an earlier script for the same route. The key is the route without the API version,
  // which is how Route looks it up.
  scripts_[std::string(route)] = {std::move(reply), times};
}

std::shared_ptr<EventsWorld> RegisterEventsWorld(Server& server, std::shared_ptr<WorldState> state,
                                                 std::shared_ptr<SearchWorld> search,
                                                 EventsWorld::Options options) {
  auto world =
      std::make_shared<EventsWorld>(std::move(state), std::move(search), std::move(options));
  // The world is handed to itself as a shared pointer because its route handlers keep a copy.
  world->Register(server, world);
  return world;
}

// Builds a place source from one match. It holds the match by reference, so the match must outlive
// the source.
EventsWorld::PlaceSource PlaceIn(MatchWorld& match) {
  return [&match](int64_t accountId) -> std::optional<int32_t> {
    const nlohmann::json snapshot = match.Snapshot();
    int32_t alive = 0;
    std::optional<bool> dead;
    // The snapshot is const, so both keys have to be present; [] does not add them here. A player
    // without IsDead counts as alive.
    for (const nlohmann::json& p : snapshot["Game"]["Players"]) {
      const bool out = p.value("IsDead", false);
      if (!out) ++alive;
      if (p.value("Id", int64_t{0}) == accountId) dead = out;
    }
    // An account that is not in this match has no place here and stays pending.
    if (!dead) return std::nullopt;
    // Those still alive rank ahead: with two left, a player who is out gets place 3. The result is
    // capped at 4.
    if (*dead) return std::min(alive + 1, 4);
    // A player still alive has won once the match is over; until then the place is undecided.
    if (match.over()) return 1;
    return std::nullopt;
  };
}

}  // namespace standin
