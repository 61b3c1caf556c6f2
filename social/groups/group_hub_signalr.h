#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/net/signalr_client.h"
#include "social/groups/group_models.h"

namespace brimble {

// The client of the group hub: the server's pushes about the local player's own group while
// the player is a member. The connection names no group; the server knows it by the token. Each
// message writes its name to the log and reaches the callback held at that moment, on the main
// thread and in arrival order; a message without a callback is logged and dropped.
class GroupHubSignalR : public SignalRClient {
 public:
  GroupHubSignalR(std::string url, std::string accessToken, std::function<void()> onConnectionClose,
                  std::function<void(int64_t eventId)> messageDeleted,
                  std::function<void(const GroupEventModel&)> eventReceived,
                  std::function<void(int32_t count)> onlineMemberCountChanged,
                  std::function<void(const EditGroupModel&)> groupEdited,
                  std::function<void(const std::string& message)> groupDeleted);

  std::function<void(const std::string& message)> GroupDeleted;  // the text for the player
  std::function<void(const EditGroupModel&)> GroupEdited;
  std::function<void(int64_t eventId)> MessageDeleted;
  std::function<void(const GroupEventModel&)> EventReceived;
  std::function<void(int32_t count)> OnlineMemberCountChanged;

  // Tells the server the group's feed has been read. Returns at once. While the hub is not
  // connected nothing is sent or queued: "Connection not established" goes to the log. A
  // failed invocation is logged as an error; the caller hears of neither.
  void MarkMessagesAsSeen();

 protected:
  void CreateConnection(const std::string& url, const std::string& accessToken,
                        std::function<void()> onConnectionClose) override;

 private:
  void AddListeners(platform::HubConnection& connection);
};

}  // namespace brimble
