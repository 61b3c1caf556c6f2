// The group routes of the default world. Bodies and replies are written here from the wire
// tables, in the wire's own member names.
#include "standin/world/groups_world.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "platform/json/iso_date_time.h"
#include "standin/hub.h"
#include "standin/server.h"
#include "standin/world/account_wire.h"
#include "standin/world/hub_connections.h"
#include "standin/world/wire_members.h"
#include "standin/world/world_clock.h"

namespace standin {
namespace {

using account_wire::NotSignedIn;
using nlohmann::json;
using namespace groups;

// kNotAllowed covers more than rank: too few gems, a group that can't be joined and an empty
// message are refused with it as well.
constexpr int kOk = 0, kNotFound = 2, kInGroup = 19, kNotAllowed = 40;
constexpr int32_t kCreationGems = 50;  // the player data's group price

Reply Refused(int code, const char* message) {
  return Reply::Envelope(code, message);
}

template <class T>
T Value(const json& body, std::string_view name, T fallback) {
  // A missing member, a null and a value of the wrong type all end in `fallback`, so a route never
  // fails on a badly typed field. With a fallback of 0, {"GroupId": "12"} reads as 0, because get
  // throws on the string and the exception is caught below.
  const json* m = MemberIgnoringCase(body, name);
  if (!m || m->is_null()) return fallback;
  try {
    return m->get<T>();
  } catch (const json::exception&) {
    return fallback;
  }
}

// Replies and the GroupEdited push share this one shape. `color` is in lower case beside its
// capitalised neighbours, and the spelling must be kept.
json Badge(int32_t icon, int32_t frame, int32_t color) {
  return {{"IconId", icon}, {"FrameId", frame}, {"color", color}};
}

}  // namespace

// The hubs are looked up through state_, not through the parameter, which has been moved from by
// then. This needs state_ to be declared before both hubs in the class, since members are
// initialised in that order.
GroupsWorld::GroupsWorld(Server& server, std::shared_ptr<WorldState> state)
    : state_(std::move(state)),
      hub_(server.AddHub(state_->options().groupHub)),
      mainHub_(server.AddHub(state_->options().mainHub)) {
  const std::string api = state_->options().apiVersion + "Groups/";
  // The paths are assigned by position, so their order here must match the order of the fields in
  // the struct; a swap would compile and send requests to the wrong route.
  paths_ = {api + "GetUserGroup",    api + "GetGroupDetails",
            api + "GetRandomGroups", api + "SearchGroups",
            api + "CreateGroup",     api + "EditGroup",
            api + "JoinGroup",       api + "ApplyToJoinGroup",
            api + "LeaveGroup",      api + "SetJoinRequestResult",
            api + "KickUser",        api + "ChangeRole",
            api + "SendMessage",     api + "DeleteMessage",
            api + "ReportMessage"};
  Seed();
}

GroupsWorld::~GroupsWorld() {
  // Stopped before the members are destroyed, so that no timed step runs on a world that is half
  // gone.
  timer_.Stop();
}

void GroupsWorld::Register(Server& server, const std::shared_ptr<GroupsWorld>& self) {
  using Body = std::function<Reply(GroupsWorld&, const WorldAccount&, const json&)>;
  // Every route answers only a signed-in player.
  auto signedIn = [self](const Request& request) -> std::optional<WorldAccount> {
    std::optional<WorldSession> session = self->state_->Authorized(request);
    if (!session) return std::nullopt;
    // The route works on a copy of the account. Changes made through state_->Update don't show in
    // it, and LeaveGroup relies on that to know the role the player had.
    return self->state_->Account(session->accountId);
  };
  // Wraps a method as a POST route: sign-in first, then parsing, then the lock, which is held for
  // the whole call. The methods passed here must therefore not lock mutex_ themselves.
  auto post = [&](const std::string& path, Body body) {
    server.Route("POST", path, [self, signedIn, body](const Request& request) {
      std::optional<WorldAccount> player = signedIn(request);
      if (!player) return NotSignedIn();
      const json parsed = json::parse(request.body, nullptr, false);
      std::lock_guard lock(self->mutex_);
      // A body that can't be parsed is handed on as a plain null, so the methods read it as one
      // with no members and use their fallbacks.
      return body(*self, *player, parsed.is_discarded() ? json() : parsed);
    });
  };
  post(paths_.createGroup, &GroupsWorld::CreateGroup);
  post(paths_.editGroup, &GroupsWorld::EditGroup);
  post(paths_.joinGroup, &GroupsWorld::JoinGroup);
  post(paths_.applyJoinGroup, &GroupsWorld::ApplyJoinGroup);
  post(paths_.leaveGroup,
       [](GroupsWorld& w, const WorldAccount& p, const json&) { return w.LeaveGroup(p); });
  post(paths_.setJoinRequestResult, &GroupsWorld::SetJoinRequestResult);
  post(paths_.kickUser, &GroupsWorld::KickUser);
  post(paths_.changeRole, &GroupsWorld::ChangeRole);
  post(paths_.sendMessage, &GroupsWorld::SendMessage);
  post(paths_.deleteMessage, &GroupsWorld::DeleteMessage);
  post(paths_.reportMessage, &GroupsWorld::ReportMessage);

  server.Route("GET", paths_.userGroup, [self, signedIn](const Request& request) {
    std::optional<WorldAccount> player = signedIn(request);
    if (!player) return NotSignedIn();
    std::lock_guard lock(self->mutex_);
    // While the counter is above 0, each load uses one up and gets the prepared reply instead of
    // the real group. With 2 set, the next two loads get it and the third is answered normally.
    if (self->scriptedLoads_ > 0) {
      --self->scriptedLoads_;
      return self->scriptedLoadReply_;
    }
    // A player without a group and a player whose group id is no longer known end up with the same
    // null, and so the same refusal.
    Group* group = player->groupId ? self->Find(*player->groupId) : nullptr;
    if (!group) return Refused(kNotFound, "شما عضو گروهی نیستید");
    return Reply::Envelope(kOk, "", self->UserGroupOf(*player, *group));
  });
  server.Route("GET", paths_.groupDetails, [self, signedIn](const Request& request) {
    if (!signedIn(request)) return NotSignedIn();
    std::lock_guard lock(self->mutex_);
    std::optional<std::string> id = request.queryValue("groupId");
    Group* group = nullptr;
    // stoll throws on text that isn't a number and on one too large for 64 bits. Both are
    // swallowed, leaving `group` null, so the answer is "not found".
    try {
      if (id) group = self->Find(std::stoll(*id));
    } catch (const std::exception&) {
    }
    if (!group) return Refused(kNotFound, "گروه پیدا نشد");
    return Reply::Envelope(kOk, "", self->DetailsOf(*group));
  });
  server.Route("GET", paths_.randomGroups, [self, signedIn](const Request& request) {
    std::optional<WorldAccount> player = signedIn(request);
    if (!player) return NotSignedIn();
    std::lock_guard lock(self->mutex_);
    // This is a search with an empty filter, so it follows the same rules, including leaving out
    // the player's own group.
    return self->Search(*player, json::object());
  });
  post(paths_.searchGroups, [](GroupsWorld& w, const WorldAccount& p, const json& body) {
    // A body that isn't an object searches without a filter instead of being refused.
    return w.Search(p, body.is_object() ? body : json::object());
  });

  hub_.OnInvocation("MarkMessagesAsSeen", [self](const Invocation& invocation) {
    std::optional<int64_t> account =
        AccountOfConnection(self->hub_, *self->state_, invocation.connectionId);
    if (!account) return Completion::Error("Not signed in.");
    std::lock_guard lock(self->mutex_);
    // The account is read after the lock is taken, so the group it names is the current one and
    // not one the player has just left.
    std::optional<WorldAccount> player = self->state_->Account(*account);
    Group* group = player && player->groupId ? self->Find(*player->groupId) : nullptr;
    // Ids grow and events are appended, so the last event has the highest id. After events 11, 12
    // and 15 the mark becomes 15, and only a later event counts as unseen. Without a group or
    // events the mark is 0.
    const int64_t newest = group && !group->events.empty() ? group->events.back().id : 0;
    self->state_->Update(*account, [newest](WorldAccount& a) { a.groupSeenEventId = newest; });
    return Completion::Void();
  });
}

std::shared_ptr<GroupsWorld> RegisterGroupsWorld(Server& server,
                                                 std::shared_ptr<WorldState> state) {
  // Registration is a second step because the handlers capture a shared pointer to the world,
  // which its own constructor can't hand out yet.
  auto world = std::make_shared<GroupsWorld>(server, std::move(state));
  world->Register(server, world);
  return world;
}

// ---- state -----------------------------------------------------------------------------------

GroupsWorld::Group* GroupsWorld::Find(int64_t groupId) {
  // The pointer leads into groups_ itself, so changes through it are kept. Use it only while the
  // lock is held, and check for null.
  auto it = groups_.find(groupId);
  return it == groups_.end() ? nullptr : &it->second;
}

// A client's membership lives only in the account's groupId; the group lists just its scripted
// members. Setting or clearing that id is all it takes to join or leave, and an account with no
// group never matches.
std::vector<WorldAccount> GroupsWorld::Players(int64_t groupId) const {
  std::vector<WorldAccount> out;
  for (const WorldAccount& a : state_->Accounts())
    if (a.groupId == groupId) out.push_back(a);
  return out;
}

int32_t GroupsWorld::OnlineCount(const Group& group) const {
  int32_t count = 0;
  for (const ScriptedMember& m : group.bots) count += m.online ? 1 : 0;
  // A player counts once however many connections are open to the group hub: three connections
  // still add 1.
  for (const WorldAccount& a : Players(group.id))
    count += ConnectionsOf(hub_, *state_, a.id).empty() ? 0 : 1;
  return count;
}

// Adds to the group's history and tells its members in one go. Ids come from one counter for all
// groups, so an id is unique across the world and higher than those before it.
int64_t GroupsWorld::AddEvent(Group& group, int32_t type, json payload, platform::DateTime at) {
  GroupEventRecord record;
  record.id = nextEventId_++;
  // A time of zero ticks stands for now; another value dates the event as given.
  record.created = at.Ticks() != 0 ? at : UtcNow();
  record.type = type;
  // The payload is kept as JSON text, and the methods that need its author parse it again. A null
  // payload becomes an empty text.
  record.payload = payload.is_null() ? "" : payload.dump();
  group.events.push_back(record);
  // Pushed in the hub's own camel case; the payload stays JSON text.
  PushToGroup(group, "EventReceived",
              json::array({{{"createdDate", platform::FormatIso8601(record.created)},
                            {"event", record.payload},
                            {"eventType", record.type},
                            {"id", record.id}}}));
  return record.id;
}

void GroupsWorld::PushToGroup(const Group& group, const char* target, const json& arguments) {
  // The receivers are the members at this moment, so the order in the callers matters: a player
  // added before AddEvent hears of it, and one removed before it doesn't.
  for (const WorldAccount& a : Players(group.id)) PushToPlayer(hub_, a.id, target, arguments);
}

void GroupsWorld::PushToPlayer(Hub& hub, int64_t accountId, const char* target,
                               const json& arguments) {
  // The message goes to each connection the account has on the given hub. An account with none
  // gets nothing, and nothing is queued for later.
  for (const std::string& id : ConnectionsOf(hub, *state_, accountId))
    hub.Invoke(id, target, arguments);
}

// The group itself needs no change, as it doesn't list accounts. Role and seen mark are reset
// along with the id, so nothing of this group carries over to the next one.
void GroupsWorld::RemovePlayer(Group&, const WorldAccount& player) {
  state_->Update(player.id, [](WorldAccount& a) {
    a.groupId.reset();
    a.groupRole = kMember;
    a.groupSeenEventId = 0;
  });
}

// Gives an account the shape of a scripted member, so that the member list and the message author
// are built the same way for both. Being online isn't stored but read from the group hub's
// connections.
ScriptedMember GroupsWorld::MemberOf(const WorldAccount& a) const {
  ScriptedMember m;
  m.id = a.id;
  m.name = a.displayName;
  m.avatar = a.avatar;
  m.crownId = a.crownId;
  m.level = a.level;
  m.score = a.score;
  m.role = a.groupRole;
  m.online = !ConnectionsOf(hub_, *state_, a.id).empty();
  return m;
}

// The author of a chat message as its payload names it.
json GroupsWorld::ScriptedAsUser(const ScriptedMember& m) const {
  return {{"Avatar", m.avatar},
          {"CrownId", m.crownId ? json(*m.crownId) : json(nullptr)},
          {"DisplayName", m.name},
          {"GroupRole", m.role},
          {"Id", m.id},
          {"Level", m.level}};
}

json GroupsWorld::UserGroupOf(const WorldAccount& player, const Group& group) const {
  json events = json::array();
  int unseen = 0;
  // Walks from the newest event to the oldest, so the page holds the latest ones, newest first.
  for (auto it = group.events.rbegin(); it != group.events.rend(); ++it) {
    // Events other than chat messages count whoever caused them, while a message counts only if
    // someone else wrote it. With the mark at 100, a join 101, the player's own message 102 and
    // another's message 103 give 2 unseen.
    if (it->id > player.groupSeenEventId && it->type != kMessage) ++unseen;
    if (it->id > player.groupSeenEventId && it->type == kMessage) {
      const json payload = json::parse(it->payload, nullptr, false);
      const json* user = payload.is_discarded() ? nullptr : MemberIgnoringCase(payload, "User");
      // A message whose author can't be read counts as unseen, since it can't be shown to be the
      // player's own.
      if (!user || Value<int64_t>(*user, "Id", 0) != player.id) ++unseen;
    }
    // Skips only the listing, not the loop, so the unseen count covers the whole history. With a
    // page of 20 and 30 new events, 20 are listed and 30 counted.
    if (static_cast<int>(events.size()) >= kHistoryPage) continue;
    events.push_back({{"CreatedDate", platform::FormatIso8601(it->created)},
                      {"Event", it->payload},
                      {"EventType", it->type},
                      {"Id", it->id}});
  }
  return {{"Badge", Badge(group.iconId, group.frameId, group.color)},
          {"Events", events},
          {"Id", group.id},
          {"OnlineMemberCount", OnlineCount(group)},
          {"Title", group.title},
          {"UserRole", player.groupRole},
          {"UnseenMessageCount", unseen}};
}

json GroupsWorld::DetailsOf(const Group& group) const {
  // A copy, because the sort below must not reorder the group's own list: LeaveGroup picks the
  // heir by that order.
  std::vector<ScriptedMember> all = group.bots;
  for (const WorldAccount& a : Players(group.id)) all.push_back(MemberOf(a));
  // Highest score first. The sort is stable, so on equal scores scripted members stay ahead of
  // accounts.
  std::stable_sort(all.begin(), all.end(), [](const ScriptedMember& x, const ScriptedMember& y) {
    return x.score > y.score;
  });
  json members = json::array();
  // The rank is the place in the sorted list, so equal scores still get different ranks: 90, 70,
  // 70 become 1, 2, 3.
  for (size_t i = 0; i < all.size(); ++i) {
    const ScriptedMember& m = all[i];
    members.push_back({{"Avatar", m.avatar},
                       {"CrownId", m.crownId ? json(*m.crownId) : json(nullptr)},
                       {"DisplayName", m.name},
                       {"Id", m.id},
                       {"IsOnline", m.online},
                       {"Level", m.level},
                       {"Rank", static_cast<int>(i) + 1},
                       {"Role", m.role},
                       {"Score", m.score}});
  }
  return {{"Badge", Badge(group.iconId, group.frameId, group.color)},
          {"Description", group.description},
          {"Id", group.id},
          {"JoiningStatus", group.joiningStatus},
          {"MemberCapacity", group.capacity},
          {"Members", members},
          {"MinLevelToJoin", group.minLevel},
          {"MinScoreToJoin", group.minScore},
          {"Title", group.title},
          {"UniqueId", group.uniqueId}};
}

json GroupsWorld::SearchRowOf(const Group& group) const {
  return {{"Badge", Badge(group.iconId, group.frameId, group.color)},
          {"Id", group.id},
          {"JoiningStatus", group.joiningStatus},
          {"MemberCapacity", group.capacity},
          {"MemberCount", static_cast<int>(group.bots.size() + Players(group.id).size())},
          {"Title", group.title}};
}

// ---- routes ----------------------------------------------------------------------------------

std::optional<std::string> GroupsWorld::WhyNotJoin(const WorldAccount& player,
                                                   const Group& group) const {
  // The first rule that fails gives the message, and nullopt means the player may join. A group
  // that takes members by request passes this test, so JoinGroup has to check for an open one
  // itself.
  if (group.joiningStatus == kClosed) return "این گروه بسته است";
  const size_t members = group.bots.size() + Players(group.id).size();
  // A group is full once its members reach the capacity: with a capacity of 30, the 30th player
  // gets in and the 31st is refused. Scripted members and accounts both take places.
  if (static_cast<int64_t>(members) >= group.capacity) return "ظرفیت گروه پر است";
  if (player.score < group.minScore) return "امتیاز شما برای این گروه کافی نیست";
  if (player.level < group.minLevel) return "سطح شما برای این گروه کافی نیست";
  return std::nullopt;
}

// A group's score, for the search's range, is the score it asks of those who join.
Reply GroupsWorld::Search(const WorldAccount& player, const json& filter) {
  // Each missing filter falls back to a value that barely restricts: an empty title, 0 as a lower
  // bound and 1 << 30 as an upper one.
  const std::string title = Value<std::string>(filter, "Title", "");
  const int minMembers = Value<int>(filter, "MinMemberCount", 0);
  const int maxMembers = Value<int>(filter, "MaxMemberCount", 1 << 30);
  const int minScore = Value<int>(filter, "MinScore", 0);
  const int maxScore = Value<int>(filter, "MaxScore", 1 << 30);
  // Read by hand instead of through Value, because no status number could stand for "not given".
  // Without an integer here, groups of each status are listed.
  const json* status = MemberIgnoringCase(filter, "JoiningStatus");
  const bool canJoin = Value<bool>(filter, "CanJoin", false);
  json rows = json::array();
  for (const auto& [id, group] : groups_) {
    if (player.groupId == id) continue;
    const json row = SearchRowOf(group);
    // Taken from the row, so the filter tests the very count the client will be shown.
    const int members = row["MemberCount"].get<int>();
    // Matches a part of the title anywhere in it, with upper and lower case told apart.
    if (!title.empty() && group.title.find(title) == std::string::npos) continue;
    if (members < minMembers || members > maxMembers) continue;
    if (group.minScore < minScore || group.minScore > maxScore) continue;
    if (status && status->is_number_integer() && status->get<int>() != group.joiningStatus)
      continue;
    // WhyNotJoin returns a reason when the player can't join, so having a value is what drops the
    // group.
    if (canJoin && WhyNotJoin(player, group)) continue;
    rows.push_back(row);
  }
  return Reply::Envelope(kOk, "", rows);
}

Reply GroupsWorld::CreateGroup(const WorldAccount& player, const json& body) {
  if (player.groupId) return Refused(kInGroup, "شما عضو گروه دیگری هستید");
  if (player.gems < kCreationGems) return Refused(kNotAllowed, "جم کافی نداری");
  Group group;
  group.id = nextGroupId_++;
  group.uniqueId = "G" + std::to_string(group.id);
  group.title = Value<std::string>(body, "Title", "");
  group.description = Value<std::string>(body, "Description", "");
  // Without a badge the group keeps the defaults of its record. With one, each member it lacks is
  // filled in separately: {"IconId": 4} gives icon 4, frame 1 and color 0.
  if (const json* badge = MemberIgnoringCase(body, "Badge")) {
    group.iconId = Value<int32_t>(*badge, "IconId", 1);
    group.frameId = Value<int32_t>(*badge, "FrameId", 1);
    group.color = Value<int32_t>(*badge, "color", 0);
  }
  group.joiningStatus = Value<int32_t>(body, "JoiningStatus", 0);
  group.minLevel = Value<int32_t>(body, "MinLevelToJoin", 1);
  group.minScore = Value<int32_t>(body, "MinScoreToJoin", 0);
  // The id and code are copied out first, because the group is moved into the map below and can't
  // be read afterwards.
  const int64_t id = group.id;
  const std::string code = group.uniqueId;
  groups_[id] = std::move(group);
  // The price, the membership and the leader's role are set in one update, so the account isn't
  // left having paid without a group.
  state_->Update(player.id, [id](WorldAccount& a) {
    a.gems -= kCreationGems;
    a.groupId = id;
    a.groupRole = kLeader;
  });
  return Reply::Envelope(kOk, "", {{"Id", id}, {"UniqueId", code}});
}

Reply GroupsWorld::EditGroup(const WorldAccount& player, const json& body) {
  Group* group = player.groupId ? Find(*player.groupId) : nullptr;
  if (!group) return Refused(kNotFound, "گروه پیدا نشد");
  // Roles are ordered with the highest rank as the lowest number, so "greater than co-leader"
  // means an ordinary member.
  if (player.groupRole > kCoLeader) return Refused(kNotAllowed, "اجازه این کار را نداری");
  // The current value is the fallback for each field, so a body changes only what it names.
  // {"MinLevelToJoin": 5} leaves the title, the badge and the rest as they were.
  group->title = Value<std::string>(body, "Title", group->title);
  group->description = Value<std::string>(body, "Description", group->description);
  if (const json* badge = MemberIgnoringCase(body, "Badge")) {
    group->iconId = Value<int32_t>(*badge, "IconId", group->iconId);
    group->frameId = Value<int32_t>(*badge, "FrameId", group->frameId);
    group->color = Value<int32_t>(*badge, "color", group->color);
  }
  group->joiningStatus = Value<int32_t>(body, "JoiningStatus", group->joiningStatus);
  group->minLevel = Value<int32_t>(body, "MinLevelToJoin", group->minLevel);
  group->minScore = Value<int32_t>(body, "MinScoreToJoin", group->minScore);
  // Members get two messages: this one carries the new badge and title, while the event below goes
  // into the history and says who made the edit.
  PushToGroup(*group, "GroupEdited",
              json::array({{{"badge", Badge(group->iconId, group->frameId, group->color)},
                            {"title", group->title}}}));
  AddEvent(*group, kGroupEdited,
           {{"User", {{"DisplayName", player.displayName}, {"Id", player.id}}}});
  return Reply::Envelope(kOk);
}

Reply GroupsWorld::JoinGroup(const WorldAccount& player, const json& body) {
  if (player.groupId) return Refused(kInGroup, "شما عضو گروه دیگری هستید");
  Group* group = Find(Value<int64_t>(body, "GroupId", 0));
  if (!group) return Refused(kNotFound, "گروه پیدا نشد");
  // WhyNotJoin turns away only closed groups, so this is the line that keeps a player from walking
  // into a group that wants a request first.
  if (group->joiningStatus != kOpen) return Refused(kNotAllowed, "این گروه باز نیست");
  if (std::optional<std::string> why = WhyNotJoin(player, *group))
    return Reply::Envelope(kNotAllowed, *why);
  const int64_t id = group->id;
  // Done before the event is added, so the new member is among those who receive it. The seen mark
  // starts at 0, which makes the group's earlier history count as unseen.
  state_->Update(player.id, [id](WorldAccount& a) {
    a.groupId = id;
    a.groupRole = kMember;
    a.groupSeenEventId = 0;
  });
  AddEvent(*group, kJoined, {{"User", {{"DisplayName", player.displayName}, {"Id", player.id}}}});
  return Reply::Envelope(kOk);
}

Reply GroupsWorld::ApplyJoinGroup(const WorldAccount& player, const json& body) {
  if (player.groupId) return Refused(kInGroup, "شما عضو گروه دیگری هستید");
  Group* group = Find(Value<int64_t>(body, "GroupId", 0));
  if (!group) return Refused(kNotFound, "گروه پیدا نشد");
  if (group->joiningStatus != kByRequest)
    return Refused(kNotAllowed, "این گروه درخواست نمی‌پذیرد");
  // The application lives in the group's history. The id of this event is what a leader or
  // co-leader sends back as GroupEventId to settle it.
  AddEvent(*group, kRequestJoining,
           {{"Message", Value<std::string>(body, "Message", "")},
            {"User", {{"DisplayName", player.displayName}, {"Id", player.id}}}});
  // Holds one group per player, so a later application to another group replaces the earlier
  // entry.
  pendingRequests_[player.id] = group->id;
  return Reply::Envelope(kOk);
}

Reply GroupsWorld::LeaveGroup(const WorldAccount& player) {
  Group* group = player.groupId ? Find(*player.groupId) : nullptr;
  if (!group) return Refused(kNotFound, "شما عضو گروهی نیستید");
  // Comes before the events below, so the leaver isn't sent them. The role test that follows still
  // works because `player` is a copy taken before the removal.
  RemovePlayer(*group, player);
  if (player.groupRole == kLeader) {
    // The group passes to its first co-leader, or to its first member.
    auto heir = std::find_if(group->bots.begin(), group->bots.end(),
                             [](const ScriptedMember& m) { return m.role == kCoLeader; });
    if (heir == group->bots.end()) heir = group->bots.begin();
    if (heir != group->bots.end()) {
      heir->role = kLeader;
      // Added before the leaving event, so the history shows the handover first and the departure
      // after it.
      AddEvent(*group, kChangedRole,
               {{"NewGroupRole", kLeader},
                {"User", {{"DisplayName", heir->name}, {"GroupRole", kLeader}, {"Id", heir->id}}}});
    }
  }
  AddEvent(*group, kLeft, {{"User", {{"DisplayName", player.displayName}, {"Id", player.id}}}});
  return Reply::Envelope(kOk);
}

Reply GroupsWorld::SetJoinRequestResult(const WorldAccount& player, const json& body) {
  Group* group = player.groupId ? Find(*player.groupId) : nullptr;
  if (!group) return Refused(kNotFound, "گروه پیدا نشد");
  if (player.groupRole > kCoLeader) return Refused(kNotAllowed, "اجازه این کار را نداری");
  const int64_t eventId = Value<int64_t>(body, "GroupEventId", 0);
  // The type must match too, so the id of a chat message or another event can't be settled as a
  // request.
  auto request = std::find_if(group->events.begin(), group->events.end(),
                              [eventId](const GroupEventRecord& e) {
                                return e.id == eventId && e.type == kRequestJoining;
                              });
  // The request stays in the history after it is answered, so settled ids are remembered
  // separately. A second answer, whether yes or no, finds the id here and is refused.
  const bool settled = std::find(group->settledRequests.begin(), group->settledRequests.end(),
                                 eventId) != group->settledRequests.end();
  if (request == group->events.end() || settled) return Refused(kNotFound, "درخواست پیدا نشد");
  group->settledRequests.push_back(eventId);
  const json payload = json::parse(request->payload, nullptr, false);
  const json* user = payload.is_discarded() ? nullptr : MemberIgnoringCase(payload, "User");
  // Copied out of the event now, because adding the result appends to the same list and may leave
  // `request` dangling.
  const json applicant = user ? *user : json::object();
  const bool accepted = Value<bool>(body, "Accepted", false);
  // Status is 0 for accepted and 1 for rejected. The result goes out while the applicant is still
  // outside the group, so an accepted player doesn't get this event and is told by JoinedGroup
  // instead.
  AddEvent(*group, kJoiningResult,
           {{"Status", accepted ? 0 : 1},
            {"User", applicant},
            {"Admin", {{"DisplayName", player.displayName}, {"Id", player.id}}}});
  if (accepted) {
    const int64_t id = Value<int64_t>(applicant, "Id", 0);
    // The applicant may be a client's account or a scripted player. The account is updated and
    // told over the main hub; one that state_ doesn't know joins the group's scripted members.
    if (std::optional<WorldAccount> other = state_->Account(id)) {
      pendingRequests_.erase(id);
      const int64_t groupId = group->id;
      state_->Update(id, [groupId](WorldAccount& a) {
        a.groupId = groupId;
        a.groupRole = kMember;
      });
      PushToPlayer(mainHub_, id, "JoinedGroup");
    } else {
      // The event gives only an id and a name, so apart from the avatar the other fields keep the
      // defaults of ScriptedMember.
      ScriptedMember joined;
      joined.id = id;
      joined.name = Value<std::string>(applicant, "DisplayName", "");
      joined.avatar = 7;
      group->bots.push_back(joined);
    }
  }
  return Reply::Envelope(kOk);
}

Reply GroupsWorld::KickUser(const WorldAccount& player, const json& body) {
  Group* group = player.groupId ? Find(*player.groupId) : nullptr;
  if (!group) return Refused(kNotFound, "گروه پیدا نشد");
  const int64_t target = Value<int64_t>(body, "UserId", 0);
  json kicked;
  auto bot = std::find_if(group->bots.begin(), group->bots.end(),
                          [target](const ScriptedMember& m) { return m.id == target; });
  std::optional<WorldAccount> account = state_->Account(target);
  if (bot != group->bots.end()) {
    // A member can be removed only by someone of strictly higher rank. A co-leader can't kick
    // another co-leader, and an ordinary member can kick nobody, so no separate check of the
    // caller's role is needed.
    if (bot->role <= player.groupRole) return Refused(kNotAllowed, "اجازه این کار را نداری");
    // Written down before the erase, which makes `bot` unusable, because the event below still
    // needs the name.
    kicked = {{"DisplayName", bot->name}, {"Id", bot->id}};
    group->bots.erase(bot);
  } else if (account && account->groupId == group->id && target != player.id) {
    if (account->groupRole <= player.groupRole)
      return Refused(kNotAllowed, "اجازه این کار را نداری");
    kicked = {{"DisplayName", account->displayName}, {"Id", account->id}};
    // Removed first, so the kicked player isn't sent the group's event below. They learn of it
    // from KickedFromGroup on the main hub.
    RemovePlayer(*group, *account);
    PushToPlayer(mainHub_, target, "KickedFromGroup");
  } else {
    return Refused(kNotFound, "عضو پیدا نشد");
  }
  AddEvent(*group, kKicked,
           {{"KickedUser", kicked},
            {"KickerUser", {{"DisplayName", player.displayName}, {"Id", player.id}}}});
  return Reply::Envelope(kOk);
}

Reply GroupsWorld::ChangeRole(const WorldAccount& player, const json& body) {
  Group* group = player.groupId ? Find(*player.groupId) : nullptr;
  if (!group) return Refused(kNotFound, "گروه پیدا نشد");
  const int64_t target = Value<int64_t>(body, "UserId", 0);
  // A body without a role asks for kMember, the lowest rank.
  const int32_t role = Value<int32_t>(body, "Role", kMember);
  auto bot = std::find_if(group->bots.begin(), group->bots.end(),
                          [target](const ScriptedMember& m) { return m.id == target; });
  std::optional<WorldAccount> account = state_->Account(target);
  const bool isBot = bot != group->bots.end();
  if (!isBot && (!account || account->groupId != group->id || target == player.id))
    return Refused(kNotFound, "عضو پیدا نشد");
  // One of the two exists here: whatever is neither a scripted member nor another account of this
  // group was refused above.
  const int32_t current = isBot ? bot->role : account->groupRole;
  const bool leader = player.groupRole == kLeader;
  // The leader may give a new role to anyone but a leader. A co-leader may do one thing only,
  // raise an ordinary member to co-leader; demoting and handing over the group are refused.
  const bool allowed =
      leader ? current != kLeader
             : player.groupRole == kCoLeader && current == kMember && role == kCoLeader;
  // The role comes from the client as a number, so it is also held to the range from kLeader to
  // kMember.
  if (!allowed || role < kLeader || role > kMember)
    return Refused(kNotAllowed, "اجازه این کار را نداری");
  std::string name;
  if (isBot) {
    bot->role = role;
    name = bot->name;
  } else {
    state_->Update(target, [role](WorldAccount& a) { a.groupRole = role; });
    name = account->displayName;
  }
  AddEvent(*group, kChangedRole,
           {{"NewGroupRole", role},
            {"User", {{"DisplayName", name}, {"GroupRole", role}, {"Id", target}}}});
  // Only the leader gets this far with that role, as a co-leader can give no more than co-leader.
  // Stepping down keeps the group at one leader, and the history gets two role events, the new
  // leader's first.
  if (role == kLeader) {
    // The group handed over: its leader steps down to co-leader.
    state_->Update(player.id, [](WorldAccount& a) { a.groupRole = kCoLeader; });
    AddEvent(
        *group, kChangedRole,
        {{"NewGroupRole", kCoLeader},
         {"User",
          {{"DisplayName", player.displayName}, {"GroupRole", kCoLeader}, {"Id", player.id}}}});
  }
  return Reply::Envelope(kOk);
}

Reply GroupsWorld::SendMessage(const WorldAccount& player, const json& body) {
  Group* group = player.groupId ? Find(*player.groupId) : nullptr;
  if (!group) return Refused(kNotFound, "شما عضو گروهی نیستید");
  const std::string text = Value<std::string>(body, "Message", "");
  // A missing message or one that isn't text also arrives here as empty and is refused.
  if (text.empty()) return Refused(kNotAllowed, "پیام خالی است");
  // The author is stored as they are at this moment, role included. DeleteMessage later judges by
  // that stored role, not by the one the author has since been given.
  const int64_t id = AddEvent(*group, kMessage,
                              {{"Message", text},
                               {"Type", Value<int32_t>(body, "Type", 0)},
                               {"User", ScriptedAsUser(MemberOf(player))}});
  // Only notes that an answer is owed; none is written during this call.
  ++group->answersDue;
  // The event id is the client's handle on the message, and DeleteMessage and ReportMessage look
  // it up by that id.
  return Reply::Envelope(kOk, "", {{"GroupEventId", id}});
}

Reply GroupsWorld::DeleteMessage(const WorldAccount& player, const json& body) {
  Group* group = player.groupId ? Find(*player.groupId) : nullptr;
  if (!group) return Refused(kNotFound, "گروه پیدا نشد");
  const int64_t eventId = Value<int64_t>(body, "GroupEventId", 0);
  auto message = std::find_if(
      group->events.begin(), group->events.end(),
      [eventId](const GroupEventRecord& e) { return e.id == eventId && e.type == kMessage; });
  if (message == group->events.end()) return Refused(kNotFound, "پیام پیدا نشد");
  const json payload = json::parse(message->payload, nullptr, false);
  const json* user = payload.is_discarded() ? nullptr : MemberIgnoringCase(payload, "User");
  // When the author can't be read, the message counts as an ordinary member's, so a leader or
  // co-leader can still delete it.
  const int64_t author = user ? Value<int64_t>(*user, "Id", 0) : 0;
  const int32_t authorRole = user ? Value<int32_t>(*user, "GroupRole", kMember) : kMember;
  // Authors may delete their own messages. Otherwise the author's rank must be strictly lower: a
  // co-leader can remove a member's message, but not one written by another co-leader or the
  // leader.
  if (author != player.id && authorRole <= player.groupRole)
    return Refused(kNotAllowed, "اجازه این کار را نداری");
  // The message leaves the history for good and no event takes its place. Members only get its id,
  // so that their clients can drop it.
  group->events.erase(message);
  PushToGroup(*group, "MessageDeleted", json::array({eventId}));
  return Reply::Envelope(kOk);
}

Reply GroupsWorld::ReportMessage(const WorldAccount& player, const json& body) {
  Group* group = player.groupId ? Find(*player.groupId) : nullptr;
  const int64_t eventId = Value<int64_t>(body, "GroupEventId", 0);
  // Looks only in the player's own group, so an id from another group, a deleted message or an
  // event of another type isn't found. A player without a group gets the same answer.
  const bool found = group && std::any_of(group->events.begin(), group->events.end(),
                                          [eventId](const GroupEventRecord& e) {
                                            return e.id == eventId && e.type == kMessage;
                                          });
  return found ? Reply::Envelope(kOk) : Refused(kNotFound, "پیام پیدا نشد");
}

}  // namespace standin
