#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "standin/http_types.h"
#include "standin/world/step_timer.h"
#include "standin/world/world_state.h"

namespace standin {

class Hub;
class Server;

// A player of the world who is not a client: found by name, befriended, chatted with.
struct WorldPerson {
  int64_t id = 0;
  std::string displayName;
  int32_t avatar = 0;
  std::optional<int32_t> crownId;
  int32_t level = 1;
  bool online = false;
  bool inGame = false;
};

struct FriendsWorldOptions {
  int pageSize = 20;  // messages per page of a conversation
  // What every account finds waiting the first time it asks: a friend with a long history,
  // a friend with a short chat, and two players asking for friendship.
  int historyLength = 65;
  bool seedAccounts = true;
};

// Friends and one-to-one chat of the default world. Accounts of the world's clients and a
// population of other players can befriend and chat with each other; the population is played
// by a script: each of them accepts a request a step after it was sent, and answers a message
// by seeing it one step later and replying the step after. One player asks a newly befriending
// account for friendship three steps after its first friendship. Messages, seen marks, requests,
// acceptances and deletions reach the clients over the main hub. Steps are the test's to drive,
// or a timer's once RunSteps is called.
//
// Thread-safe: routes, hub invocations, the timer and tests call in under one lock.
class FriendsWorld {
 public:
  static constexpr int64_t kFirstPersonId = 3001;
  // Codes of refused requests that have no name in the client's table.
  static constexpr int kAlreadyAsked = 40;

  FriendsWorld(Server& server, std::shared_ptr<WorldState> state, FriendsWorldOptions options);
  ~FriendsWorld();
  FriendsWorld(const FriendsWorld&) = delete;
  FriendsWorld& operator=(const FriendsWorld&) = delete;

  // Runs the script's answers that are due; returns how many ran.
  int Step();
  void RunSteps(double seconds);

  const std::vector<WorldPerson>& population() const { return population_; }

  // What other players do, as the script or a test makes them.
  void RequestFriendship(int64_t from, int64_t to);
  void AcceptFriendship(int64_t accepter, int64_t requester);
  void MakeFriends(int64_t a, int64_t b);
  // A player of the population comes online or leaves.
  void SetOnline(int64_t person, bool online);
  // The new message's id; 0 when `from` and `to` are no friends.
  int64_t SendMessage(int64_t from, int64_t to, const std::string& text);
  // `viewer` has read what `partner` sent.
  void MarkSeen(int64_t viewer, int64_t partner);
  void DeleteChat(int64_t by, int64_t partner);
  bool DeleteMessage(int64_t by, int64_t messageId);
  // `count` messages between the two, oldest first, the last `unseen` of them from `from` to
  // `to` and not seen yet.
  void AddHistory(int64_t from, int64_t to, int count, int unseen);

  bool AreFriends(int64_t a, int64_t b) const;
  bool HasRequest(int64_t from, int64_t to) const;
  int MessageCount(int64_t a, int64_t b) const;
  // The ids of messages reported so far, in order.
  std::vector<int64_t> reports() const;
  // Seeds the account first, so the data asked for at start-up counts what its first visit finds.
  SocialCounts CountsOf(int64_t accountId);

 private:
  struct Message {
    int64_t id = 0;
    int64_t sender = 0;
    int64_t receiver = 0;
    std::string text;
    std::string created;  // ISO 8601, UTC
    bool seen = false;
    bool edited = false;
    std::optional<int64_t> replyTo;
  };
  struct Scripted {
    int dueStep = 0;
    std::function<void()> action;
  };
  using Pair = std::pair<int64_t, int64_t>;  // smaller id first

  friend std::shared_ptr<FriendsWorld> RegisterFriendsWorld(Server&, std::shared_ptr<WorldState>,
                                                            FriendsWorldOptions);
  void Register(Server& server, const std::shared_ptr<FriendsWorld>& self);
  void RegisterFriendRoutes(Server& server, const std::shared_ptr<FriendsWorld>& self);
  void RegisterChatRoutes(Server& server, const std::shared_ptr<FriendsWorld>& self);
  template <class F>
  static std::function<Reply(const Request&)> Authorized(const std::shared_ptr<FriendsWorld>& w,
                                                         F answer);

  // Everything below runs under mutex_.
  void Seed(int64_t accountId);
  void History(int64_t from, int64_t to, int count, int unseen);
  // A person of the population or an account of a client, as the wire's user records show it.
  std::optional<WorldPerson> Person(int64_t id) const;
  bool IsScripted(int64_t id) const;
  void Later(int steps, std::function<void()> action);
  void Push(int64_t accountId, const char* target, nlohmann::json arguments);
  void Befriend(int64_t a, int64_t b);
  // Tells the requester; a scripted accepter's friendship makes someone else ask in turn.
  void Accept(int64_t accepter, int64_t requester);
  int64_t Post(int64_t from, int64_t to, const std::string& text, std::optional<int64_t> replyTo);
  void Seen(int64_t viewer, int64_t partner);
  void AnswerLater(int64_t person, int64_t account);
  Message* FindMessage(int64_t messageId, Pair* chat);
  bool RemoveMessage(int64_t by, int64_t messageId);

  nlohmann::json FriendJson(const WorldPerson& p) const;
  nlohmann::json ChatsOf(int64_t accountId) const;
  nlohmann::json MessagesPage(int64_t accountId, int64_t partner, int page) const;
  nlohmann::json Search(int64_t accountId, int minLevel, int maxLevel,
                        const std::string& name) const;

  std::shared_ptr<WorldState> state_;
  Hub& mainHub_;
  FriendsWorldOptions options_;
  std::vector<WorldPerson> population_;
  mutable std::mutex mutex_;
  std::set<int64_t> seeded_;
  std::set<Pair> friends_;
  std::set<std::pair<int64_t, int64_t>> requests_;  // (from, to)
  std::map<Pair, std::vector<Message>> chats_;      // oldest first
  std::set<int64_t> askedAfterFirstFriend_;
  std::vector<int64_t> reports_;
  std::vector<Scripted> script_;
  int step_ = 0;
  int64_t nextMessageId_ = 50001;
  size_t nextAnswer_ = 0;
  StepTimer timer_;  // last: stopped before the rest goes
};

// The friends and chat routes and the main hub's "MarkMessagesAsSeen" on `server`; the world
// also gives the player's data its counts. The routes keep the world alive.
std::shared_ptr<FriendsWorld> RegisterFriendsWorld(Server& server,
                                                   std::shared_ptr<WorldState> state,
                                                   FriendsWorldOptions options = {});

}  // namespace standin
