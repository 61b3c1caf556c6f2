/*
 * Shows one group and turns taps into callbacks that Setup supplies. Opening hides the old
 * contents, and SetGroupDetails stores the new data, works out the local player's role, fills the
 * widgets and reveals them. Kicks and role changes edit the stored data and go through
 * SetGroupDetails again, so the buttons and rows follow from a single path. The details object is
 * shared, so other holders of the pointer see those edits too.
 */
#include "social/groups/group_details_popup.h"

#include <algorithm>
#include <utility>

#include "engine/core/bind_alive.h"
#include "engine/core/log.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "foundation/ui/names.h"
#include "platform/device/device.h"
#include "social/friends/friend_rows.h"
#include "social/groups/group_text_rules.h"

namespace brimble {
namespace {

void Show(const eng::Handle<CustomButton>& button, bool shown) {
  if (CustomButton* b = button.get()) b->gameObject().SetActive(shown);
}

// Works for a handle to any component type by switching its whole game object; an unset handle is
// skipped.
template <class T>
void ShowObjectOf(const eng::Handle<T>& part, bool shown) {
  if (T* p = part.get()) p->gameObject().SetActive(shown);
}

void SetText(const eng::Handle<eng::ui::Text>& field, std::string text) {
  if (eng::ui::Text* t = field.get()) t->SetText(std::move(text));
}

}  // namespace

void GroupDetailsPopup::Awake() {
  if (CustomButton* copy = copyUniqueIdButton.get())
    UiExtensions::AddListener(copy->onClick(),
                              eng::BindAlive(this, &GroupDetailsPopup::CopyUniqueId), true);
  if (CustomButton* submit = joinRequestSubmit.get()) {
    UiExtensions::AddListener(submit->onClick(),
                              eng::BindAlive(this, &GroupDetailsPopup::SubmitJoinRequest), true);
    // The message starts out empty, so sending is off until the listener below sees some text. A
    // message of spaces alone trims to nothing and keeps it off.
    submit->SetInteractable(false);
  }
  if (eng::ui::InputField* field = joinRequestText.get())
    field->onValueChanged().AddListener(
        eng::BindAlive(this, [](GroupDetailsPopup* self, const std::string& text) {
          if (self->joinRequestSubmit)
            self->joinRequestSubmit->SetInteractable(!TrimmedText(text).empty());
        }));
  if (CustomButton* join = joinButton.get())
    UiExtensions::AddListener(join->onClick(),
                              eng::BindAlive(this, &GroupDetailsPopup::OnJoinClicked), true);
}

void GroupDetailsPopup::Setup(bool hasGroup, std::function<void(int64_t)> joinGroupListener,
                              std::function<void(int64_t, const std::string&)> requestJoinListener,
                              std::function<void()> requestEditGroup,
                              std::function<void()> leaveGroup, GroupUserClicked onUserClicked) {
  // Kept as a member because SetJoiningStatus needs it whenever the join button is reconsidered,
  // not only here.
  hasGroup_ = hasGroup;
  joinGroup_ = std::move(joinGroupListener);
  requestJoinGroup_ = std::move(requestJoinListener);
  onUserClicked_ = std::move(onUserClicked);
  if (CustomButton* edit = editButton.get())
    UiExtensions::AddListener(edit->onClick(), std::move(requestEditGroup), true);
  if (CustomButton* leave = leaveButton.get())
    UiExtensions::AddListener(leave->onClick(),
                              eng::BindAlive(this, &GroupDetailsPopup::ShowLeaveConfirmation, true),
                              true);
  // Confirming first calls the leave callback, if there is one, and then closes the confirmation
  // in either case.
  if (CustomButton* confirm = confirmLeaveButton.get())
    UiExtensions::AddListener(
        confirm->onClick(),
        [leaveGroup = std::move(leaveGroup),
         hide = eng::BindAlive(this, &GroupDetailsPopup::ShowLeaveConfirmation, false)] {
          if (leaveGroup) leaveGroup();
          hide();
        },
        true);
  // A change of membership shows at once on what is open.
  if (groupData_ && IsOpen()) SetGroupDetails(groupData_);
}

// An active popup gets no new OnShown from being activated again, so that case has to hide the
// contents itself; otherwise OnShown does it.
void GroupDetailsPopup::Open() {
  if (gameObject().activeSelf()) {
    // Another group over the one shown: nothing of the last stays until its details come.
    HideContents();
    return;
  }
  gameObject().SetActive(true);
}

bool GroupDetailsPopup::IsOpen() const {
  return isActiveAndEnabled();
}

void GroupDetailsPopup::OnShown() {
  PopupBehaviour::OnShown();
  HideContents();
}

void GroupDetailsPopup::OnHidden() {
  PopupBehaviour::OnHidden();
  if (eng::GameObject* form = joinRequestPopup.get()) form->SetActive(false);
  if (eng::GameObject* confirm = leaveGroupConfirmation.get()) confirm->SetActive(false);
  // A pending restore must not outlive the visit. With the task stopped, the next SetGroupDetails
  // writes the code at once.
  StopTask(copyFeedback_);
}

// Changes visibility only. SetGroupDetails writes new values before it shows the same widgets, so
// old texts do not flash up.
void GroupDetailsPopup::HideContents() {
  for (const auto* button : {&editButton, &joinButton, &leaveButton}) Show(*button, false);
  ShowObjectOf(badge, false);
  for (const auto* text :
       {&title, &description, &membersCapacity, &uniqueId, &requiredScore, &joiningStatus})
    ShowObjectOf(*text, false);
  ShowObjectOf(objectPooler, false);
  if (eng::GameObject* form = joinRequestPopup.get()) form->SetActive(false);
  if (eng::GameObject* confirm = leaveGroupConfirmation.get()) confirm->SetActive(false);
}

void GroupDetailsPopup::SetGroupDetails(std::shared_ptr<GroupDetailsResponseModel> data) {
  // Null data changes nothing, so whatever was showing stays.
  if (!data) return;
  const int64_t me = Prefs().GetPlayerId();
  // Cleared before the search, so that a group without the local player leaves no role behind from
  // the last one.
  userRole_.reset();
  for (const GroupMemberModel& member : data->Members)
    if (member.Id == me) {
      userRole_ = member.Role;
      break;
    }
  // An empty role equals neither value, so outsiders do not get the edit button.
  Show(editButton, userRole_ == GroupRole::Leader || userRole_ == GroupRole::CoLeader);
  Show(leaveButton, userRole_.has_value());

  // Comes after the member search, because the move leaves data null, and before the rows, because
  // AssignMember reads groupData_. Callers may pass groupData_ itself: the parameter is a pointer
  // of its own.
  groupData_ = std::move(data);
  LayOutRows(*this, objectPooler.get(), groupData_->Members.size(),
             &GroupDetailsPopup::AssignMember);
  ShowObjectOf(objectPooler, true);

  if (Badge* b = badge.get()) b->SetBadge(groupData_->Badge);
  // Names and descriptions show as the players wrote them.
  SetText(description, groupData_->Description);
  SetText(title, groupData_->Title);
  // Capacity comes first: 12 members in a group for 30 give "30/12".
  SetText(membersCapacity, std::to_string(groupData_->MemberCapacity) + "/" +
                               std::to_string(groupData_->Members.size()));
  SetJoiningStatus(groupData_->JoiningStatus);
  SetText(requiredScore, std::to_string(groupData_->MinScoreToJoin));
  // While the copied notice is up, the code is left alone; the delayed task writes it when the
  // notice ends.
  if (!copyFeedback_.IsRunning()) ShowCode();

  ShowObjectOf(badge, true);
  for (const auto* text :
       {&title, &description, &membersCapacity, &uniqueId, &requiredScore, &joiningStatus})
    ShowObjectOf(*text, true);
}

void GroupDetailsPopup::ShowCode() {
  // Reads the data when it runs, so a delayed call shows the code of the group that is current by
  // then.
  SetText(uniqueId, groupData_ ? groupData_->UniqueId : std::string());
}

void GroupDetailsPopup::SetJoiningStatus(GroupJoiningStatus status) {
  // Remembered so that a tap on the join button acts on the policy the player was shown.
  shownStatus_ = status;
  SetText(joiningStatus, std::string(Names::GetJoiningStatusString(status)));
  // Joining is offered only to players without a group, and not for a closed one.
  Show(joinButton, status != GroupJoiningStatus::Closed && !hasGroup_);
  SetText(joinButtonText, std::string(Names::GetJoinText(status)));
}

void GroupDetailsPopup::OnJoinClicked() {
  // No policy has been shown yet, so there is nothing to act on.
  if (!shownStatus_) return;
  switch (*shownStatus_) {
    case GroupJoiningStatus::Open:
      if (!groupData_) {
        eng::Log::Info("Missing group data");
        return;
      }
      if (joinGroup_) joinGroup_(groupData_->Id);
      return;
    case GroupJoiningStatus::RequestOnly:
      // Only opens the form; the request goes out from SubmitJoinRequest.
      if (eng::GameObject* form = joinRequestPopup.get()) form->SetActive(true);
      return;
    case GroupJoiningStatus::Closed:
      return;
  }
}

void GroupDetailsPopup::SubmitJoinRequest() {
  if (!groupData_) {
    eng::Log::Info("Missing group data");
    return;
  }
  // Trimmed again, as the button state alone does not supply the text to send. An unset field
  // counts as empty and ends the call.
  const std::string message =
      TrimmedText(joinRequestText ? joinRequestText->text() : std::string());
  if (message.empty()) return;
  if (requestJoinGroup_) requestJoinGroup_(groupData_->Id, message);
}

// Fills one pooled row and returns its height for the layout. Setup must have run first, since
// without a click callback the row is not filled and takes height 0.
float GroupDetailsPopup::AssignMember(int index, GroupMember& row) {
  if (!onUserClicked_) {
    eng::Log::Error("Error in execution order");
    return 0;
  }
  // Row indices start at 1: with 12 members, 1 to 12 are valid and 12 reads Members[11]. Outside
  // that range the row keeps its contents and still reports its height.
  if (!groupData_ || index < 1 || index > static_cast<int>(groupData_->Members.size()))
    return RowHeight(row.gameObject());
  row.Setup(eng::BindAlive(this, [](GroupDetailsPopup* self, const GroupPlayerData& data) {
    // The role is read at the tap, so a role change after the row was filled still counts.
    if (self->onUserClicked_) self->onUserClicked_(data, self->userRole_);
  }));
  row.GetData(groupData_->Members[static_cast<size_t>(index - 1)]);
  return RowHeight(row.gameObject());
}

void GroupDetailsPopup::ShowLeaveConfirmation(bool shown) {
  if (eng::GameObject* confirmation = leaveGroupConfirmation.get()) confirmation->SetActive(shown);
}

void GroupDetailsPopup::EditGroupDetails(const EditGroupRequestModel& model) {
  if (Badge* b = badge.get()) b->SetBadge(model.Badge);
  SetText(description, model.Description);
  SetText(title, model.Title);
  // Goes through the shared method so that the join button and its caption change along with the
  // policy text.
  SetJoiningStatus(model.JoiningStatus);
  SetText(requiredScore, std::to_string(model.MinScoreToJoin));
}

void GroupDetailsPopup::PlayerGotKicked(int64_t playerId) {
  if (!groupData_) {
    eng::Log::Info("Group data is null");
    return;
  }
  auto& members = groupData_->Members;
  auto it = std::find_if(members.begin(), members.end(),
                         [playerId](const GroupMemberModel& m) { return m.Id == playerId; });
  // An unknown id removes nothing. If the local player was the one removed, the refresh finds no
  // role and hides the edit and leave buttons.
  if (it != members.end()) members.erase(it);
  SetGroupDetails(groupData_);
}

void GroupDetailsPopup::PlayerRoleChanged(GroupRole role, int64_t playerId) {
  if (!groupData_) {
    eng::Log::Info("Group data is null");
    return;
  }
  const int64_t me = Prefs().GetPlayerId();
  for (GroupMemberModel& member : groupData_->Members)
    if (member.Id == playerId) {
      member.Role = role;
      break;
    }
  // Leadership passes on rather than being doubled: if player 7 is local and player 9 becomes
  // leader, 7 is set to co-leader. Only the local player's entry is adjusted this way.
  if (role == GroupRole::Leader && playerId != me)
    for (GroupMemberModel& member : groupData_->Members)
      if (member.Id == me) {
        member.Role = GroupRole::CoLeader;
        break;
      }
  // Derives userRole_ and the buttons anew from the edited list.
  SetGroupDetails(groupData_);
}

void GroupDetailsPopup::CopyUniqueId() {
  // Cancels the restore of an earlier tap, which would otherwise cut the new notice short.
  StopTask(copyFeedback_);
  if (!groupData_) return;
  if (!device || !device->SetClipboardText(groupData_->UniqueId))
    eng::Log::Info("no clipboard to copy to");
  SetText(uniqueId, std::string(Names::CopiedSuccessfully()));
  // The handle is kept so that SetGroupDetails can tell the notice is up and OnHidden can cancel
  // it.
  copyFeedback_ = UiExtensions::DelayTask(*this, eng::BindAlive(this, &GroupDetailsPopup::ShowCode),
                                          kCopyFeedbackSeconds);
}

}  // namespace brimble
