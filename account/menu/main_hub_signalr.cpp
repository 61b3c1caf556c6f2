/*
 * Routes the lobby hub's messages to callbacks and events, and sends one call back to the server.
 * CreateConnection lets the base class build the connection, then AddListeners registers a handler
 * for each target through Receive, which logs the message before delivering it. Messages with a
 * single recipient go through Call to a std::function field, while the others are raised on events
 * that take several listeners. The handlers read those members when a message arrives, so a
 * callback replaced later takes effect without registering again.
 */
#include "account/menu/main_hub_signalr.h"

#include <cstddef>
#include <tuple>
#include <utility>

#include "engine/core/log.h"
#include "foundation/net/signalr_log_lines.h"
#include "platform/hub/hub_connection.h"
#include "platform/json/json.h"

namespace brimble {
namespace {

// Calls a single-callback field as it is now; a copy, since the owner may drop the client in it.
template <class F, class... Args>
void Call(const F& field, Args&&... args) {
  // An empty field is skipped; calling an empty std::function would throw.
  if (F callback = field) callback(std::forward<Args>(args)...);
}

}  // namespace

MainHubSignalR::MainHubSignalR(std::string url, std::string accessToken,
                               std::function<void()> onConnectionClose, CountCallback countUpdated,
                               GameStartedCallback gameStarted, std::function<void()> searchStopped,
                               std::function<void()> joinedGroup,
                               std::function<void()> kickedFromGroup)
    : SignalRClient(std::move(url), std::move(accessToken), std::move(onConnectionClose)),
      RankedGameStarted(std::move(gameStarted)),
      SearchStopped(std::move(searchStopped)),
      JoinedGroup(std::move(joinedGroup)),
      KickedFromGroup(std::move(kickedFromGroup)) {
  // Added in the constructor, before outside code can reach the event, which is what puts this
  // listener ahead of later ones.
  RankedGameSearchingPlayerCountUpdated.AddListener(std::move(countUpdated));
}

void MainHubSignalR::CreateConnection(const std::string& url, const std::string& accessToken,
                                      std::function<void()> onConnectionClose) {
  // The base call has to come first, because connection() is read right after it to attach the
  // handlers. If there is still no connection, none are registered.
  SignalRClient::CreateConnection(url, accessToken, std::move(onConnectionClose));
  if (platform::HubConnection* c = connection()) AddListeners(*c);
}

// The connection decodes each message on its worker and runs the handler on the main-thread
// queue, in arrival order, dropping it once the connection is gone: each handler runs where the
// owners live.
template <class... Args, class F>
void MainHubSignalR::Receive(platform::HubConnection& connection, const char* target,
                             const char* logLine, F deliver) {
  // Args cannot be deduced from the parameters, so each caller spells them out: they are the types
  // of the message's arguments, in the order they are sent. A call without them registers a
  // message that carries nothing.
  connection.On<Args...>(target, [logLine, deliver = std::move(deliver)](Args... values) {
    eng::Log::Info(logLine);
    deliver(std::move(values)...);
  });
}

void MainHubSignalR::AddListeners(platform::HubConnection& c) {
  // The event search and the ranked search have their own targets but share one callback, so the
  // receiver cannot tell from the call which of them stopped.
  Receive(c, "EventSearchStopped", "EventSearchStopped", [this] { Call(SearchStopped); });
  Receive(c, "RankedGameSearchStopped", "RankedGameSearchStopped", [this] { Call(SearchStopped); });
  Receive<int32_t>(c, "EventSearchingPlayerCountUpdated", "EventSearchingPlayerCountUpdated",
                   [this](int32_t count) { RankedGameSearchingPlayerCountUpdated.Invoke(count); });
  // The first string is the target the handler is registered for; the second is only the log text
  // and may differ, as here. A count of 12 under either count target raises the same event with
  // 12.
  Receive<int32_t>(c, "RankedGameSearchingPlayerCountUpdated", "playerCountChanged",
                   [this](int32_t count) { RankedGameSearchingPlayerCountUpdated.Invoke(count); });
  // The log line says ranked whatever game type arrives; the type itself is passed on to the
  // callback.
  Receive<GameType, std::vector<GameStartPlayerModel>>(
      c, "GameStarted", "RankedGameStarted",
      [this](GameType type, const std::vector<GameStartPlayerModel>& players) {
        Call(RankedGameStarted, type, players);
      });
  Receive(c, "JoinedGroup", "JoinedGroup", [this] { Call(JoinedGroup); });
  Receive(c, "KickedFromGroup", "KickedFromGroup", [this] { Call(KickedFromGroup); });
  Receive<int64_t>(c, "ChatDeleted", "ChatDeleted", [this](int64_t id) { ChatDeleted.Invoke(id); });
  Receive<int64_t>(c, "FriendshipAccepted", "FriendshipAccepted",
                   [this](int64_t id) { FriendshipAccepted.Invoke(id); });
  Receive<int64_t>(c, "MessageDeleted", "MessageDeleted",
                   [this](int64_t id) { MessageDeleted.Invoke(id); });
  Receive<int64_t, std::string>(
      c, "MessageEdited", "MessageEdited",
      [this](int64_t id, const std::string& text) { MessageEdited.Invoke(id, text); });
  // The sender's id comes before the message id. Both are int64_t, so swapping them would still
  // compile.
  Receive<int64_t, int64_t, std::string, platform::DateTime>(
      c, "MessageReceived", "MessageReceived",
      [this](int64_t sender, int64_t id, const std::string& text, const platform::DateTime& sent) {
        MessageReceived.Invoke(sender, id, text, sent);
      });
  Receive<int64_t>(c, "MessagesSeen", "MessagesSeen",
                   [this](int64_t viewer) { MessagesSeen.Invoke(viewer); });
  Receive<int64_t>(c, "TeamMatchInviteCanceled", "OnTeamMatchInviteCanceled",
                   [this](int64_t inviter) { OnTeamMatchInviteCanceled.Invoke(inviter); });
  Receive<std::string>(
      c, "TeamMatchInviteRejected", "OnTeamMatchInviteRejected",
      [this](const std::string& reason) { OnTeamMatchInviteRejected.Invoke(reason); });
  Receive<std::string>(
      c, "TeamRankedGameSearchStopped", "OnTeamRankedGameSearchStopped",
      [this](const std::string& reason) { OnTeamRankedGameSearchStopped.Invoke(reason); });
  Receive(c, "TeamRankedGameSearchStarted", "OnTeamRankedGameSearchStarted",
          [this] { OnTeamRankedGameSearchStarted.Invoke(); });
  Receive<TeamMatchInviteUserModel>(
      c, "InvitedToTeamMatch", "OnInvitedToTeamMatch",
      [this](const TeamMatchInviteUserModel& user) { OnInvitedToTeamMatch.Invoke(user); });
  Receive(c, "FriendshipRequestReceived", "FriendshipRequestReceived",
          [this] { FriendshipRequestReceived.Invoke(); });
}

void MainHubSignalR::MarkMessagesAsSeen(int64_t userId) {
  eng::Log::Info("MarkMessagesAsSeen");
  platform::HubConnection* c = connection();
  // The connection is null until one has been created, so that is tested before its state is read.
  if (!c || c->state() != platform::HubState::Connected) {
    ExecuteOnMainThread([] { eng::Log::Warning(kHubNotConnected); });
    return;
  }
  // The arguments travel as a JSON array with one element per parameter: user id 42 is sent as
  // [42].
  c->Invoke("MarkMessagesAsSeen", nlohmann::json::array({userId}),
            [](const platform::InvokeResult& result) {
              // This reply handler captures nothing, so it does not depend on the client still
              // being there when the result arrives. The error text is read only from a failed
              // result.
              if (!result.ok()) eng::Log::Error(std::string(kHubSendFailed) + *result.error);
            });
}

}  // namespace brimble
