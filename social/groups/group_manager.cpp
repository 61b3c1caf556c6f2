/*
 * Keeps the local player's place in a group. Start-up, joining and retrying bring the hub up first
 * and load the group after it; the loaded groupData_ is one object shared with the page, so a
 * change made by either is seen by both. Pushes that arrive before the data wait in pendingPushes_
 * and are replayed in order. state_ decides whether a late load still counts: in NoGroup it is
 * dropped. Being kicked, deletion and leaving each run RetireHub and then LeftGroup. Answers to
 * the player's own requests update the popups and the held models.
 */
#include "social/groups/group_manager.h"

#include <algorithm>
#include <utility>

#include "account/profile/profile.h"
#include "engine/core/bind_alive.h"
#include "engine/core/log.h"
#include "foundation/net/api_data.h"
#include "foundation/player/game_data_manager.h"
#include "foundation/startup/app_services.h"
#include "foundation/startup/singleton.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/ui/buttons/bottom_bar_behaviour.h"
#include "foundation/ui/errors/notice.h"
#include "foundation/ui/errors/notification.h"
#include "foundation/ui/names.h"
#include "platform/json/json.h"
#include "social/groups/group_errors.h"
#include "social/groups/group_event_payloads.h"

namespace brimble {
namespace {

// Looks the id up in the held list. It serves to drop a push that is already in the history and to
// refuse an answer to a join request that is no longer there.
bool HasEvent(const GroupDataResponseModel& data, int64_t id) {
  return std::any_of(data.Events.begin(), data.Events.end(),
                     [id](const GroupEventModel& e) { return e.Id == id; });
}

// The new role of a role change about the local player, if `model` is one.
std::optional<GroupRole> MyNewRole(const GroupEventModel& model) {
  // The type is tested first, so only role changes have their payload parsed. A payload that does
  // not parse, or one about another member, gives nullopt.
  if (model.EventType != GroupEventType::ChangedRole || !model.Event) return std::nullopt;
  auto change = platform::json::FromJson<GroupChangeRoleEventData>(*model.Event);
  if (!change || change->User.Id != Prefs().GetPlayerId()) return std::nullopt;
  return change->NewGroupRole;
}

// A message whose payload is absent or does not parse counts as someone else's, so
// AddUnseenMessage treats it as unread.
bool IsMyMessage(const GroupEventModel& model) {
  if (model.EventType != GroupEventType::Message || !model.Event) return false;
  auto message = platform::json::FromJson<GroupMessageEventData>(*model.Event);
  return message && message->User.Id == Prefs().GetPlayerId();
}

// The scene handles hold plain components, and the cast finds the view behind them. It gives null
// both for an empty handle and for a component that is not a View, so callers test one pointer for
// both.
template <class View>
View* ViewOf(const eng::Handle<eng::Component>& component) {
  return dynamic_cast<View*>(component.get());
}

}  // namespace

// ---- references ------------------------------------------------------------------------------

ErrorHandler* GroupManager::Errors() const {
  return GroupErrors(errorHandler);
}

GroupDetailsView* GroupManager::Details() const {
  return ViewOf<GroupDetailsView>(groupDetailsPopup);
}
GroupEditorView* GroupManager::Editor() const {
  return ViewOf<GroupEditorView>(editGroupDetailsPopup);
}
GroupSearchView* GroupManager::Search() const {
  return ViewOf<GroupSearchView>(groupSearchPopup);
}
GroupMemberOptionsView* GroupManager::Options() const {
  return ViewOf<GroupMemberOptionsView>(playerOptionsController);
}

// ---- set-up ----------------------------------------------------------------------------------

void GroupManager::Start() {
  if (eng::GameObject* badge = unseenMessagesObject.get()) badge->SetActive(false);
  // subscribed_ keeps a second Start from adding the listener twice, which would report each page
  // change twice.
  if (BottomBarBehaviour* bar = bottomBarBehaviour.get(); bar && !subscribed_) {
    bar->OnPageChanged.AddListener(eng::BindAlive(this, &GroupManager::OnPageChanged));
    subscribed_ = true;
  }
}

// Without a group the completion runs at once. With one it is stored and run by Complete, after
// the load, after MarkUnavailable or after LeftGroup.
void GroupManager::Initialize(bool hasGroup, std::function<void()> onComplete) {
  SetupPanels(hasGroup);
  if (!hasGroup) {
    if (onComplete) onComplete();
    return;
  }
  if (onComplete) {
    // Start-up's continuation waits for the group, or for the group being given up on.
    std::function<void()> earlier = std::move(pendingCompletion_);
    // A second call does not replace the waiting completion but wraps it: with A stored and B
    // passed in, Complete runs A and then B.
    pendingCompletion_ = [earlier = std::move(earlier), onComplete = std::move(onComplete)] {
      if (earlier) earlier();
      onComplete();
    };
  }
  // Set before HandleSignalR, which can start the load at once when the hub is already up.
  // GroupLoaded and MarkUnavailable both do nothing in NoGroup.
  state_ = State::Connecting;
  HandleSignalR(eng::BindAlive(this, &GroupManager::LoadGroupThenComplete));
}

void GroupManager::LoadGroupThenComplete() {
  // Complete is passed as the success path only; a failed load reaches it through MarkUnavailable.
  GetGroupData(eng::BindAlive(this, &GroupManager::Complete));
}

void GroupManager::LoadGroup() {
  GetGroupData({});
}

// Hands the views their callbacks and tells them whether there is a group. It runs again at each
// change of membership; views that are not set are skipped.
void GroupManager::SetupPanels(bool hasGroup) {
  auto call = [this](auto member) { return eng::BindAlive(this, member); };
  if (GroupMainPage* page = groupMainPage.get()) {
    page->Setup(hasGroup, call(&GroupManager::RequestGroupDetails),
                call(&GroupManager::OpenGroupSearchPanel),
                call(&GroupManager::OpenCreateGroupPopup), call(&GroupManager::SendGroupMessage),
                call(&GroupManager::RejectJoinRequest), call(&GroupManager::AccpetJoinRequest),
                call(&GroupManager::OpenPlayerOptions));
    if (GroupEventManager* feed = page->messageHistoryManager.get()) {
      feed->onMyRoleChanged = call(&GroupManager::MyRoleChanged);
      if (Profile* p = profile.get()) feed->profile = p->OpenAction();
    }
  }
  if (GroupDetailsView* details = Details())
    details->Setup(hasGroup, call(&GroupManager::JoinGroup), call(&GroupManager::RequestJoinGroup),
                   call(&GroupManager::OpenEditGroupPopup), call(&GroupManager::LeaveGroup),
                   call(&GroupManager::OpenPlayerOptions));
  if (GroupEditorView* editor = Editor())
    editor->Setup(hasGroup, call(&GroupManager::EditGroupDetails),
                  call(&GroupManager::CreateGroup));
  if (GroupSearchView* search = Search())
    search->Setup(call(&GroupManager::SearchForGroups), call(&GroupManager::RequestGroupDetails));
  if (GroupMemberOptionsView* options = Options())
    options->Setup(call(&GroupManager::RequestUserRoleChange), call(&GroupManager::RequestKickUser),
                   call(&GroupManager::OpenUserProfile), call(&GroupManager::DeleteMessage),
                   call(&GroupManager::ReportMessage));
}

// ---- the group hub ---------------------------------------------------------------------------

void GroupManager::HandleSignalR(std::function<void()> onConnected) {
  // The newest callback replaces one still waiting, so a single continuation runs when the hub
  // comes up.
  onConnected_ = std::move(onConnected);
  if (!groupHub_) {
    if (!apiData) {
      eng::Log::Error("GroupManager: no server addresses");
      return;
    }
    auto call = [this](auto member) { return eng::BindAlive(this, member); };
    groupHub_ = std::make_unique<GroupHubSignalR>(
        apiData->SignalRGroupHubUrl(), Prefs().GetAccessToken(),
        call(&GroupManager::OnSignalDisconnect), call(&GroupManager::MessageDeleted),
        call(&GroupManager::GroupEventReceived), call(&GroupManager::OnlineMemberCountChanged),
        call(&GroupManager::GroupEdited), call(&GroupManager::GroupDeleted));
    // Gives this client its own number. Connection steps and results carry the number they were
    // started with, and one that no longer matches is ignored. If a client started as 1, retiring
    // it moves the number to 2, and a late failure carrying 1 does nothing.
    ++hubGeneration_;
    attempts_ = 0;
    ConnectStep();
    return;
  }
  if (groupHub_->IsConnected()) {
    // Already up: nothing would report a start again.
    if (auto connected = std::move(onConnected_)) connected();
    return;
  }
  // With an attempt already running only the callback above was swapped; a second chain of steps
  // would count failures twice.
  if (!connecting_) {
    attempts_ = 0;
    ConnectStep();
  }
}

// Starts one delayed attempt. It is used for the first try, after a failure and when the client
// was busy, so each of them waits kConnectStepSeconds.
void GroupManager::ConnectStep() {
  ExternalCoroutineStarter* starter = ExternalCoroutineStarter::Instance();
  if (!starter) {
    eng::Log::Error("GroupManager: no task starter");
    return;
  }
  connecting_ = true;
  starter->StartTask(ConnectAfterDelay(this, hubGeneration_));
}

// Takes a handle instead of relying on `this`, because the manager can be destroyed during the
// wait.
eng::Task GroupManager::ConnectAfterDelay(eng::Handle<GroupManager> self, uint64_t hub) {
  co_await eng::Seconds{kConnectStepSeconds};
  GroupManager* m = self.get();
  // After the wait the manager, the client and the number are checked again: the hub may have been
  // retired, or replaced by a new one with a chain of its own.
  if (!m || !m->groupHub_ || m->hubGeneration_ != hub) co_return;
  GroupHubSignalR& client = *m->groupHub_;
  // Both results are bound before the start below, with this client's number, so neither can be
  // missed or taken for another client's.
  client.OnConnectionStarted = eng::BindAlive(m, &GroupManager::HubStarted, hub);
  client.ConnectionFailed = eng::BindAlive(m, &GroupManager::HubFailed, hub);
  // A start of this client under way: the step comes round again a second later.
  std::function<void()> busy = eng::BindAlive(m, [hub](GroupManager* self) {
    // Being busy is not a failure: attempts_ stays as it is, and the steps go on until the client
    // is free or its number is out of date.
    if (self->hubGeneration_ == hub) self->ConnectStep();
  });
  if (ExternalCoroutineStarter* starter = ExternalCoroutineStarter::Instance())
    starter->StartTask(client.StartConnectionAsync(std::move(busy)));
}

void GroupManager::HubStarted(uint64_t hub) {
  if (hub != hubGeneration_) return;
  connecting_ = false;
  attempts_ = 0;
  // Moved to a local before the call, because the callback may lead to a new HandleSignalR that
  // stores another one while this is still running.
  if (auto connected = std::move(onConnected_)) connected();
}

// Counts the failure first and then compares: with a limit of 3, failures one and two each start
// another step and the third gives up. The client stays in groupHub_, so a later HandleSignalR
// tries it again with the count back at 0.
void GroupManager::HubFailed(uint64_t hub) {
  if (hub != hubGeneration_) return;
  if (++attempts_ < kConnectAttempts) {
    ConnectStep();
    return;
  }
  connecting_ = false;
  // Dropped before MarkUnavailable, so the load that waited for this connection does not run on a
  // later one by itself.
  onConnected_ = nullptr;
  MarkUnavailable();
}

// Takes the current client out of use at once, though its disposal may finish later. groupHub_ is
// empty on return, so a new client can be made while the old one closes. Without a client `then`
// runs directly.
void GroupManager::RetireHub(std::function<void()> then) {
  connecting_ = false;
  onConnected_ = nullptr;
  if (!groupHub_) {
    if (then) then();
    return;
  }
  // From here on, steps and results of the old client no longer match and are ignored.
  ++hubGeneration_;
  // The plain pointer is taken before ownership moves; it is needed to call Dispose and to find
  // the entry again in the list.
  GroupHubSignalR* client = groupHub_.get();
  // The list owns the client until its disposal reports back. The entry is in place before Dispose
  // is called, so the callback finds it even if it runs at once.
  retiring_.push_back(std::move(groupHub_));
  eng::Handle<GroupManager> self(this);
  client->Dispose([self, client, then = std::move(then)] {
    if (GroupManager* m = self.get()) {
      // Holds the client past the erase and through `then`. The entry leaves the list first
      // because `then` may retire another client and change the list.
      std::unique_ptr<GroupHubSignalR> done;
      auto& list = m->retiring_;
      auto it = std::find_if(list.begin(), list.end(),
                             [client](const auto& c) { return c.get() == client; });
      if (it != list.end()) {
        done = std::move(*it);
        list.erase(it);
      }
      if (then) then();
      // `done` goes here: the client touches nothing of itself after this callback.
    } else if (then) {
      // The manager is gone and its list with it, but whoever waits for the disposal is still
      // told.
      then();
    }
  });
}

void GroupManager::DisposeSignalR(std::function<void()> onComplete) {
  RetireHub(std::move(onComplete));
}

// ---- loading the group -----------------------------------------------------------------------

void GroupManager::GetGroupData(std::function<void()> onComplete) {
  GroupRequestHandler* requests = groupRequestHandler.get();
  // Without a request handler this ends like a failed load, so whoever waits for the group is
  // released by MarkUnavailable instead of onComplete.
  if (!requests) {
    MarkUnavailable();
    return;
  }
  requests->RequestUserGroup(
      eng::BindAlive(this,
                     [onComplete](GroupManager* self, const GroupDataResponseModel& data) {
                       // The data is in place before the continuation runs, so what follows can
                       // read groupData_.
                       self->GroupLoaded(data);
                       if (onComplete) onComplete();
                     }),
      {},
      [unavailable =
           eng::BindAlive(this, &GroupManager::MarkUnavailable)](const std::string& text) {
        // The reason goes to the log only; the player sees the page's try-again view.
        eng::Log::Info("Group data did not load: " + text);
        unavailable();
      });
}

void GroupManager::GroupLoaded(const GroupDataResponseModel& data) {
  if (state_ == State::NoGroup) return;  // left or kicked while it loaded
  Prefs().SaveGroupBadge(data.Badge);
  // One copy, shared with the page. From here on Deferred lets pushes through, since it tests this
  // pointer.
  groupData_ = std::make_shared<GroupDataResponseModel>(data);
  state_ = State::Member;
  // Comes before the replay below, because the page ignores pushes while it holds no data.
  if (GroupMainPage* page = groupMainPage.get()) page->SetGroupData(groupData_);
  SetUnseenMessages();
  // What the hub sent while the group loaded, in the order it came.
  std::vector<std::function<void()>> pushes = std::move(pendingPushes_);
  pendingPushes_.clear();
  // Each entry calls its handler again, which now finds groupData_ set and applies the push
  // instead of queueing it. An event that the loaded history already has is dropped there by its
  // id.
  for (auto& push : pushes) push();
}

// The common end of a failed connection and a failed load. A player who has left meanwhile stays
// in NoGroup and gets no try-again view.
void GroupManager::MarkUnavailable() {
  if (state_ == State::NoGroup) return;
  state_ = State::Unavailable;
  if (GroupMainPage* page = groupMainPage.get())
    page->ShowUnavailable(eng::BindAlive(this, &GroupManager::TryAgain));
  // Start-up goes on without the group; the player can try again from the page later.
  Complete();
}

void GroupManager::TryAgain() {
  // A second tap finds state_ at Connecting and does nothing, so one retry runs at a time.
  if (state_ != State::Unavailable) return;
  state_ = State::Connecting;
  // Setting the panels up again clears the page's unavailable flag, so the try-again view goes
  // while the hub connects.
  SetupPanels(true);
  HandleSignalR(eng::BindAlive(this, &GroupManager::LoadGroupThenComplete));
}

void GroupManager::Complete() {
  // The completion is moved to a local first, so it stays alive if it calls Initialize and a new
  // one is stored while it runs.
  if (auto completion = std::move(pendingCompletion_)) completion();
}

void GroupManager::LeftGroup() {
  // Set first, so that a load still on its way is dropped by GroupLoaded when it answers.
  state_ = State::NoGroup;
  groupData_.reset();
  // Otherwise pushes of the old group would be replayed into the next one joined.
  pendingPushes_.clear();
  if (GroupMainPage* page = groupMainPage.get()) page->ClearGroupEvents();
  Prefs().ClearGroupBadge();
  // With groupData_ gone this shows a count of 0 and hides the badge.
  SetUnseenMessages();
  if (GroupDetailsView* details = Details()) details->Close();
  // Start-up never waits on a group that is gone.
  Complete();
}

// Returns true when the push was queued, and the handler must then return without touching
// groupData_. The value is taken as a copy because the reference the hub passes does not outlive
// the call.
template <class Arg>
bool GroupManager::Deferred(void (GroupManager::*push)(Arg), std::decay_t<Arg> value) {
  if (groupData_) return false;
  // A full queue gives up its oldest push for the new one, so it never grows past the limit
  // however long the load takes.
  if (pendingPushes_.size() >= kPendingPushLimit) pendingPushes_.erase(pendingPushes_.begin());
  pendingPushes_.push_back(eng::BindAlive(this, push, value));
  return true;
}

// ---- membership from outside -----------------------------------------------------------------

void GroupManager::KickedFromGroup() {
  // The order matters: the connection is retired, then the group's data is dropped, and then the
  // views are set up for a player without a group. LeftGroup has already run any waiting
  // completion, so Initialize gets none.
  RetireHub({});
  LeftGroup();
  Initialize(false, {});
  if (GroupMemberOptionsView* options = Options()) options->HidePlayerOptions();
  if (Notification* toast = notification.get())
    toast->ShowNotification(Names::YouWereKicked(), NotificationType::Negative);
}

void GroupManager::JoinRequestAccepted() {
  // Moves state_ from NoGroup to Connecting and starts the hub, which loads the group once it is
  // up. The toast does not wait for that, and a tap on it opens the groups page.
  Initialize(true, {});
  if (Notification* toast = notification.get())
    toast->ShowNotification(Names::GroupRequestAccepted(), NotificationType::Positive,
                            eng::BindAlive(this, &GroupManager::ShowGroup));
}

void GroupManager::GroupDeleted(const std::string& message) {
  // Ends the membership in the same order as KickedFromGroup, but shows the server's own text as
  // an error instead of a toast.
  RetireHub({});
  LeftGroup();
  Initialize(false, {});
  if (GroupMemberOptionsView* options = Options()) options->HidePlayerOptions();
  if (ErrorHandler* errors = Errors()) errors->ShowErrorMessage(message, ErrorType::Close);
}

// Informs the player and nothing more: state_, groupData_ and the client stay as they are.
void GroupManager::OnSignalDisconnect() {
  if (ErrorHandler* errors = Errors())
    errors->ShowErrorMessageWithPriority(Names::SignalDisconnectedError());
}

void GroupManager::ShowGroup() {
  if (BottomBarBehaviour* bar = bottomBarBehaviour.get()) bar->ChangePage(MenuPageId);
}

// ---- the hub's pushes ------------------------------------------------------------------------

void GroupManager::GroupEventReceived(const GroupEventModel& model) {
  if (Deferred(&GroupManager::GroupEventReceived, model)) return;
  // An event the loaded history already holds came while it loaded.
  if (HasEvent(*groupData_, model.Id)) return;
  GroupMainPage* page = groupMainPage.get();
  // The page puts the event into the shared list, so the same id arriving again is caught by
  // HasEvent above.
  if (page) page->GroupEventReceived(model);
  if (std::optional<GroupRole> role = MyNewRole(model)) {
    // Written before SetGroupData, which reads the role from this object and passes it to the
    // feed.
    groupData_->UserRole = *role;
    if (page) page->SetGroupData(groupData_);
  }
  AddUnseenMessage(model);
}

void GroupManager::MessageDeleted(int64_t id) {
  if (Deferred(&GroupManager::MessageDeleted, id)) return;
  // The page removes the event from the shared list, so the manager's data follows without a step
  // of its own.
  if (GroupMainPage* page = groupMainPage.get()) page->MessageDeleted(id);
}

void GroupManager::GroupEdited(const EditGroupModel& model) {
  if (Deferred(&GroupManager::GroupEdited, model)) return;
  // The server has taken this edit: the stored badge follows it.
  Prefs().SaveGroupBadge(model.Badge);
  // The page writes the new title and badge into the shared data and refreshes its header from it.
  if (GroupMainPage* page = groupMainPage.get()) page->GroupEdited(model);
}

void GroupManager::OnlineMemberCountChanged(int32_t count) {
  if (Deferred(&GroupManager::OnlineMemberCountChanged, count)) return;
  if (GroupMainPage* page = groupMainPage.get()) page->OnlineMemberCountChanged(count);
}

// ---- unseen messages -------------------------------------------------------------------------

bool GroupManager::OnGroupsPage() const {
  // Without a bottom bar the player counts as being elsewhere, so new events are added to the
  // unread number.
  BottomBarBehaviour* bar = bottomBarBehaviour.get();
  return bar && bar->CurrentPage() == MenuPageId;
}

void GroupManager::SetUnseenMessages() {
  // Limits what is shown, not what is stored: with a cap of 9, 12 unread events show as 9 while
  // groupData_ keeps 12. A negative count from the server shows as 0.
  int count = groupData_ ? std::clamp(groupData_->UnseenMessageCount, 0, kUnseenCap) : 0;
  if (OnGroupsPage()) count = 0;
  if (eng::GameObject* badge = unseenMessagesObject.get()) badge->SetActive(count != 0);
  if (eng::ui::Text* number = unseenMessagesCountHolder.get())
    number->SetText(std::to_string(count));
}

void GroupManager::SetMessagesAsSeen() {
  if (!groupData_) return;
  // The stored count goes to 0 as well, or the old number would come back when the player leaves
  // the page and the next event arrives.
  groupData_->UnseenMessageCount = 0;
  SetUnseenMessages();
  if (groupHub_) groupHub_->MarkMessagesAsSeen();
}

void GroupManager::AddUnseenMessage(const GroupEventModel& model) {
  // An event that arrives while the player is on the page is read at once, so the server is told
  // each time and nothing is counted.
  if (OnGroupsPage()) {
    SetMessagesAsSeen();
    return;
  }
  // The player's own messages are never unread.
  if (!groupData_ || IsMyMessage(model)) return;
  // Join requests, role changes and other events count too; only the player's own chat messages
  // are left out.
  ++groupData_->UnseenMessageCount;
  SetUnseenMessages();
}

void GroupManager::OnPageChanged(int page) {
  if (page == MenuPageId) SetMessagesAsSeen();
}

// ---- flows from the page and the popups ------------------------------------------------------

bool GroupManager::PopupIsOpen() const {
  GroupDetailsView* details = Details();
  return details && details->IsOpen();
}

void GroupManager::RequestGroupDetails(int64_t groupId) {
  GroupRequestHandler* requests = groupRequestHandler.get();
  if (!requests) return;
  // Sends the request and opens the popup below without waiting for the answer. The answer is kept
  // in groupDetails_, which is shared with the popup and later used by the editor.
  requests->RequestGroupDetails(
      groupId,
      eng::BindAlive(this,
                     [](GroupManager* self, const GroupDetailsResponseModel& data) {
                       self->groupDetails_ = std::make_shared<GroupDetailsResponseModel>(data);
                       if (GroupDetailsView* details = self->Details())
                         details->SetGroupDetails(self->groupDetails_);
                     }),
      eng::BindAlive(this, &GroupManager::CloseDetails));
  if (GroupDetailsView* details = Details()) details->Open();
}

void GroupManager::MyRoleChanged(GroupRole newRole) {
  GroupDetailsView* details = Details();
  // The feed reports the player's own new role here; the member list is changed only if the popup
  // is open, under the local player's id.
  if (details && details->IsOpen()) details->PlayerRoleChanged(newRole, Prefs().GetPlayerId());
}

void GroupManager::CloseDetails() {
  if (GroupDetailsView* details = Details()) details->Close();
}

GroupRequestHandler::Result<GroupRequestHandler::Groups> GroupManager::ToSearch() {
  // The search view is looked up when the answer comes, not when the request is sent, so a view
  // that has gone by then is skipped.
  return eng::BindAlive(this, [](GroupManager* self, const GroupRequestHandler::Groups& groups) {
    if (GroupSearchView* search = self->Search()) search->GetSearchResult(groups);
  });
}

void GroupManager::OpenGroupSearchPanel() {
  if (GroupRequestHandler* requests = groupRequestHandler.get())
    requests->SearchForGroups(ToSearch(), {});
  if (GroupSearchView* search = Search()) search->Open();
}

void GroupManager::SearchForGroups(const SearchGroupRequestModel& model) {
  GroupRequestHandler* requests = groupRequestHandler.get();
  if (!requests) return;
  requests->SearchForGroups(model, ToSearch(), {});
}

void GroupManager::OpenCreateGroupPopup() {
  if (GroupEditorView* editor = Editor()) {
    editor->Open();
    editor->StartCreating();
  }
}

void GroupManager::OpenEditGroupPopup() {
  if (GroupEditorView* editor = Editor()) {
    editor->Open();
    // Lends the editor the details received last; the pointer is null while none have come.
    editor->StartEditting(groupDetails_.get());
  }
}

void GroupManager::CreateGroup(const CreateGroupRequestModel& model) {
  GroupRequestHandler* requests = groupRequestHandler.get();
  if (!requests) return;
  requests->RequestCreateGroup(
      model,
      eng::BindAlive(this,
                     [](GroupManager* m) {
                       // Set before anything is loaded: a player without a group is in NoGroup,
                       // where GroupLoaded would drop the new group's data.
                       m->state_ = State::Connecting;
                       m->HandleSignalR(eng::BindAlive(m, &GroupManager::LoadGroup));
                       // The gems are taken off locally once the server has created the group, so
                       // a refused request leaves the balance alone.
                       if (GameDataManager* data = m->gameDataManager.get())
                         data->RemoveAssets(AssetType::Gem,
                                            data->GameData.Settings.CreatingGroupGemCost);
                       m->GetGroupData({});
                       m->SetupPanels(true);
                       if (GroupEditorView* editor = m->Editor()) editor->Close();
                     }),
      {});
}

void GroupManager::EditGroupDetails(const EditGroupRequestModel& model) {
  GroupRequestHandler* requests = groupRequestHandler.get();
  if (!requests) return;
  requests->RequestEditGroup(
      model,
      eng::BindAlive(this,
                     [](GroupManager* m, const EditGroupRequestModel& accepted) {
                       // Uses the values the server accepted, not the ones typed into the form.
                       Prefs().SaveGroupBadge(accepted.Badge);
                       if (GroupDetailsView* details = m->Details())
                         details->EditGroupDetails(accepted);
                       // The held details follow the edit, so reopening the editor starts from the
                       // new values. groupData_ is not touched here; it changes when the hub sends
                       // GroupEdited.
                       if (GroupDetailsResponseModel* shown = m->groupDetails_.get()) {
                         shown->Badge = accepted.Badge;
                         shown->Description = accepted.Description;
                         shown->JoiningStatus = accepted.JoiningStatus;
                         shown->MinScoreToJoin = accepted.MinScoreToJoin;
                         shown->Title = accepted.Title;
                       }
                       if (GroupEditorView* editor = m->Editor()) editor->Close();
                     }),
      {});
}

void GroupManager::JoinGroup(int64_t groupId) {
  GroupRequestHandler* requests = groupRequestHandler.get();
  if (!requests) return;
  requests->RequestJoinGroup(
      groupId,
      eng::BindAlive(this,
                     [](GroupManager* m) {
                       m->SetupPanels(true);
                       if (GroupDetailsView* details = m->Details()) details->Close();
                       if (GroupSearchView* search = m->Search()) search->Close();
                       // Must come before HandleSignalR, which loads the group at once if the hub
                       // is already connected.
                       m->state_ = State::Connecting;
                       m->HandleSignalR(eng::BindAlive(m, &GroupManager::LoadGroup));
                     }),
      {});
}

void GroupManager::RequestJoinGroup(int64_t groupId, const std::string& message) {
  GroupRequestHandler* requests = groupRequestHandler.get();
  if (!requests) return;
  // Applying does not change state_ or start the hub; membership begins with JoinRequestAccepted.
  requests->RequestApplyForGroup(groupId, message,
                                 eng::BindAlive(this, &GroupManager::JoinRequestSent), {});
}

void GroupManager::JoinRequestSent() {
  Notice* shown = notice.get();
  // The notice set in the scene comes first, then the one of the shared error displayer. With
  // neither, the announcement is skipped and the popup still closes.
  if (!shown && ErrorDisplayer::Instance()) shown = ErrorDisplayer::Instance()->Notice();
  if (shown) shown->Announcement(Names::RequestSent(), {});
  if (GroupDetailsView* details = Details()) details->Close();
}

void GroupManager::LeaveGroup() {
  GroupRequestHandler* requests = groupRequestHandler.get();
  if (!requests) return;
  // The hub goes only once the server has let the player go: a refused leave keeps it all.
  requests->RequestLeaveGroup(eng::BindAlive(this, &GroupManager::LeaveAccepted), {});
}

void GroupManager::LeaveAccepted() {
  // Like KickedFromGroup without the toast, as the player asked for this. LeftGroup has put state_
  // at NoGroup by the time the views are set up again.
  RetireHub({});
  LeftGroup();
  SetupPanels(false);
}

void GroupManager::RequestKickUser(int64_t userId) {
  GroupRequestHandler* requests = groupRequestHandler.get();
  if (!requests) return;
  requests->RequestKickUser(userId, eng::BindAlive(this, &GroupManager::MemberKicked), {});
}

void GroupManager::MemberKicked(int64_t userId) {
  if (GroupDetailsView* details = Details()) details->PlayerGotKicked(userId);
}

void GroupManager::RequestUserRoleChange(GroupRole role, int64_t userId) {
  GroupRequestHandler* requests = groupRequestHandler.get();
  if (!requests) return;
  requests->RequestRoleChange(
      role, userId,
      eng::BindAlive(this,
                     [](GroupManager* m, int64_t changed, GroupRole newRole) {
                       if (GroupDetailsView* details = m->Details())
                         details->PlayerRoleChanged(newRole, changed);
                       // Handing the group over leaves its leader a co-leader.
                       if (newRole == GroupRole::Leader && changed != Prefs().GetPlayerId() &&
                           m->groupData_ && m->groupData_->UserRole == GroupRole::Leader) {
                         // Example: the local leader makes member 7 the leader. 7 is not the
                         // player's own id and the held role is Leader, so it becomes CoLeader and
                         // the page passes that to the feed. Making 7 a co-leader changes the
                         // popup only.
                         m->groupData_->UserRole = GroupRole::CoLeader;
                         if (GroupMainPage* page = m->groupMainPage.get())
                           page->SetGroupData(m->groupData_);
                       }
                     }),
      {});
}

void GroupManager::AccpetJoinRequest(int64_t eventId) {
  GroupRequestHandler* requests = groupRequestHandler.get();
  // Sends nothing unless the request is still in the held list; one that was settled or deleted
  // has been erased from it.
  if (!requests || !groupData_ || !HasEvent(*groupData_, eventId)) return;
  requests->SetJoinResult(eventId, true, eng::BindAlive(this, &GroupManager::JoinRequestSettled));
}

void GroupManager::RejectJoinRequest(int64_t eventId) {
  GroupRequestHandler* requests = groupRequestHandler.get();
  if (!requests || !groupData_ || !HasEvent(*groupData_, eventId)) return;
  requests->SetJoinResult(eventId, false, eng::BindAlive(this, &GroupManager::JoinRequestSettled));
}

void GroupManager::JoinRequestSettled(int64_t eventId) {
  // The player may have left the group before the answer came.
  if (!groupData_) return;
  auto& events = groupData_->Events;
  auto it = std::find_if(events.begin(), events.end(),
                         [eventId](const GroupEventModel& e) { return e.Id == eventId; });
  // With the event gone from the list, HasEvent refuses a further accept or reject of the same
  // request.
  if (it != events.end()) events.erase(it);
}

void GroupManager::SendGroupMessage(const std::string& text) {
  // Adds nothing to the held events here. The player's own messages come in through
  // GroupEventReceived like all others, and IsMyMessage keeps them out of the unread count.
  if (GroupRequestHandler* requests = groupRequestHandler.get())
    requests->SendGroupMessage(text, {});
}

void GroupManager::DeleteMessage(int64_t eventId) {
  // The held list stays as it is until the hub reports the removal through MessageDeleted.
  if (GroupRequestHandler* requests = groupRequestHandler.get()) requests->DeleteMessage(eventId);
}

void GroupManager::ReportMessage(int64_t eventId) {
  if (GroupRequestHandler* requests = groupRequestHandler.get()) requests->ReportMessage(eventId);
}

void GroupManager::OpenPlayerOptions(const GroupPlayerData& data, std::optional<GroupRole> myRole) {
  // myRole is empty when the page held no group data at the tap; it is passed on as it is.
  if (GroupMemberOptionsView* options = Options()) options->ShowPlayerOptions(data, myRole);
}

void GroupManager::OpenUserProfile(int64_t userId, std::optional<int32_t> avatarId) {
  if (Profile* p = profile.get()) p->OpenProfile(userId, avatarId);
}

}  // namespace brimble
