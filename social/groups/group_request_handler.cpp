/*
 * Turns each group operation into a send closure and hands it to Run, which finds the REST handler
 * and the task starter and starts the closure's task. Reads go through Get, posts that want only
 * an outcome go through Post, and the filtered search goes to Run directly. The reply callbacks
 * are built beforehand, by ByModel, ByMessage or ByCode or inline, and travel inside the send.
 * Refusals are dealt with in those callbacks, while a transport failure comes back through Run's
 * own fail callback, to the caller's onFailed or to OfferRetry.
 */
#include "social/groups/group_request_handler.h"

#include <memory>
#include <optional>
#include <utility>

#include "engine/core/bind_alive.h"
#include "engine/core/log.h"
#include "foundation/net/request_handler_calls.h"
#include "foundation/player/result_code_name.h"
#include "foundation/services/analytics/game_analytics_manager.h"
#include "foundation/startup/singleton.h"
#include "foundation/ui/error_sink.h"
#include "foundation/ui/errors/error_displayer.h"
#include "foundation/ui/errors/notice.h"
#include "foundation/ui/names.h"

namespace brimble {
namespace {

// Sent with the refusal events, both from RefuseWithMessage and from ByModel when the caller takes
// the failure itself.
constexpr int kDebugSeverity = 1;

}  // namespace

// An errorHandler that is set decides alone: if it returns null, that null is passed on and the
// current sink is not tried.
ErrorSink* GroupRequestHandler::Errors() const {
  return errorHandler ? errorHandler() : ErrorDisplayer::CurrentErrorSink();
}

// Looks at the scene's notice first, then at the displayer's. The result is null when the handle
// is empty and there is no displayer, so it has to be checked before use.
Notice* GroupRequestHandler::Notices() const {
  if (notice) return notice.get();
  ErrorDisplayer* displayer = ErrorDisplayer::Instance();
  return displayer ? displayer->Notice() : nullptr;
}

// Starts one attempt. onFailed decides where a transport failure goes: if set, it gets the text,
// no popup appears and onClose is not called; if empty, the failure goes to OfferRetry, with
// onClose kept for the close button.
void GroupRequestHandler::Run(Send send, Action onClose, Failed onFailed) {
  RequestHandler* handler = RequestHandler::Instance();
  ExternalCoroutineStarter* starter = ExternalCoroutineStarter::Instance();
  // Without either singleton the call ends at the log line; no task is started and none of the
  // callbacks run.
  if (!handler || !starter) {
    eng::Log::Error("Group request without the REST client");
    return;
  }
  // The send is shared so that the fail callback can keep it beyond this call and OfferRetry can
  // start it again with its route, body and reply callback unchanged.
  auto call = std::make_shared<Send>(std::move(send));
  RequestHandler::FailCallback onFail =
      [offer = eng::BindAlive(this, &GroupRequestHandler::OfferRetry, call, onClose), onFailed](
          const std::string& text, HttpErrorCode code) {
        // onFailed is called directly, not through BindAlive, so whatever it captures must still
        // be valid when the failure arrives.
        if (onFailed) {
          onFailed(text);
          return;
        }
        offer(text, code);
      };
  starter->StartTask((*call)(*handler, std::move(onFail)));
}

void GroupRequestHandler::OfferRetry(const std::shared_ptr<Send>& call, const Action& onClose,
                                     const std::string& text, HttpErrorCode code) {
  // The retry passes no onFailed: this popup is reached only when onFailed was empty, so nothing
  // is lost, and a second failure comes back here with the same onClose. Run takes its send by
  // value, so each retry works on its own copy of *call.
  Action tryAgain = eng::BindAlive(
      this, [call, onClose](GroupRequestHandler* self) { self->Run(*call, onClose); });
  RaiseError(Errors(), text, code, std::move(tryAgain), onClose);
}

// The body and the outcome are captured by value and must stay in the lambda, because a retry
// calls it again; moving them out inside would leave the next attempt empty. No onFailed is
// passed, so a transport failure of these posts shows the popup.
template <class Body>
void GroupRequestHandler::Post(const std::string& route, Body body,
                               RequestHandler::ResultCodeCallback outcome, Action onClose) {
  Run(
      [route, body = std::move(body), outcome = std::move(outcome)](
          RequestHandler& handler, RequestHandler::FailCallback onFail) {
        return handler.PostHttpRequest(route, body, std::move(onFail), {}, outcome);
      },
      std::move(onClose));
}

void GroupRequestHandler::RefuseWithMessage(const std::string& message, const char* label,
                                            const Action& onClose) {
  // The empty fourth argument is where OfferRetry passes its try-again, so a refusal can be closed
  // but not repeated.
  RaiseError(Errors(), message, ErrorType::Close, {}, onClose);
  if (GameAnalyticsManager* analytics = GameAnalyticsManager::Instance())
    analytics->BugEvent(kDebugSeverity, label);
}

void GroupRequestHandler::RefuseWithCode(ResultCode code, const char* label,
                                         const Action& onClose) {
  RefuseWithMessage(std::string(Names::HttpUnknownError()) + ResultCodeName(code), label, onClose);
}

// label is kept as a bare pointer until the reply arrives, so it must outlive the request; the
// callers pass string literals. Only the refusal is bound to this handler. result is called
// directly, so its captures have to stay valid until then too.
template <class T>
RequestHandler::EnvelopeCallback<T> GroupRequestHandler::ByModel(const char* label,
                                                                 Result<T> result, Action abandon,
                                                                 Failed onFailed) {
  return [refuse = eng::BindAlive(this, &GroupRequestHandler::RefuseWithMessage), label, result,
          abandon, onFailed](const ApiResultModel<T>& reply) {
    if (reply.Code == ResultCode::Ok) {
      if (result) result(reply.Model);
      return;
    }
    // The server's text is optional; a missing one becomes an empty string for the popup or
    // onFailed.
    const std::string message = reply.Message.value_or("");
    if (!onFailed) {
      refuse(message, label, abandon);
      return;
    }
    // This branch bypasses RefuseWithMessage, which would raise a popup, and so has to send the
    // analytics event itself. abandon is not run here.
    if (GameAnalyticsManager* analytics = GameAnalyticsManager::Instance())
      analytics->BugEvent(kDebugSeverity, label);
    onFailed(message);
  };
}

// For replies that carry a code and a text but no model. An empty success is allowed: Ok then has
// no effect, as in SendGroupMessage.
RequestHandler::ResultCodeCallback GroupRequestHandler::ByMessage(const char* label, Action success,
                                                                  Action abandon) {
  return [refuse = eng::BindAlive(this, &GroupRequestHandler::RefuseWithMessage), label, success,
          abandon](ResultCode code, const std::string& message) {
    if (code == ResultCode::Ok) {
      if (success) success();
    } else {
      refuse(message, label, abandon);
    }
  };
}

// ---- reads -----------------------------------------------------------------------------------

template <class T>
void GroupRequestHandler::Get(std::string route, RequestHandler::EnvelopeCallback<T> onReply,
                              Action abandon, Failed onFailed) {
  Run(
      [route = std::move(route), onReply = std::move(onReply)](RequestHandler& handler,
                                                               RequestHandler::FailCallback fail) {
        return handler.GetHttpRequest<T>(route, {}, onReply, std::move(fail), {});
      },
      std::move(abandon), std::move(onFailed));
}

void GroupRequestHandler::RequestUserGroup(Result<GroupDataResponseModel> result, Action abandon,
                                           Failed onFailed) {
  // abandon and onFailed are given twice because the two kinds of failure are handled apart:
  // ByModel uses them for a refusal, Run for a transport failure.
  Get(userGroupApi, ByModel("Group1: RequestUserGroup", std::move(result), abandon, onFailed),
      abandon, onFailed);
}

void GroupRequestHandler::RequestGroupDetails(int64_t groupId,
                                              Result<GroupDetailsResponseModel> result,
                                              Action abandon) {
  // The id is part of the route, so details of two groups can be asked for at once.
  Get(groupDetailsApi + "?groupId=" + std::to_string(groupId),
      ByModel("Group1: RequestGroupDetails", std::move(result), abandon), abandon);
}

void GroupRequestHandler::SearchForGroups(Result<Groups> result, Action abandon) {
  Get(getRandomGroupsApi, ByModel("Group: SearchForGroups", std::move(result), abandon), abandon);
}

void GroupRequestHandler::SearchForGroups(const SearchGroupRequestModel& filter,
                                          Result<Groups> result, Action abandon) {
  // Calls Run itself because Post passes on only an outcome, and this POST is answered with a list
  // of groups. The filter is copied into the send, so a retry repeats the search as submitted even
  // if the caller's filter has changed since.
  Run(
      [route = searchForGroupsApi, filter,
       onReply = ByModel("Group1: SearchForGroups", std::move(result), abandon)](
          RequestHandler& handler, RequestHandler::FailCallback fail) {
        return handler.PostHttpRequest<SearchGroupRequestModel, Groups>(route, filter, onReply,
                                                                        std::move(fail), {}, {});
      },
      std::move(abandon));
}

// ---- server-text refusals --------------------------------------------------------------------

void GroupRequestHandler::SendGroupMessage(const std::string& text, Action abandon) {
  Post(sendGroupMessageApi, SendMessageRequestModel{text, MessageType::Text},
       ByMessage("Group1: SendGroupMessage", {}, abandon), abandon);
}

void GroupRequestHandler::RequestRoleChange(GroupRole role, int64_t userId,
                                            std::function<void(int64_t, GroupRole)> result,
                                            Action abandon) {
  // The Ok reply brings no data, so the closure hands back the values that were sent. The callback
  // takes the user first, whereas the request body lists the role first.
  Action success = [result, userId, role] {
    if (result) result(userId, role);
  };
  Post(roleChangeApi, ChangeRoleRequestModel{role, userId},
       ByMessage("Group: RequestRoleChange", std::move(success), abandon), abandon);
}

void GroupRequestHandler::RequestKickUser(int64_t userId, std::function<void(int64_t)> result,
                                          Action abandon) {
  // Hands back the id that was sent, so the caller can tell overlapping kicks apart.
  Action success = [result, userId] {
    if (result) result(userId);
  };
  Post(kickUserApi, KickRequestModel{userId},
       ByMessage("Group: RequestKickUser", std::move(success), abandon), abandon);
}

void GroupRequestHandler::RequestEditGroup(const EditGroupRequestModel& model,
                                           Result<EditGroupRequestModel> success, Action abandon) {
  // success receives a copy of the submitted model, not a state read back from the server.
  Action accepted = [success, model] {
    if (success) success(model);
  };
  Post(editGroupApi, model, ByMessage("Group: RequestEditGroup", std::move(accepted), abandon),
       abandon);
}

void GroupRequestHandler::RequestCreateGroup(const CreateGroupRequestModel& model, Action success,
                                             Action abandon) {
  Post(createGroupApi, model, ByMessage("Group: RequestCreateGroup", std::move(success), abandon),
       abandon);
}

// ---- code-name refusals ----------------------------------------------------------------------

RequestHandler::ResultCodeCallback GroupRequestHandler::ByCode(const char* label, Action success,
                                                               Action fail) {
  // Ignores the reply's text, which is why the popup names the code instead. fail becomes the
  // popup's close action, so it runs when the popup is closed, not when the reply arrives.
  return [refuse = eng::BindAlive(this, &GroupRequestHandler::RefuseWithCode), label, success,
          fail](ResultCode code, const std::string&) {
    if (code == ResultCode::Ok) {
      if (success) success();
    } else {
      refuse(code, label, fail);
    }
  };
}

void GroupRequestHandler::RequestLeaveGroup(Action success, Action fail) {
  // The leave names nothing: its body is the JSON null.
  Post(leaveGroupApi, std::optional<int32_t>{},
       ByCode("Group: RequestLeaveGroup", std::move(success), fail), fail);
}

// Sends the player's note along with the group id, whereas RequestJoinGroup sends the id alone to
// a route of its own.
void GroupRequestHandler::RequestApplyForGroup(int64_t groupId, const std::string& message,
                                               Action success, Action fail) {
  Post(applyJoinGroupApi, JoiningGroupRequestModel{groupId, message},
       ByCode("Group: RequestApplyForGroup", std::move(success), fail), fail);
}

void GroupRequestHandler::RequestJoinGroup(int64_t groupId, Action success, Action fail) {
  Post(joinGroupApi, JoinGroupRequestModel{groupId},
       ByCode("Group: RequestJoinGroup", std::move(success), fail), fail);
}

void GroupRequestHandler::SetJoinResult(int64_t groupEventId, bool accepted,
                                        std::function<void(int64_t)> success) {
  // Written out instead of using ByCode, because success needs the event id and NotFound has to
  // pass without a popup. Other codes are refused with an empty close action, since this method
  // takes no abandon.
  Post(setJoinRequestResultApi, SetJoinGroupResultRequestModel{accepted, groupEventId},
       [refuse = eng::BindAlive(this, &GroupRequestHandler::RefuseWithCode), groupEventId, success](
           ResultCode code, const std::string&) {
         if (code == ResultCode::Ok) {
           if (success) success(groupEventId);
         } else if (code != ResultCode::NotFound) {
           refuse(code, "Group: SetJoinResult", Action());
         }
       },
       {});
}

void GroupRequestHandler::DeleteMessage(int64_t groupEventId) {
  // Ok does nothing here; a refusal shows a popup whose close has no further action.
  Post(deleteMessageApi, DeleteMessageRequestModel{groupEventId},
       ByCode("Group: DeleteMessage", {}, {}), {});
}

void GroupRequestHandler::ReportMessage(int64_t groupEventId) {
  // The whole outcome is bound to the handler, not just the refusal, because all three branches
  // use it.
  Post(reportMessageApi, DeleteMessageRequestModel{groupEventId},
       eng::BindAlive(this,
                      [](GroupRequestHandler* h, ResultCode code, const std::string&) {
                        if (code == ResultCode::Ok) {
                          if (Notice* shown = h->Notices())
                            shown->Announcement(Names::SuccessfullyReported(), {});
                        } else if (code == ResultCode::NotFound) {
                          // Raised directly rather than through RefuseWithCode, so this case has
                          // its own wording and sends no analytics event.
                          RaiseError(h->Errors(), Names::MessageAlreadyDeleted(), ErrorType::Close);
                        } else {
                          h->RefuseWithCode(code, "Group: ReportMessage", {});
                        }
                      }),
       {});
}

}  // namespace brimble
