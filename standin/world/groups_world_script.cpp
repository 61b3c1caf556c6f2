// The default world's groups as they start, and what tests and the timer make them do.
#include <algorithm>
#include <utility>

#include "platform/json/iso_date_time.h"
#include "standin/hub.h"
#include "standin/world/groups_world.h"
#include "standin/world/world_clock.h"

namespace standin {
namespace {

using nlohmann::json;
using namespace groups;

// Ten million ticks make a second, so a minute is 600,000,000 ticks.
constexpr int64_t kTicksPerMinute = 60LL * 10'000'000;

// What scripted members say back, in turn.
const char* const kAnswers[] = {
    "سلام! خوش اومدی",
    "موافقم، بریم یه دست",
    "من آماده‌ام",
    "عالیه، امشب همه باشید",
    "بمب‌ها رو خوب جا بدید!",
};

// Counts back from the clock at the moment of the call, so seeded events have the same age
// whenever the world starts. MinutesAgo(90) takes 54,000,000,000 ticks off the current UTC time.
platform::DateTime MinutesAgo(int64_t minutes) {
  return platform::DateTime(UtcNow().Ticks() - minutes * kTicksPerMinute,
                            platform::DateTimeKind::Utc);
}

json User(const std::string& name, int64_t id) {
  return {{"DisplayName", name}, {"Id", id}};
}

}  // namespace

void GroupsWorld::Seed() {
  Group bombers;
  bombers.id = kDefaultGroupId;
  bombers.uniqueId = "G501";
  bombers.title = "بمب‌افکن‌ها";
  bombers.description = "گروه دوستانه برای بازی‌های شبانه";
  bombers.iconId = 10;
  bombers.color = 2;
  // Fields go by position: id, name, avatar, crown, level, score, role, online; {} leaves the
  // crown unset. The leader comes first in each list, because Kick and Accept take bots.front() as
  // the leader.
  bombers.bots = {
      {3101, "سارا", 2, 1, 31, 5400, kLeader, true},
      {3102, "امید", 4, {}, 24, 3900, kCoLeader, true},
      {3103, "نگار", 5, {}, 12, 1800, kMember, false},
      {3104, "کاوه", 3, {}, 9, 1200, kMember, true},
      {3105, "مینا", 6, {}, 15, 2100, kMember, false},
  };
  groups_[bombers.id] = std::move(bombers);
  // bombers has been moved from, so the history goes to the stored group. A std::map reference
  // stays valid when other groups are inserted.
  Group& g = groups_[kDefaultGroupId];
  // A history of every kind of event, oldest first, short enough to reach the creation.
  AddEvent(g, kJoined, {{"User", User("کاوه", 3104)}}, MinutesAgo(5 * 24 * 60));
  AddEvent(
      g, kMessage,
      {{"Message", "سلام به همه! خوش اومدید"}, {"Type", 0}, {"User", ScriptedAsUser(g.bots[0])}},
      MinutesAgo(2 * 24 * 60));
  AddEvent(g, kChangedRole,
           {{"NewGroupRole", kCoLeader},
            {"User", {{"DisplayName", "امید"}, {"GroupRole", kCoLeader}, {"Id", 3102}}}},
           MinutesAgo(2 * 24 * 60 - 30));
  AddEvent(g, kJoined, {{"User", User("نگار", 3103)}}, MinutesAgo(26 * 60));
  // 3106 is let in here and leaves in the next event, and 3107 is kicked after that; neither is in
  // bots, so this history is all there is of them.
  AddEvent(g, kJoiningResult,
           {{"Status", 0}, {"User", User("رضا", 3106)}, {"Admin", User("سارا", 3101)}},
           MinutesAgo(20 * 60));
  AddEvent(g, kLeft, {{"User", User("رضا", 3106)}}, MinutesAgo(6 * 60));
  AddEvent(g, kKicked, {{"KickedUser", User("مهدی", 3107)}, {"KickerUser", User("سارا", 3101)}},
           MinutesAgo(5 * 60));
  AddEvent(g, kMessage,
           {{"Message", "کی امشب بازی می‌کنه؟"},
            {"Type", 0},
            {"User", ScriptedAsUser(g.bots[1])}},
           MinutesAgo(3 * 60));
  AddEvent(g, kMessage,
           {{"Message", "من هستم، ساعت ۹ همه بیاید که با هم یه میز چهار نفره بزنیم"},
            {"Type", 0},
            {"User", ScriptedAsUser(g.bots[2])}},
           MinutesAgo(2 * 60));
  AddEvent(g, kGroupEdited, {{"User", User("سارا", 3101)}}, MinutesAgo(90));
  AddEvent(g, kRequestJoining,
           {{"Message", "سلام، میشه منم عضو گروه بشم؟"}, {"User", User("پریسا", 3201)}},
           MinutesAgo(25));
  AddEvent(g, kMessage,
           {{"Message", "دیروز بمب رو خیلی خوب جا دادی"},
            {"Type", 0},
            {"User", ScriptedAsUser(g.bots[3])}},
           MinutesAgo(4));

  Group hunters;
  hunters.id = kRequestGroupId;
  hunters.uniqueId = "G502";
  hunters.title = "شکارچیان کارت";
  hunters.description = "فقط بازیکن‌های فعال";
  hunters.iconId = 1;
  hunters.frameId = 2;
  hunters.color = 4;
  hunters.joiningStatus = 1;
  hunters.minScore = 500;
  hunters.bots = {{3301, "علی", 7, {}, 40, 8200, kLeader, true},
                  {3302, "پارسا", 8, {}, 22, 4100, kMember, false}};
  groups_[hunters.id] = std::move(hunters);

  Group champions;
  champions.id = kClosedGroupId;
  champions.uniqueId = "G503";
  champions.title = "تیم قهرمان";
  champions.iconId = 3;
  champions.frameId = 3;
  champions.color = 3;
  champions.joiningStatus = 2;
  champions.capacity = 10;
  // The only scripted member is offline, so Step finds no speaker here and drops any answers due.
  champions.bots = {{3401, "نیما", 9, 2, 55, 12000, kLeader, false}};
  groups_[champions.id] = std::move(champions);

  // Enough more for every search filter: sizes, minimum scores and the full group.
  Group stars;
  stars.id = kOpenGroupId;
  stars.uniqueId = "G504";
  stars.title = "ستاره‌های شب";
  stars.description = "هر شب یک دست، بیا که دور هم باشیم";
  stars.iconId = 5;
  stars.frameId = 2;
  stars.color = 1;
  stars.capacity = 50;
  const char* const starNames[] = {"بهار", "رامین", "شیرین", "آرش",  "لیلا",
                                   "بابک", "ژاله",  "سینا",  "تینا", "فرهاد"};
  // i = 0 gives leader 3501, level 30, score 6000, online; i = 9 gives member 3510, avatar 1,
  // level 12, score 1950, also online. Four are online in all (0, 3, 6, 9). The bound must not
  // pass the length of starNames.
  for (int i = 0; i < 10; ++i)
    stars.bots.push_back({3501 + i,
                          starNames[i],
                          1 + i % 9,
                          {},
                          30 - 2 * i,
                          6000 - 450 * i,
                          i == 0  ? kLeader
                          : i < 3 ? kCoLeader
                                  : kMember,
                          i % 3 == 0});
  groups_[stars.id] = std::move(stars);

  Group masters;
  masters.id = kHighScoreGroupId;
  masters.uniqueId = "G505";
  masters.title = "استادان بمب";
  masters.description = "فقط برای بازیکن‌های باتجربه";
  masters.iconId = 8;
  masters.frameId = 3;
  masters.color = 0;
  masters.minScore = 20000;
  masters.minLevel = 20;
  masters.bots = {{3601, "کامران", 3, 1, 70, 41000, kLeader, true},
                  {3602, "هستی", 4, {}, 61, 30500, kCoLeader, false},
                  {3603, "پویا", 2, {}, 52, 24000, kMember, true}};
  groups_[masters.id] = std::move(masters);

  Group twins;
  twins.id = kFullGroupId;
  twins.uniqueId = "G506";
  twins.title = "دو نفره";
  twins.iconId = 2;
  twins.color = 3;
  twins.capacity = 2;
  twins.bots = {{3701, "مهسا", 5, {}, 14, 2600, kLeader, true},
                {3702, "یاسر", 6, {}, 11, 1900, kMember, false}};
  groups_[twins.id] = std::move(twins);
}

// A player's membership lives in the account, not in Group, so this changes the account alone: no
// event is recorded and nothing is pushed. The group id is not checked against groups_. Zeroing
// groupSeenEventId keeps an earlier group's value from carrying over.
void GroupsWorld::Join(int64_t accountId, std::optional<int64_t> groupId, int32_t role) {
  std::lock_guard lock(mutex_);
  state_->Update(accountId, [groupId, role](WorldAccount& a) {
    a.groupId = groupId;
    a.groupRole = role;
    a.groupSeenEventId = 0;
  });
}

// Returns 0 when the group or the member is unknown. An offline member can speak here, unlike in
// Step.
int64_t GroupsWorld::Say(int64_t groupId, int64_t memberId, const std::string& text) {
  std::lock_guard lock(mutex_);
  Group* group = Find(groupId);
  if (!group) return 0;
  auto bot = std::find_if(group->bots.begin(), group->bots.end(),
                          [memberId](const ScriptedMember& m) { return m.id == memberId; });
  if (bot == group->bots.end()) return 0;
  return AddEvent(*group, kMessage,
                  {{"Message", text}, {"Type", 0}, {"User", ScriptedAsUser(*bot)}});
}

int64_t GroupsWorld::Post(int64_t groupId, int32_t type, const json& payload) {
  std::lock_guard lock(mutex_);
  Group* group = Find(groupId);
  return group ? AddEvent(*group, type, payload) : 0;
}

// Changes title and badge only; joining rules and limits stay. No event enters the history, so a
// test that wants a kGroupEdited entry has to Post one.
void GroupsWorld::Edit(int64_t groupId, const std::string& title, int32_t iconId, int32_t frameId,
                       int32_t color) {
  std::lock_guard lock(mutex_);
  Group* group = Find(groupId);
  if (!group) return;
  group->title = title;
  group->iconId = iconId;
  group->frameId = frameId;
  group->color = color;
  PushToGroup(*group, "GroupEdited",
              json::array({{{"badge", {{"iconId", iconId}, {"frameId", frameId}, {"color", color}}},
                            {"title", title}}}));
}

void GroupsWorld::DeleteEvent(int64_t groupId, int64_t eventId) {
  std::lock_guard lock(mutex_);
  Group* group = Find(groupId);
  if (!group) return;
  std::erase_if(group->events, [eventId](const GroupEventRecord& e) { return e.id == eventId; });
  PushToGroup(*group, "MessageDeleted", json::array({eventId}));
}

void GroupsWorld::DeleteGroup(int64_t groupId, const std::string& message) {
  std::lock_guard lock(mutex_);
  Group* group = Find(groupId);
  if (!group) return;
  // Goes out while the players are still members; after the loop below no player would be left in
  // the group to tell.
  PushToGroup(*group, "GroupDeleted", json::array({message}));
  // Players returns its own vector, so RemovePlayer can change accounts during the loop. The erase
  // comes last because group points into groups_.
  for (const WorldAccount& a : Players(groupId)) RemovePlayer(*group, a);
  groups_.erase(groupId);
}

void GroupsWorld::Kick(int64_t accountId) {
  std::lock_guard lock(mutex_);
  std::optional<WorldAccount> player = state_->Account(accountId);
  Group* group = player && player->groupId ? Find(*player->groupId) : nullptr;
  if (!group) return;
  RemovePlayer(*group, *player);
  // A group without scripted members has no leader to name; the event then carries an empty name
  // and id 0.
  const ScriptedMember* leader = group->bots.empty() ? nullptr : &group->bots.front();
  AddEvent(*group, kKicked,
           {{"KickedUser", User(player->displayName, player->id)},
            {"KickerUser", leader ? User(leader->name, leader->id) : User("", 0)}});
  PushToPlayer(mainHub_, accountId, "KickedFromGroup");
}

// Takes mutex_ itself, so a caller must not hold it. No pending request is needed, and neither
// capacity nor minimum score is checked.
void GroupsWorld::Accept(int64_t accountId, int64_t groupId) {
  std::lock_guard lock(mutex_);
  Group* group = Find(groupId);
  std::optional<WorldAccount> player = state_->Account(accountId);
  // A player who got into a group in the meantime stays there: a request made before a Join ends
  // at this test when Step reaches it.
  if (!group || !player || player->groupId) return;
  // Without this, a request accepted by a test would stay behind for the next Step to take up
  // again.
  pendingRequests_.erase(accountId);
  state_->Update(accountId, [groupId](WorldAccount& a) {
    a.groupId = groupId;
    a.groupRole = kMember;
    a.groupSeenEventId = 0;
  });
  const ScriptedMember* leader = group->bots.empty() ? nullptr : &group->bots.front();
  AddEvent(*group, kJoiningResult,
           {{"Status", 0},
            {"User", User(player->displayName, player->id)},
            {"Admin", leader ? User(leader->name, leader->id) : User("", 0)}});
  PushToPlayer(mainHub_, accountId, "JoinedGroup");
}

void GroupsWorld::PushOnlineCount(int64_t groupId, int32_t count) {
  std::lock_guard lock(mutex_);
  if (Group* group = Find(groupId)) {
    // Step compares against this value, so if the scripted count differs from the real one, the
    // next Step pushes the real count.
    group->lastOnline = count;
    PushToGroup(*group, "OnlineMemberCountChanged", json::array({count}));
  }
}

// Replaces whatever was left of an earlier call; the counts do not add up.
void GroupsWorld::AnswerLoads(int times, Reply reply) {
  std::lock_guard lock(mutex_);
  scriptedLoads_ = times;
  scriptedLoadReply_ = std::move(reply);
}

void GroupsWorld::RefuseHub(bool refuse) {
  hub_.SetHandshake(refuse ? HandshakeMode::Refuse : HandshakeMode::Accept);
}

int GroupsWorld::Step() {
  std::unique_lock lock(mutex_);
  int pushes = 0;
  // Requests to the request group: its leader takes them.
  std::map<int64_t, int64_t> requests = std::move(pendingRequests_);
  pendingRequests_.clear();
  // Accept locks mutex_, which is not recursive; holding it here would deadlock.
  lock.unlock();
  for (const auto& [account, group] : requests) {
    Accept(account, group);
    ++pushes;
  }
  lock.lock();
  for (auto& [id, group] : groups_) {
    for (; group.answersDue > 0; --group.answersDue) {
      auto speaker = std::find_if(group.bots.begin(), group.bots.end(),
                                  [](const ScriptedMember& m) { return m.online; });
      // continue still runs the decrement, so with nobody online the answers due are dropped and
      // the loop ends.
      if (speaker == group.bots.end()) continue;
      // nextLine_ is shared by all groups and runs on between steps: with five lines, the sixth
      // answer has index 5 % 5 = 0 and starts over.
      const char* line = kAnswers[nextLine_++ % std::size(kAnswers)];
      AddEvent(group, kMessage,
               {{"Message", line}, {"Type", 0}, {"User", ScriptedAsUser(*speaker)}});
      ++pushes;
    }
    const int32_t online = OnlineCount(group);
    // lastOnline starts at -1, so a group's first step reports even a count of 0.
    if (online != group.lastOnline) {
      group.lastOnline = online;
      PushToGroup(group, "OnlineMemberCountChanged", json::array({online}));
      ++pushes;
    }
  }
  return pushes;
}

void GroupsWorld::RunSteps(double seconds) {
  // The lambda holds a bare this. timer_ is the last member and so is destroyed first, while the
  // groups Step works on still exist.
  timer_.Start(seconds, [this] { Step(); });
}

// Hands out a copy, so a test can read it while the timer adds events. An unknown group looks the
// same as one without events.
std::vector<GroupEventRecord> GroupsWorld::Events(int64_t groupId) const {
  std::lock_guard lock(mutex_);
  auto it = groups_.find(groupId);
  return it == groups_.end() ? std::vector<GroupEventRecord>{} : it->second.events;
}

json GroupsWorld::Details(int64_t groupId) const {
  std::lock_guard lock(mutex_);
  auto it = groups_.find(groupId);
  return it == groups_.end() ? json() : DetailsOf(it->second);
}

std::vector<ScriptedMember> GroupsWorld::ScriptedMembers(int64_t groupId) const {
  std::lock_guard lock(mutex_);
  auto it = groups_.find(groupId);
  return it == groups_.end() ? std::vector<ScriptedMember>{} : it->second.bots;
}

}  // namespace standin
