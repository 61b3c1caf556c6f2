#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/ui/text.h"
#include "foundation/startup/scene_loader.h"
#include "social/groups/group_hub_signalr.h"
#include "social/groups/group_main_page.h"
#include "social/groups/group_popup_views.h"
#include "social/groups/group_request_handler.h"

namespace brimble {

struct ApiData;
class BottomBarBehaviour;
class ErrorHandler;
class GameDataManager;
class Notice;
class Notification;
class Profile;

// The controller of groups in the menu scene. It owns the group hub client, the player's group
// data and the details shown last; it runs every group flow (start-up, joining, asking to join,
// leaving, kicks, the group's deletion, creating and editing, roles, join requests, the chat)
// and the unseen-messages badge of the bottom bar, and wires the group page and popups to the
// group requests.
//
// Start-up never waits on a group that cannot be reached: after its retries the chain goes on
// with the page offering to try again. Pushes that come before the group has loaded are kept
// and applied after it. Leaving, a kick and the group's deletion all end in the same no-group
// state: no hub, no data, an empty feed, no badge.
class GroupManager : public eng::Component, public SceneHubOwner {
 public:
  static constexpr int MenuPageId = 3;
  static constexpr double kConnectStepSeconds = 1;
  static constexpr int kConnectAttempts = 3;
  static constexpr int kUnseenCap = 99;
  static constexpr size_t kPendingPushLimit = 100;

  enum class State { NoGroup, Connecting, Member, Unavailable };

  // Scene data.
  const ApiData* apiData = nullptr;
  eng::Handle<GroupRequestHandler> groupRequestHandler;
  eng::Handle<GroupMainPage> groupMainPage;
  // Components that implement the views of group_popup_views.h; unset ones are skipped.
  eng::Handle<eng::Component> groupDetailsPopup, editGroupDetailsPopup, groupSearchPopup,
      playerOptionsController;
  eng::Handle<brimble::Profile> profile;
  eng::Handle<brimble::Notice> notice;              // unset: the error access point's
  eng::Handle<brimble::ErrorHandler> errorHandler;  // unset: the error access point's
  eng::Handle<brimble::Notification> notification;
  eng::Handle<eng::GameObject> unseenMessagesObject;
  eng::Handle<eng::ui::Text> unseenMessagesCountHolder;
  eng::Handle<BottomBarBehaviour> bottomBarBehaviour;
  eng::Handle<GameDataManager> gameDataManager;  // the gem balance a new group costs

  // Start-up: with a group, connects the hub and loads the group before `onComplete` runs;
  // without, runs it at once.
  void Initialize(bool hasGroup, std::function<void()> onComplete);
  void DisposeSignalR(std::function<void()> onComplete) override;
  // The main hub's membership messages.
  void KickedFromGroup();
  void JoinRequestAccepted();
  bool PopupIsOpen() const;
  void RequestGroupDetails(int64_t groupId);
  // A feed item says the local player's role changed.
  void MyRoleChanged(GroupRole newRole);
  void OnPageChanged(int page);
  // Switches the menu to the groups page.
  void ShowGroup();
  // The page's try-again after the group could not be reached.
  void TryAgain();

  // The flows behind the page and the popups.
  void OpenGroupSearchPanel();
  void SearchForGroups(const SearchGroupRequestModel& model);
  void OpenCreateGroupPopup();
  void OpenEditGroupPopup();
  void CreateGroup(const CreateGroupRequestModel& model);
  void EditGroupDetails(const EditGroupRequestModel& model);
  void JoinGroup(int64_t groupId);
  void RequestJoinGroup(int64_t groupId, const std::string& message);
  void LeaveGroup();
  void RequestKickUser(int64_t userId);
  void RequestUserRoleChange(GroupRole role, int64_t userId);
  void AccpetJoinRequest(int64_t eventId);
  void RejectJoinRequest(int64_t eventId);
  void SendGroupMessage(const std::string& text);
  void DeleteMessage(int64_t eventId);
  void ReportMessage(int64_t eventId);
  void OpenPlayerOptions(const GroupPlayerData& data, std::optional<GroupRole> myRole);
  void OpenUserProfile(int64_t userId, std::optional<int32_t> avatarId);

  // The group hub's pushes.
  void GroupEventReceived(const GroupEventModel& model);
  void MessageDeleted(int64_t id);
  void GroupEdited(const EditGroupModel& model);
  void OnlineMemberCountChanged(int32_t count);
  void GroupDeleted(const std::string& message);
  void OnSignalDisconnect();

  State state() const { return state_; }
  const std::shared_ptr<GroupDataResponseModel>& groupData() const { return groupData_; }
  const std::shared_ptr<GroupDetailsResponseModel>& groupDetails() const { return groupDetails_; }
  GroupHubSignalR* groupHub() const { return groupHub_.get(); }
  size_t pendingPushes() const { return pendingPushes_.size(); }

  void Start() override;

 private:
  void SetupPanels(bool hasGroup);
  // Connects the hub (made when there is none) and runs `onConnected` once it is up.
  void HandleSignalR(std::function<void()> onConnected);
  void ConnectStep();
  static eng::Task ConnectAfterDelay(eng::Handle<GroupManager> self, uint64_t hub);
  void HubStarted(uint64_t hub);
  void HubFailed(uint64_t hub);
  // Stops using the hub client: it is disposed and dropped once that ends, then `then` runs.
  void RetireHub(std::function<void()> then);
  void GetGroupData(std::function<void()> onComplete);
  void LoadGroup();
  void LoadGroupThenComplete();
  void GroupLoaded(const GroupDataResponseModel& data);
  void MarkUnavailable();
  // Runs start-up's continuation when one waits.
  void Complete();
  // Back to no group: data, feed, pushes, badges and popups.
  void LeftGroup();
  // Keeps a push that came before the group loaded, to run once it has; false with the group
  // loaded already.
  template <class Arg>
  bool Deferred(void (GroupManager::*push)(Arg), std::decay_t<Arg> value);
  // Hands a search's groups to the search popup.
  GroupRequestHandler::Result<GroupRequestHandler::Groups> ToSearch();
  void JoinRequestSettled(int64_t eventId);

  void SetUnseenMessages();
  void SetMessagesAsSeen();
  void AddUnseenMessage(const GroupEventModel& model);
  bool OnGroupsPage() const;

  brimble::ErrorHandler* Errors() const;
  GroupDetailsView* Details() const;
  void CloseDetails();
  void JoinRequestSent();
  void LeaveAccepted();
  void MemberKicked(int64_t userId);
  GroupEditorView* Editor() const;
  GroupSearchView* Search() const;
  GroupMemberOptionsView* Options() const;

  State state_ = State::NoGroup;
  std::shared_ptr<GroupDataResponseModel> groupData_;
  std::shared_ptr<GroupDetailsResponseModel> groupDetails_;
  std::unique_ptr<GroupHubSignalR> groupHub_;
  uint64_t hubGeneration_ = 0;  // which client a late callback belongs to
  std::vector<std::unique_ptr<GroupHubSignalR>> retiring_;
  std::function<void()> onConnected_;
  std::function<void()> pendingCompletion_;
  bool connecting_ = false;
  int attempts_ = 0;
  std::vector<std::function<void()>> pendingPushes_;
  bool subscribed_ = false;
};

}  // namespace brimble
