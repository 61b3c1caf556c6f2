#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "account/menu/main_hub_models.h"
#include "engine/ui/event.h"
#include "foundation/model/game_enums.h"
#include "foundation/model/records.h"
#include "foundation/net/signalr_client.h"
#include "platform/json/date_time.h"

namespace brimble {

// The lobby's hub client, one per life of scene 0: searches ended by the server, the
// searching-player count, match starts with their seats, group membership, friends and chat,
// and team-match invitations and searches. Every message writes its log line and reaches the
// callback or event held at that moment, on the main thread and in arrival order; a message
// nobody listens to is logged and dropped.
class MainHubSignalR : public SignalRClient {
 public:
  // The main menu's callbacks, given at creation.
  using CountCallback = std::function<void(int32_t count)>;
  using GameStartedCallback =
      std::function<void(GameType gameType, const std::vector<GameStartPlayerModel>& players)>;

  MainHubSignalR(std::string url, std::string accessToken, std::function<void()> onConnectionClose,
                 CountCallback countUpdated, GameStartedCallback gameStarted,
                 std::function<void()> searchStopped, std::function<void()> joinedGroup,
                 std::function<void()> kickedFromGroup);

  // The main menu's own handler comes first; the team search adds its handler after it.
  eng::ui::Event<int32_t> RankedGameSearchingPlayerCountUpdated;
  GameStartedCallback RankedGameStarted;
  std::function<void()> SearchStopped;
  std::function<void()> JoinedGroup;
  std::function<void()> KickedFromGroup;

  // The friends page's handlers.
  eng::ui::Event<int64_t> ChatDeleted;                        // partner's user id
  eng::ui::Event<int64_t> FriendshipAccepted;                 // friend's user id
  eng::ui::Event<int64_t> MessageDeleted;                     // message id
  eng::ui::Event<int64_t, const std::string&> MessageEdited;  // message id, edited text
  // Sender's user id, message id, text, sending time.
  eng::ui::Event<int64_t, int64_t, const std::string&, const platform::DateTime&> MessageReceived;
  eng::ui::Event<int64_t> MessagesSeen;  // viewer's user id
  eng::ui::Event<> FriendshipRequestReceived;

  // The team matchmaking's handlers.
  eng::ui::Event<int64_t> OnTeamMatchInviteCanceled;                 // inviter's user id
  eng::ui::Event<const std::string&> OnTeamMatchInviteRejected;      // reason
  eng::ui::Event<const std::string&> OnTeamRankedGameSearchStopped;  // reason
  eng::ui::Event<> OnTeamRankedGameSearchStarted;
  eng::ui::Event<const TeamMatchInviteUserModel&> OnInvitedToTeamMatch;

  // Tells the server the chat with `userId` has been read. Returns at once. While the hub is
  // not connected (before the start, after a close or a disposal) nothing is sent or queued:
  // the warning "Connection not established" goes to the log. A refused invocation is logged
  // as an error; the caller hears of neither.
  void MarkMessagesAsSeen(int64_t userId);

 protected:
  void CreateConnection(const std::string& url, const std::string& accessToken,
                        std::function<void()> onConnectionClose) override;

 private:
  void AddListeners(platform::HubConnection& connection);
  template <class... Args, class F>
  void Receive(platform::HubConnection& connection, const char* target, const char* logLine,
               F deliver);
};

}  // namespace brimble
