// The friends world's REST routes and its main hub invocation. Every route needs a live access
// token; without one it answers ResultCode::InvalidToken, as the real servers do.
#include <algorithm>
#include <charconv>
#include <string_view>

#include "standin/hub.h"
#include "standin/server.h"
#include "standin/world/account_wire.h"
#include "standin/world/friends_world.h"
#include "standin/world/hub_connections.h"
#include "standin/world/wire_members.h"

namespace standin {
namespace {

using account_wire::NotSignedIn;

constexpr int kOk = 0;
// These codes cover the refusals of this file except a repeated friend request, which answers with
// the class's kAlreadyAsked.
constexpr int kGeneralError = 1;
constexpr int kNotFound = 2;

// Folds a yes-or-no outcome into an envelope whose data is that same flag. A caller can pass `why`
// unconditionally, because it is dropped when `ok` is true.
Reply Done(bool ok, const char* why) {
  return ok ? Reply::Envelope(kOk, "", true) : Reply::Envelope(kNotFound, why, false);
}

std::optional<int64_t> IdIn(const nlohmann::json& body, std::string_view name) {
  const nlohmann::json* v = MemberIgnoringCase(body, name);
  if (!v || !v->is_number_integer()) return std::nullopt;
  return v->get<int64_t>();
}

std::optional<std::string> TextIn(const nlohmann::json& body, std::string_view name) {
  const nlohmann::json* v = MemberIgnoringCase(body, name);
  if (!v || !v->is_string()) return std::nullopt;
  return v->get<std::string>();
}

// Accepts a whole decimal number and nothing else. An absent or empty text, a leading space or
// plus sign and a value beyond 64 bits all give nullopt, while "-5" is accepted.
std::optional<int64_t> Number(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  int64_t value = 0;
  auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
  // from_chars stops at the first character it can't use, so "12x" parses as 12 without an error.
  // Comparing `end` with the end of the text is what refuses it.
  if (ec != std::errc() || end != text->data() + text->size()) return std::nullopt;
  return value;
}

}  // namespace

// Runs `answer` under the world's lock for the signed-in account of `request`, seeded first,
// with the request's parsed body (discarded for a GET).
template <class F>
Server::Handler FriendsWorld::Authorized(const std::shared_ptr<FriendsWorld>& w, F answer) {
  return [w, answer](const Request& request) -> Reply {
    // The token is checked before the lock is taken, so a request that isn't signed in neither
    // waits for the world nor seeds an account.
    std::optional<WorldSession> session = w->state_->Authorized(request);
    if (!session) return NotSignedIn();
    // With exceptions turned off, an empty or malformed body becomes a discarded value instead of
    // throwing out of the handler.
    const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
    // Held until `answer` returns, so each route sees and changes the world as one step. The mutex
    // is not recursive: an answer must use the private methods that expect the lock, not the
    // public ones that take it.
    std::lock_guard lock(w->mutex_);
    w->Seed(session->accountId);
    return answer(session->accountId, body, request);
  };
}

void FriendsWorld::Register(Server& server, const std::shared_ptr<FriendsWorld>& self) {
  RegisterFriendRoutes(server, self);
  RegisterChatRoutes(server, self);
  // The hub's handler holds the world weakly, since the routes are what keep it alive. A call that
  // comes after the world is gone completes without doing anything.
  mainHub_.OnInvocation("MarkMessagesAsSeen", [world =
                                                   std::weak_ptr(self)](const Invocation& call) {
    std::shared_ptr<FriendsWorld> w = world.lock();
    if (!w) return Completion::Void();
    // An invocation carries no access token, so the viewer is worked out from the connection it
    // arrived on.
    std::optional<int64_t> viewer = AccountOfConnection(w->mainHub_, *w->state_, call.connectionId);
    if (!viewer) return Completion::Error("Unauthorized");
    if (call.arguments.size() != 1 || !call.arguments[0].is_number_integer())
      return Completion::Error("MarkMessagesAsSeen takes one user id");
    // This is the public method, called with the lock not held. The routes above differ in that
    // they already run under it.
    w->MarkSeen(*viewer, call.arguments[0].get<int64_t>());
    return Completion::Void();
  });
}

void FriendsWorld::RegisterFriendRoutes(Server& server, const std::shared_ptr<FriendsWorld>& w) {
  const std::string api = state_->options().apiVersion + "Users/";

  server.Route("GET", api + "GetFriends",
               Authorized(w, [w](int64_t me, const nlohmann::json&, const Request&) {
                 nlohmann::json friends = nlohmann::json::array();
                 // Friendships are stored once, smaller id first, so the player can stand on
                 // either side. For player 3005 the pair (3001, 3005) matches on `b`, and the
                 // friend is `a`, 3001.
                 for (const auto& [a, b] : w->friends_) {
                   if (a != me && b != me) continue;
                   if (std::optional<WorldPerson> p = w->Person(a == me ? b : a))
                     friends.push_back(w->FriendJson(*p));
                 }
                 return Reply::Envelope(kOk, "", nlohmann::json{{"Friends", friends}});
               }));

  server.Route("GET", api + "GetFriendshipRequests",
               Authorized(w, [w](int64_t me, const nlohmann::json&, const Request&) {
                 nlohmann::json requests = nlohmann::json::array();
                 // Requests keep their direction as (from, to). Only those addressed to the player
                 // are listed; the ones the player sent are skipped.
                 for (const auto& [from, to] : w->requests_) {
                   if (to != me) continue;
                   if (std::optional<WorldPerson> p = w->Person(from))
                     requests.push_back(w->FriendJson(*p));
                 }
                 return Reply::Envelope(kOk, "", nlohmann::json{{"Requests", requests}});
               }));

  server.Route("POST", api + "RequestFriendship",
               Authorized(w, [w](int64_t me, const nlohmann::json& body, const Request&) {
                 std::optional<int64_t> to = IdIn(body, "UserId");
                 if (!to || *to == me || !w->Person(*to)) return Done(false, "no such player");
                 // A friendship has no direction, so its key is sorted: 3005 asking 3001 looks up
                 // (3001, 3005). The request key stays (3005, 3001), because the opposite order
                 // means that 3001 asked.
                 if (w->friends_.count(std::minmax(me, *to)) || w->requests_.count({me, *to}))
                   return Reply::Envelope(kAlreadyAsked, "already asked", false);
                 if (w->requests_.count({*to, me})) {
                   // They asked first: asking back is accepting.
                   w->Accept(me, *to);
                   return Done(true, "");
                 }
                 // The request has to be stored before the answer is scheduled, because the
                 // scripted step accepts only a request it can still find.
                 w->requests_.insert({me, *to});
                 if (w->IsScripted(*to)) {
                   const int64_t person = *to;
                   // The action is kept by the world itself, so it captures a plain pointer. A
                   // shared one would make the world own itself and never be destroyed.
                   w->Later(1, [w = w.get(), person, me] {
                     // A step passes between asking and answering, and the request may be gone by
                     // then, so it is looked up again.
                     if (w->requests_.count({me, person})) w->Accept(person, me);
                   });
                 } else {
                   w->Push(*to, "FriendshipRequestReceived", nlohmann::json::array());
                 }
                 return Done(true, "");
               }));

  server.Route("POST", api + "AcceptFriendshipRequest",
               Authorized(w, [w](int64_t me, const nlohmann::json& body, const Request&) {
                 std::optional<int64_t> from = IdIn(body, "UserId");
                 // The key puts the asker first, so a player can accept only what was sent to
                 // them. A request of their own is stored the other way round and isn't found.
                 if (!from || !w->requests_.count({*from, me})) return Done(false, "no request");
                 w->Accept(me, *from);
                 return Done(true, "");
               }));

  server.Route("POST", api + "RejectFriendshipRequest",
               Authorized(w, [w](int64_t me, const nlohmann::json& body, const Request&) {
                 std::optional<int64_t> from = IdIn(body, "UserId");
                 // The count that erase returns serves as the lookup: 0 means there was no such
                 // request. The test of `from` comes first, so a missing id is never dereferenced.
                 return Done(from && w->requests_.erase({*from, me}) > 0, "no request");
               }));

  server.Route("POST", api + "RemoveFriend",
               Authorized(w, [w](int64_t me, const nlohmann::json& body, const Request&) {
                 std::optional<int64_t> other = IdIn(body, "UserId");
                 // Only the friendship goes. The conversation stays in chats_, though SendMessage
                 // refuses further messages between the two.
                 return Done(other && w->friends_.erase(std::minmax(me, *other)) > 0,
                             "not a friend");
               }));

  server.Route("GET", api + "Search",
               Authorized(w, [w](int64_t me, const nlohmann::json&, const Request& request) {
                 const auto minLevel = Number(request.queryValue("MinLevel"));
                 const auto maxLevel = Number(request.queryValue("MaxLevel"));
                 const auto name = request.queryValue("Name");
                 if (!minLevel || !maxLevel || !name)
                   return Reply::Envelope(kGeneralError, "MinLevel, MaxLevel and Name are needed");
                 return Reply::Envelope(kOk, "",
                                        w->Search(me, static_cast<int>(*minLevel),
                                                  static_cast<int>(*maxLevel), *name));
               }));
}

void FriendsWorld::RegisterChatRoutes(Server& server, const std::shared_ptr<FriendsWorld>& w) {
  const std::string api = state_->options().apiVersion + "Chats/";

  server.Route("GET", api + "GetChats",
               Authorized(w, [w](int64_t me, const nlohmann::json&, const Request&) {
                 return Reply::Envelope(kOk, "", w->ChatsOf(me));
               }));

  server.Route("GET", api + "GetChatMessages",
               Authorized(w, [w](int64_t me, const nlohmann::json&, const Request& request) {
                 const auto partner = Number(request.queryValue("userId"));
                 const auto page = Number(request.queryValue("page"));
                 if (!partner || !page)
                   return Reply::Envelope(kGeneralError, "userId and page are needed");
                 return Reply::Envelope(kOk, "",
                                        w->MessagesPage(me, *partner, static_cast<int>(*page)));
               }));

  server.Route("POST", api + "SendMessage",
               Authorized(w, [w](int64_t me, const nlohmann::json& body, const Request&) {
                 std::optional<int64_t> to = IdIn(body, "UserId");
                 std::optional<std::string> text = TextIn(body, "Message");
                 if (!to || !text || text->empty())
                   return Reply::Envelope(kGeneralError, "UserId and a Message are needed");
                 // Checked under the same lock as the Post below, so the friendship can't end
                 // between the check and the message.
                 if (!w->friends_.count(std::minmax(me, *to))) return Done(false, "not a friend");
                 // The reply reference is optional: when it is missing or isn't an integer, the
                 // message is posted as an ordinary one.
                 w->Post(me, *to, *text, IdIn(body, "ReplyToMessageId"));
                 return Done(true, "");
               }));

  server.Route("POST", api + "DeleteChat",
               Authorized(w, [w](int64_t me, const nlohmann::json& body, const Request&) {
                 std::optional<int64_t> partner = IdIn(body, "UserId");
                 // Both players share one conversation under the sorted pair, so deleting it
                 // removes it for the partner too, who is then told whose chat went.
                 if (!partner || w->chats_.erase(std::minmax(me, *partner)) == 0)
                   return Done(false, "no chat");
                 w->Push(*partner, "ChatDeleted", nlohmann::json::array({me}));
                 return Done(true, "");
               }));

  server.Route("POST", api + "DeleteMessage",
               Authorized(w, [w](int64_t me, const nlohmann::json& body, const Request&) {
                 std::optional<int64_t> id = IdIn(body, "MessageId");
                 return Done(id && w->RemoveMessage(me, *id), "no such message of yours");
               }));

  server.Route("POST", api + "EditMessage",
               Authorized(w, [w](int64_t me, const nlohmann::json& body, const Request&) {
                 std::optional<int64_t> id = IdIn(body, "MessageId");
                 std::optional<std::string> text = TextIn(body, "EditedMessage");
                 // The pointer leads into the stored conversation, so the edit below changes the
                 // message in place. It may be used only while the lock is held.
                 Message* m = id && text ? w->FindMessage(*id, nullptr) : nullptr;
                 if (!m || m->sender != me) return Done(false, "no such message of yours");
                 m->text = *text;
                 m->edited = true;
                 // Both ends get the same id and new text, the sender included, so the sender's
                 // clients learn of the edit by the same push as the receiver's.
                 const nlohmann::json arguments = nlohmann::json::array({*id, *text});
                 w->Push(m->sender, "MessageEdited", arguments);
                 w->Push(m->receiver, "MessageEdited", arguments);
                 return Done(true, "");
               }));

  // Only what the partner wrote can be reported.
  server.Route("POST", api + "ReportMessage",
               Authorized(w, [w](int64_t me, const nlohmann::json& body, const Request&) {
                 std::optional<int64_t> id = IdIn(body, "MessageId");
                 Message* m = id ? w->FindMessage(*id, nullptr) : nullptr;
                 if (!m || m->receiver != me) return Done(false, "no such message");
                 w->reports_.push_back(*id);
                 return Done(true, "");
               }));
}

}  // namespace standin
