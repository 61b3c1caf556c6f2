#include "social/groups/group_hub_signalr.h"

#include <type_traits>
#include <utility>

#include "engine/core/log.h"
#include "foundation/net/signalr_log_lines.h"
#include "platform/hub/hub_connection.h"

namespace brimble {
namespace {

// The connection decodes the message on its worker and runs this on the main-thread queue,
// where the owner lives. It logs the message's name, then calls the field as it is now: a copy,
// since the owner may drop the client inside it.
template <class Arg>
void Forward(platform::HubConnection& connection, const char* target,
             const std::function<void(Arg)>& field) {
  using Value = std::decay_t<Arg>;
  connection.On<Value>(target, [target, &field](const Value& value) {
    eng::Log::Info(target);
    if (std::function<void(Arg)> callback = field) callback(value);
  });
}

}  // namespace

GroupHubSignalR::GroupHubSignalR(std::string url, std::string accessToken,
                                 std::function<void()> onConnectionClose,
                                 std::function<void(int64_t)> messageDeleted,
                                 std::function<void(const GroupEventModel&)> eventReceived,
                                 std::function<void(int32_t)> onlineMemberCountChanged,
                                 std::function<void(const EditGroupModel&)> groupEdited,
                                 std::function<void(const std::string&)> groupDeleted)
    : SignalRClient(std::move(url), std::move(accessToken), std::move(onConnectionClose)),
      GroupDeleted(std::move(groupDeleted)),
      GroupEdited(std::move(groupEdited)),
      MessageDeleted(std::move(messageDeleted)),
      EventReceived(std::move(eventReceived)),
      OnlineMemberCountChanged(std::move(onlineMemberCountChanged)) {}

void GroupHubSignalR::CreateConnection(const std::string& url, const std::string& accessToken,
                                       std::function<void()> onConnectionClose) {
  SignalRClient::CreateConnection(url, accessToken, std::move(onConnectionClose));
  if (platform::HubConnection* c = connection()) AddListeners(*c);
}

// The connection lives inside this client and drops its handlers with it, so the fields are
// read in place.
void GroupHubSignalR::AddListeners(platform::HubConnection& c) {
  Forward(c, "GroupDeleted", GroupDeleted);
  Forward(c, "GroupEdited", GroupEdited);
  Forward(c, "OnlineMemberCountChanged", OnlineMemberCountChanged);
  Forward(c, "EventReceived", EventReceived);
  Forward(c, "MessageDeleted", MessageDeleted);
}

void GroupHubSignalR::MarkMessagesAsSeen() {
  platform::HubConnection* c = connection();
  if (!c || c->state() != platform::HubState::Connected) {
    ExecuteOnMainThread([] { eng::Log::Warning(kHubNotConnected); });
    return;
  }
  c->Invoke("MarkMessagesAsSeen", nlohmann::json::array(),
            [](const platform::InvokeResult& result) {
              if (!result.ok()) eng::Log::Error(std::string(kHubSendFailed) + *result.error);
            });
}

}  // namespace brimble
