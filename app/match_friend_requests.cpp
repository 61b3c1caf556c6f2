/*
 * Sends a friend request and keeps its two outcomes apart: a reply's code for the caller, a failed
 * send for the error display. The retry is this same method bound to the same arguments, so a
 * second failure takes the same path again.
 */
#include "app/match_friend_requests.h"

#include "engine/core/bind_alive.h"
#include "foundation/net/request_handler_calls.h"
#include "foundation/startup/singleton.h"
#include "foundation/ui/error_sink.h"
#include "foundation/ui/errors/error_displayer.h"
#include "platform/json/json.h"

namespace brimble {
namespace {

struct FriendshipRequestModel {
  int64_t UserId = 0;
};
BRIMBLE_JSON(FriendshipRequestModel, UserId)

}  // namespace

void MatchFriendRequests::RequestFriendship(int64_t userId,
                                            std::function<void(ResultCode)> result) {
  // With no request handler nothing is sent and `result` is not called.
  RequestHandler* requests = RequestHandler::InstanceOrNull();
  if (!requests) return;
  RequestHandler::FailCallback fail =
      [retry = eng::BindAlive(this, &MatchFriendRequests::RequestFriendship, userId, result)](
          const std::string& text, HttpErrorCode code) {
        // The sink is looked up when the failure comes, not when the request is sent.
        ErrorSink* sink = ErrorDisplayer::CurrentErrorSink();
        if (!sink) return;
        sink->ShowErrorMessage(text, code, retry, {});
      };
  RequestHandler::ResultCodeCallback codes = [result](ResultCode code, const std::string&) {
    if (result) result(code);
  };
  // The shared starter is preferred as the task's owner; this component runs it only when there is
  // none.
  eng::Component* runner = ExternalCoroutineStarter::InstanceOrNull();
  if (!runner) runner = this;
  runner->StartTask(requests->PostHttpRequest(kRoute, FriendshipRequestModel{userId},
                                              std::move(fail), {}, std::move(codes)));
}

}  // namespace brimble
