#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "foundation/net/request_handler.h"
#include "social/groups/group_models.h"
#include "social/groups/group_request_models.h"

namespace brimble {

class ErrorSink;
class Notice;

// The REST client of groups: the fifteen group routes, each call run on the app-wide task
// starter with the loading screen. A refusal (a code other than Ok) shows the server's text or
// the code's name, by operation, with a close button that runs the caller's abandon action; a
// transport failure shows the failure with a try-again that sends the same body again. The
// success callbacks run only for Ok.
class GroupRequestHandler : public eng::Component {
 public:
  using Action = std::function<void()>;
  // Replaces the popups of a failed call: the refusal's text or the transport's.
  using Failed = std::function<void(const std::string& text)>;
  template <class T>
  using Result = std::function<void(const T&)>;
  using Groups = std::vector<SearchGroupResponseModel>;

  // Scene configuration.
  std::string userGroupApi = "Groups/GetUserGroup";
  std::string groupDetailsApi = "Groups/GetGroupDetails";
  std::string getRandomGroupsApi = "Groups/GetRandomGroups";
  std::string searchForGroupsApi = "Groups/SearchGroups";
  std::string createGroupApi = "Groups/CreateGroup";
  std::string editGroupApi = "Groups/EditGroup";
  std::string joinGroupApi = "Groups/JoinGroup";
  std::string applyJoinGroupApi = "Groups/ApplyToJoinGroup";
  std::string leaveGroupApi = "Groups/LeaveGroup";
  std::string setJoinRequestResultApi = "Groups/SetJoinRequestResult";
  std::string kickUserApi = "Groups/KickUser";
  std::string roleChangeApi = "Groups/ChangeRole";
  std::string sendGroupMessageApi = "Groups/SendMessage";
  std::string deleteMessageApi = "Groups/DeleteMessage";
  std::string reportMessageApi = "Groups/ReportMessage";
  // The scene's error popup and notice; unset: those of the error access point.
  std::function<ErrorSink*()> errorHandler;
  eng::Handle<brimble::Notice> notice;

  // The player's group with its feed. With `onFailed`, a refusal or a transport failure goes
  // there instead of a popup (start-up cannot wait on one).
  void RequestUserGroup(Result<GroupDataResponseModel> result, Action abandon,
                        Failed onFailed = {});
  void RequestGroupDetails(int64_t groupId, Result<GroupDetailsResponseModel> result,
                           Action abandon);
  // Random groups, or the groups the filter finds.
  void SearchForGroups(Result<Groups> result, Action abandon);
  void SearchForGroups(const SearchGroupRequestModel& filter, Result<Groups> result,
                       Action abandon);
  // The message shows when the group hub sends it back.
  void SendGroupMessage(const std::string& text, Action abandon);
  void RequestRoleChange(GroupRole role, int64_t userId,
                         std::function<void(int64_t userId, GroupRole role)> result,
                         Action abandon);
  void RequestKickUser(int64_t userId, std::function<void(int64_t userId)> result, Action abandon);
  void RequestEditGroup(const EditGroupRequestModel& model, Result<EditGroupRequestModel> success,
                        Action abandon);
  void RequestCreateGroup(const CreateGroupRequestModel& model, Action success, Action abandon);
  void RequestLeaveGroup(Action success, Action fail);
  void RequestApplyForGroup(int64_t groupId, const std::string& message, Action success,
                            Action fail);
  void RequestJoinGroup(int64_t groupId, Action success, Action fail);
  // NotFound (the request was settled already) shows nothing and calls nothing.
  void SetJoinResult(int64_t groupEventId, bool accepted,
                     std::function<void(int64_t groupEventId)> success);
  // The feed item goes when the group hub reports the deletion.
  void DeleteMessage(int64_t groupEventId);
  // Ok shows the reported notice; NotFound says the message is gone.
  void ReportMessage(int64_t groupEventId);

 private:
  using Send = std::function<eng::Task(RequestHandler&, RequestHandler::FailCallback)>;

  // Starts `send` on the shared starter; a transport failure offers it again as it is.
  void Run(Send send, Action onClose, Failed onFailed = {});
  // The failure popup, whose try-again sends `call` once more.
  void OfferRetry(const std::shared_ptr<Send>& call, const Action& onClose, const std::string& text,
                  HttpErrorCode code);
  // Runs a POST whose caller wants only the outcome.
  template <class Body>
  void Post(const std::string& route, Body body, RequestHandler::ResultCodeCallback outcome,
            Action onClose);
  // Refusals, each followed by the analytics error event of `label`.
  void RefuseWithMessage(const std::string& message, const char* label, const Action& onClose);
  void RefuseWithCode(ResultCode code, const char* label, const Action& onClose);
  template <class T>
  void Get(std::string route, RequestHandler::EnvelopeCallback<T> onReply, Action abandon,
           Failed onFailed = {});
  // Reply handlers: Ok runs the success action; another code refuses with the server's text
  // (ByModel, ByMessage; with `onFailed`, hands the text there) or the code's name (ByCode).
  template <class T>
  RequestHandler::EnvelopeCallback<T> ByModel(const char* label, Result<T> result, Action abandon,
                                              Failed onFailed = {});
  RequestHandler::ResultCodeCallback ByMessage(const char* label, Action success, Action abandon);
  RequestHandler::ResultCodeCallback ByCode(const char* label, Action success, Action fail);
  ErrorSink* Errors() const;
  brimble::Notice* Notices() const;
};

}  // namespace brimble
