/*
 * Plays the social side of the world: friendships, requests, chats and a fixed population that
 * reacts to the player. Entry points such as SendMessage, MarkSeen and Step take mutex_ and then
 * work through helpers such as Post, Seen and Push, which take no lock and rely on the caller
 * holding it. A change is written to the shared maps first and then pushed to the hub connections
 * of the accounts concerned. Reactions of scripted people are queued with Later and run when Step
 * reaches their step number, so without steps nobody answers.
 */
#include "standin/world/friends_world.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/json/iso_date_time.h"
#include "standin/hub.h"
#include "standin/server.h"
#include "standin/world/hub_connections.h"
#include "standin/world/world_clock.h"

namespace standin {
namespace {

// One minute in ticks, at ten million ticks a second: 600,000,000.
constexpr int64_t kMinute = 60LL * 10'000'000;

// Who else plays: names to search for, some online, some in a match.
const struct {
  const char* name;
  int32_t avatar;
  int32_t crown;  // 0: none
  int32_t level;
  bool online;
  bool inGame;
} kPeople[] = {
    {"پارسا", 3, 2, 14, true, false},       {"نگار", 7, 0, 9, true, false},
    {"کیان", 5, 0, 22, false, false},       {"مهسا", 9, 1, 31, true, true},
    {"آرش", 2, 0, 6, false, false},         {"ترانه", 11, 3, 17, true, false},
    {"بردیا", 4, 0, 40, true, true},        {"شیرین", 8, 0, 3, false, false},
    {"سامان", 6, 4, 27, true, false},       {"یلدا", 10, 0, 12, false, false},
    {"رامین", 1, 0, 19, true, false},       {"الناز", 5, 5, 35, false, false},
    {"نیما", 3, 0, 8, true, false},         {"سارا", 9, 0, 15, true, true},
    {"Nima", 2, 0, 11, true, false},        {"Sara_92", 7, 2, 24, false, false},
    {"امید", 4, 0, 5, true, false},         {"پریا", 11, 0, 29, true, false},
    {"<b>Mani</b>", 6, 0, 13, true, false}, {"هستی", 8, 1, 20, false, false},
};

// What the population says back, in turn.
const char* const kAnswers[] = {
    "سلام! خوبی؟",
    "یه دست بازی کنیم؟",
    "دیروز سه بار پشت سر هم بمب کشیدم 😅",
    "باشه، تا چند دقیقه دیگه میام",
    "کارت خنثی‌کن داری؟",
    "عالی بود، دوباره بازی کنیم",
};

// A conversation's past, sender by sender, as the seeded history tells it.
const char* const kHistory[] = {
    "سلام",
    "سلام، چطوری؟",
    "بازی دیشب عالی بود",
    "آره، آخرش با یه خنثی‌کن نجات پیدا کردم",
    "فردا ساعت ۹ بازی کنیم؟",
    "حتما",
    "کارت جاسوس رو دیدی؟ خیلی به درد می‌خوره",
};

}  // namespace

// Ids are handed out in table order from kFirstPersonId, so the 20 people get offsets 0 to 19.
// IsScripted and Person turn an id back into an index by subtraction, so population_ must keep
// this order and lose no entry. The hub's name is read through state_, which therefore has to be
// declared before mainHub_.
FriendsWorld::FriendsWorld(Server& server, std::shared_ptr<WorldState> state,
                           FriendsWorldOptions options)
    : state_(std::move(state)),
      mainHub_(server.AddHub(state_->options().mainHub)),
      options_(options) {
  int64_t id = kFirstPersonId;
  for (const auto& p : kPeople) {
    WorldPerson person{id++, p.name, p.avatar, std::nullopt, p.level, p.online, p.inGame};
    // A crown of 0 in the table becomes an absent crownId, which goes out as null.
    if (p.crown) person.crownId = p.crown;
    population_.push_back(std::move(person));
  }
}

// The timer's callback calls Step through a raw `this`, so the timer is stopped before the members
// go away.
FriendsWorld::~FriendsWorld() {
  timer_.Stop();
}

// Advances the script by one step and returns how many actions ran. They run with mutex_ held, so
// an action must use the helpers that don't lock, such as Post, and not SendMessage.
int FriendsWorld::Step() {
  std::lock_guard lock(mutex_);
  ++step_;
  int ran = 0;
  // An action may script more; those wait at least for the next step.
  std::vector<Scripted> due;
  // Moves the due entries behind those still waiting and keeps the order within both groups, so
  // actions due together run in the order they were scripted. The due ones leave script_ before
  // any runs, because an action may call Later, and growing the vector would invalidate iterators
  // into it.
  auto split = std::stable_partition(script_.begin(), script_.end(),
                                     [this](const Scripted& s) { return s.dueStep > step_; });
  std::move(split, script_.end(), std::back_inserter(due));
  script_.erase(split, script_.end());
  for (Scripted& s : due) {
    s.action();
    ++ran;
  }
  return ran;
}

// Delays in the script count steps, not time: `seconds` changes the pace of the reactions but not
// their order.
void FriendsWorld::RunSteps(double seconds) {
  timer_.Start(seconds, [this] { Step(); });
}

// Counts from the current step: with step_ at 4, a delay of 1 is stored as 5 and runs in the next
// Step. The caller holds mutex_.
void FriendsWorld::Later(int steps, std::function<void()> action) {
  script_.push_back({step_ + steps, std::move(action)});
}

bool FriendsWorld::IsScripted(int64_t id) const {
  return id >= kFirstPersonId && id < kFirstPersonId + static_cast<int64_t>(population_.size());
}

// Scripted people come from the population, other ids from the world state; an id known to neither
// gives nothing.
std::optional<WorldPerson> FriendsWorld::Person(int64_t id) const {
  if (IsScripted(id)) return population_[static_cast<size_t>(id - kFirstPersonId)];
  std::optional<WorldAccount> a = state_->Account(id);
  if (!a) return std::nullopt;
  WorldPerson p{a->id, a->displayName, a->avatar, a->crownId, a->level, false, a->hasActiveMatch};
  // An account counts as online while it has at least one main hub connection; scripted people
  // carry a flag instead.
  p.online = !ConnectionsOf(mainHub_, *state_, id).empty();
  return p;
}

// Reaches each connection the account has on the main hub. Scripted people have no client, so
// pushes to them are dropped here and callers needn't check.
void FriendsWorld::Push(int64_t accountId, const char* target, nlohmann::json arguments) {
  if (IsScripted(accountId)) return;
  for (const std::string& c : ConnectionsOf(mainHub_, *state_, accountId))
    mainHub_.Invoke(c, target, arguments);
}

// Gives an account its starting contacts once: two friends with a past chat and two open requests.
// The insert into seeded_ comes last in the condition, so an account is marked only when it is
// really seeded. No pushes are sent.
void FriendsWorld::Seed(int64_t accountId) {
  if (!options_.seedAccounts || IsScripted(accountId) || !seeded_.insert(accountId).second) return;
  const int64_t longChat = population_[0].id, shortChat = population_[1].id;
  Befriend(accountId, longChat);
  Befriend(accountId, shortChat);
  History(longChat, accountId, options_.historyLength, 2);
  History(shortChat, accountId, 3, 0);
  requests_.insert({population_[2].id, accountId});
  requests_.insert({population_[3].id, accountId});
}

// Has no effect on accounts, whose online state follows their connections.
void FriendsWorld::SetOnline(int64_t person, bool online) {
  std::lock_guard lock(mutex_);
  if (IsScripted(person)) population_[static_cast<size_t>(person - kFirstPersonId)].online = online;
}

void FriendsWorld::AddHistory(int64_t from, int64_t to, int count, int unseen) {
  std::lock_guard lock(mutex_);
  History(from, to, count, unseen);
}

// Appends `count` past messages, seven minutes apart, the newest seven minutes old. With count 5
// and unseen 2, the senders are from, to, from, from, from; the ages are 35, 28, 21, 14 and 7
// minutes; and the last two are unseen. Nothing is pushed.
void FriendsWorld::History(int64_t from, int64_t to, int count, int unseen) {
  std::vector<Message>& chat = chats_[std::minmax(from, to)];
  const int64_t now = UtcNow().Ticks();
  const size_t lines = std::size(kHistory);
  for (int i = 0; i < count; ++i) {
    // The last `unseen` come from `from`; before them the two take turns.
    const int fromEnd = count - 1 - i;
    const bool byFrom = fromEnd < unseen || i % 2 == 0;
    Message m;
    m.id = nextMessageId_++;
    m.sender = byFrom ? from : to;
    m.receiver = byFrom ? to : from;
    m.text = std::to_string(i + 1) + ". " + kHistory[static_cast<size_t>(i) % lines];
    m.created = platform::FormatIso8601(
        platform::DateTime(now - (fromEnd + 1) * 7 * kMinute, platform::DateTimeKind::Utc));
    m.seen = fromEnd >= unseen;
    chat.push_back(std::move(m));
  }
}

// Friendships are stored once under the ordered pair, while requests have a direction. Both
// directions are cleared, so no request stays open between friends.
void FriendsWorld::Befriend(int64_t a, int64_t b) {
  friends_.insert(std::minmax(a, b));
  requests_.erase({a, b});
  requests_.erase({b, a});
}

void FriendsWorld::MakeFriends(int64_t a, int64_t b) {
  std::lock_guard lock(mutex_);
  Befriend(a, b);
}

bool FriendsWorld::AreFriends(int64_t a, int64_t b) const {
  std::lock_guard lock(mutex_);
  return friends_.count(std::minmax(a, b)) > 0;
}

// Doesn't seed, so the starting requests show only after another call has seeded the account.
bool FriendsWorld::HasRequest(int64_t from, int64_t to) const {
  std::lock_guard lock(mutex_);
  return requests_.count({from, to}) > 0;
}

void FriendsWorld::RequestFriendship(int64_t from, int64_t to) {
  std::lock_guard lock(mutex_);
  // Seeding comes first so that the check below knows the starting friends: a request from one of
  // them ends there without a push.
  Seed(to);
  if (friends_.count(std::minmax(from, to))) return;
  requests_.insert({from, to});
  Push(to, "FriendshipRequestReceived", nlohmann::json::array());
}

void FriendsWorld::AcceptFriendship(int64_t accepter, int64_t requester) {
  std::lock_guard lock(mutex_);
  Accept(accepter, requester);
}

// Also reached with mutex_ already held, hence separate from AcceptFriendship. When a scripted
// person accepts, one further person asks the requester later, once per requester.
void FriendsWorld::Accept(int64_t accepter, int64_t requester) {
  Befriend(accepter, requester);
  Push(requester, "FriendshipAccepted", nlohmann::json::array({accepter}));
  if (IsScripted(accepter) && askedAfterFirstFriend_.insert(requester).second) {
    // Someone new heard of the player and asks in turn.
    const int64_t asker = population_[4].id;
    // An acceptance at step 10 brings the new request at step 13. The two may have become friends
    // by then, so that is checked when the action runs.
    Later(3, [this, asker, requester] {
      if (friends_.count(std::minmax(asker, requester))) return;
      requests_.insert({asker, requester});
      Push(requester, "FriendshipRequestReceived", nlohmann::json::array());
    });
  }
}

// Returns the new message's id, or 0 without storing anything when the two aren't friends.
int64_t FriendsWorld::SendMessage(int64_t from, int64_t to, const std::string& text) {
  std::lock_guard lock(mutex_);
  if (!friends_.count(std::minmax(from, to))) return 0;
  return Post(from, to, text, std::nullopt);
}

// Stores and pushes a message without checking friendship; callers do that. Scripted answers come
// through here as well, and since they go to an account they set off no further answer.
int64_t FriendsWorld::Post(int64_t from, int64_t to, const std::string& text,
                           std::optional<int64_t> replyTo) {
  Message m;
  m.id = nextMessageId_++;
  m.sender = from;
  m.receiver = to;
  m.text = text;
  m.created = platform::FormatIso8601(UtcNow());
  m.replyTo = replyTo;
  const nlohmann::json arguments = nlohmann::json::array({from, m.id, text, m.created});
  chats_[std::minmax(from, to)].push_back(m);
  // The sender's own connections get it back too: that is how a client shows what it sent.
  Push(from, "MessageReceived", arguments);
  Push(to, "MessageReceived", arguments);
  if (IsScripted(to)) AnswerLater(to, from);
  return m.id;
}

// The person reads at the next step and answers at the one after. Two messages sent within one
// step are both marked by the first Seen, so the second pushes nothing, but two answers still
// follow.
void FriendsWorld::AnswerLater(int64_t person, int64_t account) {
  Later(1, [this, person, account] { Seen(person, account); });
  Later(2, [this, person, account] {
    // The friendship may have ended while the answer was waiting; then none is sent.
    if (!friends_.count(std::minmax(person, account))) return;
    // The counter is shared by all conversations and wraps over the six answers, so a count of 6
    // picks the first again.
    const char* answer = kAnswers[nextAnswer_++ % std::size(kAnswers)];
    Post(person, account, answer, std::nullopt);
  });
}

void FriendsWorld::MarkSeen(int64_t viewer, int64_t partner) {
  std::lock_guard lock(mutex_);
  Seed(viewer);
  Seen(viewer, partner);
}

// Marks only what the viewer received, never the viewer's own messages. The partner hears of it
// only if something changed, so repeated calls stay silent.
void FriendsWorld::Seen(int64_t viewer, int64_t partner) {
  auto chat = chats_.find(std::minmax(viewer, partner));
  if (chat == chats_.end()) return;
  bool changed = false;
  for (Message& m : chat->second) {
    if (m.receiver != viewer || m.seen) continue;
    m.seen = true;
    changed = true;
  }
  if (changed) Push(partner, "MessagesSeen", nlohmann::json::array({viewer}));
}

// Removes the history for both sides but leaves the friendship; only the partner is told, and only
// if there was a chat.
void FriendsWorld::DeleteChat(int64_t by, int64_t partner) {
  std::lock_guard lock(mutex_);
  if (chats_.erase(std::minmax(by, partner)) == 0) return;
  Push(partner, "ChatDeleted", nlohmann::json::array({by}));
}

// Searches all chats, as ids are not tied to a pair. The pointer leads into the chat's vector and
// is good only until that vector changes.
FriendsWorld::Message* FriendsWorld::FindMessage(int64_t messageId, Pair* chat) {
  for (auto& [pair, messages] : chats_) {
    for (Message& m : messages) {
      if (m.id != messageId) continue;
      if (chat) *chat = pair;
      return &m;
    }
  }
  return nullptr;
}

bool FriendsWorld::DeleteMessage(int64_t by, int64_t messageId) {
  std::lock_guard lock(mutex_);
  return RemoveMessage(by, messageId);
}

// Only the sender can remove a message; another user or an unknown id gets false. The chat entry
// stays even when its last message goes, so readers must expect an empty one.
bool FriendsWorld::RemoveMessage(int64_t by, int64_t messageId) {
  Pair pair;
  Message* m = FindMessage(messageId, &pair);
  if (!m || m->sender != by) return false;
  // Read before the erase below, which leaves `m` dangling.
  const int64_t other = m->receiver;
  std::erase_if(chats_[pair], [messageId](const Message& x) { return x.id == messageId; });
  Push(by, "MessageDeleted", nlohmann::json::array({messageId}));
  Push(other, "MessageDeleted", nlohmann::json::array({messageId}));
  return true;
}

int FriendsWorld::MessageCount(int64_t a, int64_t b) const {
  std::lock_guard lock(mutex_);
  auto chat = chats_.find(std::minmax(a, b));
  return chat == chats_.end() ? 0 : static_cast<int>(chat->second.size());
}

std::vector<int64_t> FriendsWorld::reports() const {
  std::lock_guard lock(mutex_);
  return reports_;
}

// Seeds first, since this may be the first call to concern the account. Chats are counted, not
// messages: one with two unseen messages adds 1. A newly seeded account without other contacts has
// two requests and, given a history length above zero, one unseen chat.
SocialCounts FriendsWorld::CountsOf(int64_t accountId) {
  std::lock_guard lock(mutex_);
  Seed(accountId);
  SocialCounts counts;
  for (const auto& [from, to] : requests_) counts.friendshipRequests += to == accountId;
  for (const auto& [pair, messages] : chats_) {
    if (pair.first != accountId && pair.second != accountId) continue;
    counts.unseenChats += std::any_of(messages.begin(), messages.end(), [&](const Message& m) {
      return m.receiver == accountId && !m.seen;
    });
  }
  return counts;
}

nlohmann::json FriendsWorld::FriendJson(const WorldPerson& p) const {
  return {{"Avatar", p.avatar},
          {"CrownId", p.crownId ? nlohmann::json(*p.crownId) : nlohmann::json()},
          {"DisplayName", p.displayName},
          {"Id", p.id},
          {"IsOnline", p.online},
          {"Level", p.level},
          {"IsInGame", p.inGame}};
}

// Builds the chat list as seen by one account, so only messages it received count as unseen.
nlohmann::json FriendsWorld::ChatsOf(int64_t accountId) const {
  struct Row {
    std::string modified;
    nlohmann::json chat;
  };
  std::vector<Row> rows;
  for (const auto& [pair, messages] : chats_) {
    // Emptied chats are skipped because back() below needs at least one message.
    if (messages.empty() || (pair.first != accountId && pair.second != accountId)) continue;
    const int64_t partner = pair.first == accountId ? pair.second : pair.first;
    std::optional<WorldPerson> p = Person(partner);
    if (!p) continue;
    const Message& last = messages.back();
    const auto unseen = std::count_if(messages.begin(), messages.end(), [&](const Message& m) {
      return m.receiver == accountId && !m.seen;
    });
    rows.push_back({last.created,
                    {{"Avatar", p->avatar},
                     {"DisplayName", p->displayName},
                     {"IsOnline", p->online},
                     {"LastMessage", last.text},
                     {"ModifiedDate", last.created},
                     {"UnseenMessageCount", unseen},
                     {"UserId", partner},
                     {"CrownId", p->crownId ? nlohmann::json(*p->crownId) : nlohmann::json()},
                     {"IsInGame", p->inGame}}});
  }
  // ISO texts of one zone sort as their times do; the latest first.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const Row& a, const Row& b) { return a.modified > b.modified; });
  nlohmann::json chats = nlohmann::json::array();
  for (Row& r : rows) chats.push_back(std::move(r.chat));
  return {{"Chats", chats}};
}

// Pages count from 1; a lower page or an unknown chat gives an empty list. With 45 messages and a
// page size of 20, page 2 covers indexes 24 down to 5 and page 3 the remaining 4 to 0.
nlohmann::json FriendsWorld::MessagesPage(int64_t accountId, int64_t partner, int page) const {
  nlohmann::json out = nlohmann::json::array();
  auto chat = chats_.find(std::minmax(accountId, partner));
  if (chat != chats_.end() && page >= 1) {
    const auto& messages = chat->second;
    // At least 1, so a zero or negative option still yields pages.
    const size_t size = static_cast<size_t>(std::max(1, options_.pageSize));
    const size_t skip = static_cast<size_t>(page - 1) * size;
    // Newest first.
    for (size_t k = skip; k < skip + size && k < messages.size(); ++k) {
      const Message& m = messages[messages.size() - 1 - k];
      out.push_back({{"CreatedDate", m.created},
                     {"Edited", m.edited},
                     {"Message", m.text},
                     {"ReceiverUserId", m.receiver},
                     {"ReplyToMessage", ""},
                     {"Seen", m.seen},
                     {"SenderUserId", m.sender},
                     {"MessageId", m.id}});
    }
  }
  return {{"Messages", out}};
}

// Finds names containing `name` within the inclusive level range, leaving out the asker. An empty
// name matches everyone in that range.
nlohmann::json FriendsWorld::Search(int64_t accountId, int minLevel, int maxLevel,
                                    const std::string& name) const {
  auto lower = [](std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
  };
  const std::string wanted = lower(name);
  // The population precedes the accounts, so scripted people take up the 20 hits first.
  std::vector<WorldPerson> everyone = population_;
  for (const WorldAccount& a : state_->Accounts())
    if (std::optional<WorldPerson> p = Person(a.id)) everyone.push_back(*p);
  nlohmann::json users = nlohmann::json::array();
  constexpr size_t kMaxHits = 20;
  for (const WorldPerson& p : everyone) {
    if (p.id == accountId || p.level < minLevel || p.level > maxLevel) continue;
    if (lower(p.displayName).find(wanted) == std::string::npos) continue;
    users.push_back({{"Avatar", p.avatar},
                     {"CrownId", p.crownId ? nlohmann::json(*p.crownId) : nlohmann::json()},
                     {"DisplayName", p.displayName},
                     {"Id", p.id},
                     {"Level", p.level}});
    if (users.size() >= kMaxHits) break;
  }
  return {{"Users", users}};
}

std::shared_ptr<FriendsWorld> RegisterFriendsWorld(Server& server,
                                                   std::shared_ptr<WorldState> state,
                                                   FriendsWorldOptions options) {
  auto world = std::make_shared<FriendsWorld>(server, state, options);
  world->Register(server, world);
  // The world holds the state and the state holds this callback; a shared pointer in it would keep
  // both alive forever. Once the world is gone, the callback returns default counts.
  std::weak_ptr<FriendsWorld> weak = world;
  state->SetSocialCounts([weak](int64_t accountId) {
    std::shared_ptr<FriendsWorld> w = weak.lock();
    return w ? w->CountsOf(accountId) : SocialCounts{};
  });
  return world;
}

}  // namespace standin
