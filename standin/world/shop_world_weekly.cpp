/*
 * Keeps each player's weekly quests in memory, with one route to read them and one to claim a
 * finished quest. A request is authorised, looked up among the scripted replies and then run under
 * mutex_ on the player's week, which is created on first use. A claim pays into the shared world
 * state and moves the chest on. The public calls that read or change quests lock the same mutex,
 * so code already holding it must not use them.
 */
#include "standin/world/shop_world_weekly.h"

#include <algorithm>
#include <string>

#include "standin/server.h"
#include "standin/world/wire_codes.h"

namespace standin {
namespace {

using Json = nlohmann::ordered_json;

using result::kInvalidToken;

Json Wire(const WeeklyQuestWorld::Quest& q) {
  Json out{{"Id", q.id},
           {"TargetValue", q.target},
           {"ProgressValue", q.progress},
           {"Status", static_cast<int32_t>(q.status)},
           {"Title", q.title}};
  out["CoinReward"] = q.coins ? Json(*q.coins) : Json(nullptr);
  out["GemReward"] = q.gems ? Json(*q.gems) : Json(nullptr);
  return out;
}

// Only a quest in progress moves, so a claimed one can't become claimable again. Negative steps
// count as 0. At 2 of 3, four steps give min(3, 6) = 3, and the quest turns claimable.
void Step(WeeklyQuestWorld::Quest& q, int32_t steps) {
  if (q.status != WeeklyQuestWorld::InProgress) return;
  q.progress = std::min(q.target, q.progress + std::max(0, steps));
  if (q.progress >= q.target) q.status = WeeklyQuestWorld::Claimable;
}

}  // namespace

WeeklyQuestWorld::WeeklyQuestWorld(std::shared_ptr<WorldState> state) : state_(std::move(state)) {}

// Quest 1 starts at 2 of 3 and quest 2 at 1 of 2, so a single step makes either claimable.
std::vector<WeeklyQuestWorld::Quest> WeeklyQuestWorld::StartingQuests() {
  return {
      {1, "سه بازی رقابتی انجام بده", 3, 2, 300, std::nullopt, InProgress},
      {2, "دو بار برنده شو", 2, 1, 200, 5, InProgress},
      {3, "پنج کارت حمله بازی کن", 5, 0, std::nullopt, 10, InProgress},
      {kBuyAvatarQuest, "یک آواتار بخر", 1, 0, 500, std::nullopt, InProgress},
      {kDailyRewardQuest, "هفت بار جایزه روزانه بگیر", 7, 2, 150, std::nullopt, InProgress},
  };
}

// Needs mutex_ held. The reference stays valid when other players are added, since a std::map
// doesn't move its elements.
WeeklyQuestWorld::Week& WeeklyQuestWorld::WeekOf(int64_t accountId) {
  auto it = weeks_.find(accountId);
  if (it != weeks_.end()) return it->second;
  Week week;
  week.quests = StartingQuests();
  // The quests must be in place before their count becomes the chest's target, 5 for the starting
  // set.
  week.chest = {kChestId, "صندوق هفتگی", static_cast<int32_t>(week.quests.size()), 0, 1000,
                20,       InProgress};
  return weeks_.emplace(accountId, std::move(week)).first->second;
}

void WeeklyQuestWorld::Register(Server& server, const std::shared_ptr<WeeklyQuestWorld>& self,
                                const std::string& apiVersion) {
  using namespace weekly_routes;
  // Wraps a route's own step in the work both routes share: authorisation, scripts and the lock.
  auto route = [self](const char* name, auto step) {
    return [self, name, step](const Request& request) {
      std::optional<WorldSession> session = self->state_->Authorized(request);
      if (!session) return Reply::Envelope(kInvalidToken, "invalid token");
      bool takeFirst = false;
      // Scripted takes and releases mutex_ itself, so it has to run before the lock below. A
      // request without a valid session never gets here and uses up no script.
      std::optional<Reply> scripted = self->Scripted(name, takeFirst);
      if (scripted && !takeFirst) return *scripted;
      Reply own = [&] {
        std::lock_guard lock(self->mutex_);
        return step(*self, session->accountId, request);
      }();
      // With takeFirst the step has already run, so a claim is paid even though the client gets
      // the scripted reply.
      return scripted ? *scripted : own;
    };
  };
  server.Route("GET", apiVersion + kGetWeeklyQuests,
               route(kGetWeeklyQuests, [](WeeklyQuestWorld& w, int64_t a, const Request&) {
                 return Reply::Envelope(0, "", w.WireLocked(a));
               }));
  server.Route("POST", apiVersion + kClaimWeeklyQuest,
               route(kClaimWeeklyQuest, [](WeeklyQuestWorld& w, int64_t a, const Request& r) {
                 return w.ClaimLocked(a, r);
               }));
  // The world owns the state through state_, so a shared pointer stored in the state would form a
  // cycle that keeps both alive.
  std::weak_ptr<WeeklyQuestWorld> weak = self;
  state_->SetClaimableQuests([weak](int64_t accountId) {
    std::shared_ptr<WeeklyQuestWorld> world = weak.lock();
    return world ? world->ClaimableIds(accountId) : std::vector<int32_t>{};
  });
}

Json WeeklyQuestWorld::WireLocked(int64_t accountId) {
  Week& week = WeekOf(accountId);
  Json quests = Json::array();
  for (const Quest& q : week.quests) quests.push_back(Wire(q));
  return {{"MainQuest", Wire(week.chest)}, {"Quests", std::move(quests)}};
}

Reply WeeklyQuestWorld::ClaimLocked(int64_t accountId, const Request& request) {
  const Json body = Json::parse(request.body, nullptr, false);
  if (!body.is_object() || !body.contains("Id") || !body["Id"].is_number_integer())
    return Reply::Envelope(kShopRefused, "درخواست نامعتبر است");
  const int32_t id = body["Id"].get<int32_t>();
  Week& week = WeekOf(accountId);
  // A later match replaces an earlier one: of two quests with the same id the last is claimed, and
  // a quest with the chest's id hides the chest.
  Quest* quest = id == kChestId ? &week.chest : nullptr;
  for (Quest& q : week.quests)
    if (q.id == id) quest = &q;
  if (!quest) return Reply::Envelope(kShopNotFound, "این ماموریت پیدا نشد");
  if (quest->status != Claimable)
    return Reply::Envelope(kShopRefused, quest->status == Claimed
                                             ? "جایزه را گرفته‌ای"
                                             : "ماموریت هنوز تمام نشده");
  // All refusals come before this line, so a refused claim changes nothing. When the chest itself
  // is claimed, its status is already Claimed at the check below, and it takes no step.
  quest->status = Claimed;
  const int32_t coins = quest->coins.value_or(0), gems = quest->gems.value_or(0);
  state_->Update(accountId, [&](WorldAccount& a) {
    a.coins += coins;
    a.gems += gems;
  });
  // Every claim moves the chest one step, the chest's own included.
  if (week.chest.status == InProgress) Step(week.chest, 1);
  state_->Mail("brimble-standin: account " + std::to_string(accountId) + " claimed weekly quest " +
               std::to_string(id));
  return Reply::Envelope(0);
}

void WeeklyQuestWorld::Advance(int64_t accountId, int32_t questId, int32_t steps) {
  std::lock_guard lock(mutex_);
  Week& week = WeekOf(accountId);
  for (Quest& q : week.quests)
    if (q.id == questId) Step(q, steps);
  if (questId == kChestId) Step(week.chest, steps);
}

// The chest keeps its title and reward but starts again from 0, even if it was claimed. The count
// is read from week.quests because the parameter has been moved from.
void WeeklyQuestWorld::SetQuests(int64_t accountId, std::vector<Quest> quests,
                                 std::optional<int32_t> chestTarget) {
  std::lock_guard lock(mutex_);
  Week& week = WeekOf(accountId);
  week.quests = std::move(quests);
  week.chest.target = chestTarget.value_or(static_cast<int32_t>(week.quests.size()));
  week.chest.progress = 0;
  week.chest.status = InProgress;
}

// Returns a copy, which the caller can read without the lock.
std::optional<WeeklyQuestWorld::Quest> WeeklyQuestWorld::QuestOf(int64_t accountId,
                                                                 int32_t questId) {
  std::lock_guard lock(mutex_);
  Week& week = WeekOf(accountId);
  if (questId == kChestId) return week.chest;
  for (const Quest& q : week.quests)
    if (q.id == questId) return q;
  return std::nullopt;
}

// Takes mutex_, so the world state must not call this from inside Update or Mail, which
// ClaimLocked runs while holding the lock.
std::vector<int32_t> WeeklyQuestWorld::ClaimableIds(int64_t accountId) {
  std::lock_guard lock(mutex_);
  Week& week = WeekOf(accountId);
  std::vector<int32_t> ids;
  for (const Quest& q : week.quests)
    if (q.status == Claimable) ids.push_back(q.id);
  if (week.chest.status == Claimable) ids.push_back(week.chest.id);
  return ids;
}

// A route has one script at a time; a new one replaces the old with whatever count it had left.
void WeeklyQuestWorld::Script(std::string_view route, ShopScript script) {
  std::lock_guard lock(mutex_);
  scripts_.insert_or_assign(std::string(route), std::move(script));
}

std::optional<Reply> WeeklyQuestWorld::Scripted(std::string_view route, bool& takeFirst) {
  std::lock_guard lock(mutex_);
  auto it = scripts_.find(route);
  if (it == scripts_.end()) return std::nullopt;
  Reply reply = it->second.reply;
  takeFirst = it->second.takeFirst;
  // With a count of 2, two requests get the reply and the second removes the script; a count that
  // isn't positive is never lowered. The reply was copied above because erasing destroys the
  // entry.
  if (it->second.times > 0 && --it->second.times == 0) scripts_.erase(it);
  return reply;
}

std::shared_ptr<WeeklyQuestWorld> RegisterWeeklyQuestWorld(Server& server,
                                                           std::shared_ptr<WorldState> state) {
  // Copied out first, since `state` is empty after the move on the next line.
  const std::string api = state->options().apiVersion;
  auto world = std::make_shared<WeeklyQuestWorld>(std::move(state));
  world->Register(server, world, api);
  return world;
}

}  // namespace standin
