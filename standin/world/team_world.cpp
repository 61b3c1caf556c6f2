/*
 * Keeps the invitations and searches of team matches in memory and moves them along in steps. A
 * route checks the caller, changes invites_ or searches_ under mutex_, and uses Push to tell the
 * other player over the main hub. An accepted invitation becomes a search of two, a solo request a
 * search of one; Step counts searches up and hands those that are due to StartMatch, which takes
 * the fee and sends the seats. Answers of scripted friends are queued in due_ by Send and run by
 * the next Step. Helpers called with mutex_ held must not lock it again.
 */
#include "standin/world/team_world.h"

#include <algorithm>
#include <utility>

#include "standin/hub.h"
#include "standin/server.h"
#include "standin/world/account_wire.h"
#include "standin/world/friends_world.h"
#include "standin/world/hub_connections.h"
#include "standin/world/wire_members.h"

namespace standin {
namespace {

using account_wire::NotSignedIn;

// An integer member of a request body, its name read without regard to case.
std::optional<int64_t> Member(const std::string& body, std::string_view name) {
  // With exceptions turned off, a malformed body parses to a discarded value, which is no object,
  // so it ends as nullopt like a missing member. 5 is accepted; "5" and 5.0 are not.
  const nlohmann::json value = nlohmann::json::parse(body, nullptr, false);
  const nlohmann::json* member = MemberIgnoringCase(value, name);
  if (!member || !member->is_number_integer()) return std::nullopt;
  return member->get<int64_t>();
}

nlohmann::json Seat(int64_t id, const std::string& name, int32_t avatar, int32_t seat) {
  return {{"avatar", avatar}, {"displayName", name}, {"id", id}, {"seat", seat}};
}

}  // namespace

// The state parameter has been moved from by the time mainHub_ and api_ are set, so they read the
// options through state_. That works because state_ is declared before both.
TeamWorld::TeamWorld(Server& server, std::shared_ptr<WorldState> state,
                     std::shared_ptr<FriendsWorld> friends, const TablesWorld& tables)
    : state_(std::move(state)),
      friends_(std::move(friends)),
      mainHub_(server.AddHub(state_->options().mainHub)),
      api_(state_->options().apiVersion + "TeamRankedGames/"),
      tableList_(tables.tables) {
  // Keeps just what a match needs, by table kind: the Beginner table becomes tables_[0] with entry
  // 100 and prize 300. A missing member counts as 0.
  for (const auto& table : tables.tables)
    tables_[table.value("Type", 0)] =
        Table{table.value("Entry", 0), table.value("FirstPlacePrize", 0)};
}

// Stop waits for a running Step, which needs mutex_, so the destructor must not hold that lock
// here.
TeamWorld::~TeamWorld() {
  timer_.Stop();
}

void TeamWorld::Register(Server& server, const std::shared_ptr<TeamWorld>& self) {
  // Each route runs with the caller's account, under the world's lock.
  auto route = [&server, self, this](const char* method, const char* path, auto answer) {
    // The handler holds the shared pointer and not `this`, because it outlives this call; `route`
    // itself is used only inside Register.
    server.Route(method, api_ + path, [world = self, answer](const Request& request) {
      std::optional<WorldSession> session = world->state_->Authorized(request);
      if (!session) return NotSignedIn();
      if (!world->state_->Account(session->accountId)) return NotSignedIn();
      // Repeated on each request so that accounts added since the last one are friends before the
      // answer checks friendship. It works on state_ and friends_ alone, so it runs ahead of the
      // lock.
      if (world->befriendClients_) world->BefriendClients();
      std::lock_guard lock(world->mutex_);
      return answer(*world, session->accountId, request.body);
    });
  };
  route("GET", "GetTables", [](TeamWorld& w, int64_t, const std::string&) {
    return Reply::Envelope(0, "", w.tableList_);
  });
  route("POST", "StartSearchingSolo", [](TeamWorld& w, int64_t me, const std::string& body) {
    const std::optional<int64_t> type = Member(body, "GameTableType");
    auto table = type ? w.tables_.find(static_cast<int32_t>(*type)) : w.tables_.end();
    if (table == w.tables_.end()) return Reply::Envelope(kNotFound, "no such table");
    // Only a check: the fee is taken in StartMatch, which tests the coins again because they may
    // have changed by then. Coins equal to the entry are enough.
    if (w.state_->Account(me)->coins < table->second.entry)
      return Reply::Envelope(kNotEnoughCoins,
                             "سکه‌هایت برای این میز کافی نیست");
    // Keeps an account in at most one search; Accept does the same for both of its players.
    w.StopSearchOf(me, "");
    w.searches_.push_back(Search{{me}, table->first, 0});
    return Reply::Envelope(0);
  });
  route("POST", "InviteToTeamMatch", [](TeamWorld& w, int64_t me, const std::string& body) {
    const std::optional<int64_t> to = Member(body, "userId");
    const std::optional<int64_t> type = Member(body, "GameTableType");
    if (!to || !type || !w.tables_.count(static_cast<int32_t>(*type)))
      return Reply::Envelope(kNotFound, "no such table");
    // The refusals all come before the earlier invitation is touched, so a refused request leaves
    // that one standing.
    if (!w.friends_->AreFriends(me, *to)) return Reply::Envelope(kNotFound, "not your friend");
    if (!w.Available(*to))
      return Reply::Envelope(kFriendUnavailable,
                             "دوستت الان نمی‌تواند بازی کند");
    // A new invitation replaces the inviter's earlier one.
    auto earlier = w.Find(me, std::nullopt);
    if (earlier != w.invites_.end()) {
      w.Push(earlier->to, "TeamMatchInviteCanceled", nlohmann::json::array({me}));
      w.invites_.erase(earlier);
    }
    w.Send(Invitation{me, *to, static_cast<int32_t>(*type), w.step_});
    return Reply::Envelope(0);
  });
  route("POST", "AcceptTeamMatchInvite", [](TeamWorld& w, int64_t me, const std::string& body) {
    const std::optional<int64_t> from = Member(body, "userId");
    auto it = from ? w.Find(*from, me) : w.invites_.end();
    if (it == w.invites_.end()) return Reply::Envelope(kNotFound, "این دعوت دیگر برقرار نیست");
    // Copied because erase invalidates the iterator, and Accept still needs both ids and the
    // table.
    const Invitation invitation = *it;
    w.invites_.erase(it);
    w.Accept(invitation);
    return Reply::Envelope(0);
  });
  route("POST", "RejectTeamMatchInvite", [](TeamWorld& w, int64_t me, const std::string& body) {
    const std::optional<int64_t> from = Member(body, "userId");
    auto it = from ? w.Find(*from, me) : w.invites_.end();
    if (it == w.invites_.end()) return Reply::Envelope(kNotFound, "این دعوت دیگر برقرار نیست");
    const Invitation invitation = *it;
    w.invites_.erase(it);
    w.Reject(invitation, w.NameOf(me) + " دعوتت را نپذیرفت");
    return Reply::Envelope(0);
  });
  route("POST", "CancelTeamMatchInvite", [](TeamWorld& w, int64_t me, const std::string&) {
    auto it = w.Find(me, std::nullopt);
    if (it == w.invites_.end()) return Reply::Envelope(kNotFound, "دعوتی برای لغو نیست");
    w.Drop(it);
    return Reply::Envelope(0);
  });
  route("POST", "StopSearching", [](TeamWorld& w, int64_t me, const std::string&) {
    w.StopSearchOf(me, w.NameOf(me) + " جستجو را متوقف کرد");
    return Reply::Envelope(0);
  });
}

// Scripted people have consecutive ids from kFirstPersonId: with three of them, the ids up to
// kFirstPersonId + 2. Person and Available use the distance from the first id as an index, so the
// population must stay in id order.
bool TeamWorld::IsScripted(int64_t id) const {
  const auto& people = friends_->population();
  return id >= FriendsWorld::kFirstPersonId &&
         id < FriendsWorld::kFirstPersonId + static_cast<int64_t>(people.size());
}

// Looks among the scripted people first, then among the accounts; nullopt when the id is neither.
// Both branches must give the same members, since NameOf, Send and DefaultSeats read the result
// without knowing its source.
std::optional<nlohmann::json> TeamWorld::Person(int64_t id) const {
  if (IsScripted(id)) {
    const WorldPerson& p =
        friends_->population()[static_cast<size_t>(id - FriendsWorld::kFirstPersonId)];
    return nlohmann::json{{"avatar", p.avatar},
                          {"crownId", p.crownId ? nlohmann::json(*p.crownId) : nullptr},
                          {"displayName", p.displayName},
                          {"id", p.id},
                          {"level", p.level}};
  }
  std::optional<WorldAccount> a = state_->Account(id);
  if (!a) return std::nullopt;
  return nlohmann::json{{"avatar", a->avatar},
                        {"crownId", a->crownId ? nlohmann::json(*a->crownId) : nullptr},
                        {"displayName", a->displayName},
                        {"id", a->id},
                        {"level", a->level}};
}

std::string TeamWorld::NameOf(int64_t id) const {
  std::optional<nlohmann::json> p = Person(id);
  return p ? p->value("displayName", std::string()) : std::string();
}

// Being in a search makes anyone unavailable. Beyond that, a scripted person goes by their flags
// and offline_, while an account needs at least one connection to the main hub.
bool TeamWorld::Available(int64_t id) const {
  if (!SearchOf(id).empty()) return false;
  if (IsScripted(id)) {
    const WorldPerson& p =
        friends_->population()[static_cast<size_t>(id - FriendsWorld::kFirstPersonId)];
    return p.online && !p.inGame && !offline_.count(id);
  }
  return !ConnectionsOf(mainHub_, *state_, id).empty();
}

// Scripted people have no client to tell, so callers can push to either side of an invitation
// without checking. An account with no connection gets nothing, and the message is not kept for
// later.
void TeamWorld::Push(int64_t accountId, const char* target, nlohmann::json arguments) {
  if (IsScripted(accountId)) return;
  for (const std::string& c : ConnectionsOf(mainHub_, *state_, accountId))
    mainHub_.Invoke(c, target, arguments);
}

// Without `to`, gives the inviter's oldest invitation to anyone. The iterator holds only until
// invites_ next changes.
std::vector<TeamWorld::Invitation>::iterator TeamWorld::Find(int64_t from,
                                                             std::optional<int64_t> to) {
  return std::find_if(invites_.begin(), invites_.end(),
                      [&](const Invitation& i) { return i.from == from && (!to || i.to == *to); });
}

void TeamWorld::Send(Invitation invitation) {
  invites_.push_back(invitation);
  if (!IsScripted(invitation.to)) {
    // An inviter that Person does not know still yields an object, which then carries only the
    // entry and the prize.
    nlohmann::json user = Person(invitation.from).value_or(nlohmann::json::object());
    const Table& table = tables_[invitation.tableType];
    user["entry"] = table.entry;
    user["prize"] = table.prize;
    Push(invitation.to, "InvitedToTeamMatch", nlohmann::json::array({user}));
    return;
  }
  // A scripted friend answers at the next step.
  auto found = answers_.find(invitation.to);
  // The answer is settled at sending, so a later SetAnswer affects later invitations only. Someone
  // without a set answer accepts.
  const Answer answer = found == answers_.end() ? Answer::Accept : found->second;
  // The invitation stays in invites_ until it is withdrawn or Step lets it lapse.
  if (answer == Answer::Ignore) return;
  Later([this, invitation, answer] {
    // Looked up again because the invitation may have been withdrawn, or ended by GoOffline,
    // before this step; then there is nothing left to answer.
    auto it = Find(invitation.from, invitation.to);
    if (it == invites_.end()) return;
    invites_.erase(it);
    if (answer == Answer::Accept) {
      Accept(invitation);
    } else {
      Reject(invitation, NameOf(invitation.to) + " دعوتت را نپذیرفت");
    }
  });
}

// Withdrawn by the inviter: the invitee's banner drops it.
void TeamWorld::Drop(std::vector<Invitation>::iterator it) {
  const Invitation invitation = *it;
  invites_.erase(it);
  Push(invitation.to, "TeamMatchInviteCanceled", nlohmann::json::array({invitation.from}));
}

// Expects the invitation to be out of invites_ already. The inviter is put first in members, which
// gives them seat 0 and the invitee seat 2. Only the inviter is pushed to, as the invitee's client
// has the reply to its own request.
void TeamWorld::Accept(const Invitation& invitation) {
  StopSearchOf(invitation.from, "");
  StopSearchOf(invitation.to, "");
  searches_.push_back(Search{{invitation.from, invitation.to}, invitation.tableType, 0});
  Push(invitation.from, "TeamRankedGameSearchStarted", nlohmann::json::array());
}

// Only tells the inviter; each caller erases the invitation beforehand.
void TeamWorld::Reject(const Invitation& invitation, const std::string& reason) {
  Push(invitation.from, "TeamMatchInviteRejected", nlohmann::json::array({reason}));
}

// Step runs the action with mutex_ held, so it must call the private helpers and not the public
// methods that lock.
void TeamWorld::Later(std::function<void()> action) {
  due_.push_back(std::move(action));
}

// Ends the search for all its members, not just for `id`. The others are told the reason, `id` is
// not, and an empty reason tells nobody. Does nothing when `id` is in no search.
void TeamWorld::StopSearchOf(int64_t id, const std::string& reason) {
  auto it = std::find_if(searches_.begin(), searches_.end(), [id](const Search& s) {
    return std::find(s.members.begin(), s.members.end(), id) != s.members.end();
  });
  if (it == searches_.end()) return;
  const std::vector<int64_t> members = it->members;
  searches_.erase(it);
  if (reason.empty()) return;
  for (int64_t member : members)
    if (member != id) Push(member, "TeamRankedGameSearchStopped", nlohmann::json::array({reason}));
}

int TeamWorld::Step() {
  if (befriendClients_) BefriendClients();
  std::lock_guard lock(mutex_);
  ++step_;
  std::vector<std::function<void()>> due;
  // Empties due_ before the actions run, so each runs once and one queued meanwhile would wait for
  // the next step.
  due.swap(due_);
  for (auto& action : due) action();
  for (auto it = invites_.begin(); it != invites_.end();) {
    // An invitation sent at step 3 survives step 12 (a difference of 9) and lapses in step 13.
    if (step_ - it->step < kExpirySteps) {
      ++it;
      continue;
    }
    const Invitation lapsed = *it;
    it = invites_.erase(it);
    Reject(lapsed, "دعوتت بی‌جواب ماند");
    Push(lapsed.to, "TeamMatchInviteCanceled", nlohmann::json::array({lapsed.from}));
  }
  int started = 0;
  for (auto it = searches_.begin(); it != searches_.end();) {
    // A search begun by a route starts its match in the second step after it. One begun by a
    // scripted answer is counted in that same step: invited at step 5, accepted in step 6 (count
    // 1), matched in step 7 (count 2).
    if (++it->steps < kSearchSteps) {
      ++it;
      continue;
    }
    if (StartMatch(*it)) ++started;
    // The search goes whether or not the match started, so a failed one is not tried again.
    it = searches_.erase(it);
  }
  return started;
}

bool TeamWorld::StartMatch(const Search& search) {
  const int32_t entry = tables_[search.tableType].entry;
  for (int64_t member : search.members) {
    if (IsScripted(member)) continue;
    bool paid = false;
    state_->Update(member, [&](WorldAccount& a) {
      // `paid` turns true only here, so an update that does not run this callback counts as
      // unpaid. With an entry of 100, a player holding exactly 100 pays and is left with 0.
      if (a.coins < entry) return;
      a.coins -= entry;
      paid = true;
    });
    if (!paid) {
      for (int64_t m : search.members)
        Push(m, "TeamRankedGameSearchStopped", nlohmann::json::array({"سکه کافی نیست"}));
      return false;
    }
  }
  nlohmann::json seats = DefaultSeats(search.members);
  // Called with mutex_ held, so the seat source must not call the world's locking methods.
  if (seats_) seats = seats_(seats);
  for (int64_t member : search.members)
    Push(member, "GameStarted", nlohmann::json::array({kTeamRankedGame, seats}));
  ++matches_;
  return true;
}

nlohmann::json TeamWorld::DefaultSeats(const std::vector<int64_t>& members) const {
  static const char* const kBots[] = {"ربات ۱", "ربات ۲", "ربات ۳"};
  nlohmann::json seats = nlohmann::json::array();
  int bot = 0;
  for (int32_t seat = 0; seat < 4; ++seat) {
    // Maps a seat to an index in members; members.size() stands for no member, hence a bot. A pair
    // gets bots 2001 and 2002 at seats 1 and 3; a lone player gets 2001 to 2003 at seats 1 to 3.
    // There are three bot names, so members must not be empty.
    const size_t member = seat == 0 ? 0 : seat == 2 ? 1 : members.size();
    if (member < members.size()) {
      const nlohmann::json p = Person(members[member]).value_or(nlohmann::json::object());
      seats.push_back(
          Seat(members[member], p.value("displayName", std::string()), p.value("avatar", 0), seat));
    } else {
      seats.push_back(Seat(2001 + bot, kBots[bot], 3 + bot, seat));
      ++bot;
    }
  }
  return seats;
}

void TeamWorld::BefriendClients() {
  const std::vector<WorldAccount> accounts = state_->Accounts();
  // Visits each pair once, with j above i, and skips those who are friends already, so repeated
  // calls add nothing.
  for (size_t i = 0; i < accounts.size(); ++i)
    for (size_t j = i + 1; j < accounts.size(); ++j)
      if (!friends_->AreFriends(accounts[i].id, accounts[j].id))
        friends_->MakeFriends(accounts[i].id, accounts[j].id);
}

void TeamWorld::RunSteps(double seconds) {
  // Start first joins an earlier timer's thread, so this must not be called from within a step or
  // with mutex_ held.
  timer_.Start(seconds, [this] { Step(); });
}

void TeamWorld::SetSeatSource(SeatSource source) {
  std::lock_guard lock(mutex_);
  seats_ = std::move(source);
}

void TeamWorld::SetAnswer(int64_t person, Answer answer) {
  std::lock_guard lock(mutex_);
  answers_[person] = answer;
}

// Unlike the InviteToTeamMatch route, checks neither friendship nor availability and leaves an
// earlier invitation standing.
void TeamWorld::Invite(int64_t from, int64_t to, int32_t tableType) {
  std::lock_guard lock(mutex_);
  Send(Invitation{from, to, tableType, step_});
}

void TeamWorld::CancelInvite(int64_t from) {
  std::lock_guard lock(mutex_);
  auto it = Find(from, std::nullopt);
  if (it != invites_.end()) Drop(it);
}

void TeamWorld::GoOffline(int64_t person) {
  std::lock_guard lock(mutex_);
  // Nothing takes an id out of offline_ again, so a scripted person stays unavailable for as long
  // as this world lives.
  offline_.insert(person);
  friends_->SetOnline(person, false);
  for (auto it = invites_.begin(); it != invites_.end();) {
    const Invitation invitation = *it;
    // The message depends on the side: an invitee sees the invitation cancelled, an inviter sees
    // it rejected with a reason.
    if (invitation.from == person) {
      it = invites_.erase(it);
      Push(invitation.to, "TeamMatchInviteCanceled", nlohmann::json::array({person}));
    } else if (invitation.to == person) {
      it = invites_.erase(it);
      Reject(invitation, NameOf(person) + " آفلاین شد");
    } else {
      ++it;
    }
  }
  StopSearchOf(person, NameOf(person) + " آفلاین شد");
}

bool TeamWorld::HasInvite(int64_t from, int64_t to) const {
  std::lock_guard lock(mutex_);
  return std::any_of(invites_.begin(), invites_.end(),
                     [&](const Invitation& i) { return i.from == from && i.to == to; });
}

std::vector<int64_t> TeamWorld::SearchOf(int64_t accountId) const {
  for (const Search& s : searches_)
    if (std::find(s.members.begin(), s.members.end(), accountId) != s.members.end())
      return s.members;
  return {};
}

int TeamWorld::matchesStarted() const {
  std::lock_guard lock(mutex_);
  return matches_;
}

std::shared_ptr<TeamWorld> RegisterTeamWorld(Server& server, std::shared_ptr<WorldState> state,
                                             std::shared_ptr<FriendsWorld> friends,
                                             const TablesWorld& tables) {
  // Registration is a second step because the routes need a shared pointer to the world, which
  // does not exist until the constructor is done.
  auto world = std::make_shared<TeamWorld>(server, std::move(state), std::move(friends), tables);
  world->Register(server, world);
  return world;
}

}  // namespace standin
