/*
 * Turns a tap on a group member or message into popup buttons, and their presses into calls of the
 * callbacks stored by Setup. ShowPlayerOptions keeps the tapped data and the player's role, and a
 * later opening replaces both, even while an earlier confirmation is waiting. Kick, Promote and
 * Demote therefore carry the user id they were pressed for and check it again on confirmation,
 * before anything is sent. Start has to wire the popup before its buttons reach these methods.
 */
#include "social/groups/player_options_controller.h"

#include <string>
#include <utility>

#include "engine/core/bind_alive.h"
#include "engine/core/log.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "foundation/ui/names.h"
#include "social/groups/group_errors.h"

namespace brimble {
namespace {

std::string RoleText(const std::optional<GroupRole>& role) {
  return role ? std::to_string(static_cast<int32_t>(*role)) : std::string("none");
}

}  // namespace

void PlayerOptionsController::Start() {
  GroupPlayerOptions* popup = playerOptionsPopup.get();
  if (!popup) return;
  popup->Setup(eng::BindAlive(this, &PlayerOptionsController::Kick),
               eng::BindAlive(this, &PlayerOptionsController::Promote),
               eng::BindAlive(this, &PlayerOptionsController::Demote),
               eng::BindAlive(this, &PlayerOptionsController::OpenProfile));
}

// Any of these may be left empty: each is tested before it is called, and an empty one makes its
// action do nothing.
void PlayerOptionsController::Setup(
    std::function<void(GroupRole, int64_t)> changeUserRole, std::function<void(int64_t)> kickUser,
    std::function<void(int64_t, std::optional<int32_t>)> openProfile,
    std::function<void(int64_t)> deleteMessage, std::function<void(int64_t)> reportMessage) {
  changeUserRole_ = std::move(changeUserRole);
  kickUser_ = std::move(kickUser);
  openProfile_ = std::move(openProfile);
  deleteMessage_ = std::move(deleteMessage);
  reportMessage_ = std::move(reportMessage);
}

void PlayerOptionsController::ShowPlayerOptions(const GroupPlayerData& data,
                                                std::optional<GroupRole> myRole) {
  // Stored before the popup is looked up, so this state is current even if there is no popup. The
  // buttons hand back only a user id, which is compared with this copy.
  playerData_ = data;
  myRole_ = myRole;
  const MemberActions allowed = AllowedMemberActions(myRole, data, Prefs().GetPlayerId());
  GroupPlayerOptions* popup = playerOptionsPopup.get();
  if (!popup) return;
  // The message buttons act on the message this opening is about.
  std::function<void()> onDelete, onReport;
  // The fallback 0 goes nowhere: without a MessageId the table allows neither deleting nor
  // reporting, so neither callback is bound.
  const int64_t messageId = data.MessageId.value_or(0);
  if (allowed.deleteMessage)
    onDelete = eng::BindAlive(this, &PlayerOptionsController::DeleteMessage, messageId);
  if (allowed.report)
    onReport = eng::BindAlive(this, &PlayerOptionsController::ReportMessage, messageId);
  eng::ui::Vec2 at{0, 0};
  // Data without a transform opens the popup at 0, 0.
  if (eng::ui::RectTransform* tapped = data.transform.get()) {
    const eng::ui::Vec3 position = tapped->position();
    at = {position.x, position.y};
  }
  popup->OpenUserOptions(at, data.DisplayName, data.UserId, allowed.kick, allowed.promote,
                         allowed.demote, std::move(onDelete), std::move(onReport));
}

// Closes a pending confirmation along with the options. The remembered data and role stay as they
// were.
void PlayerOptionsController::HidePlayerOptions() {
  if (GroupPlayerOptions* popup = playerOptionsPopup.get()) popup->ClosePopup();
  if (ConfirmationPopup* confirm = confirmationPopup.get()) confirm->ClosePopup();
}

bool PlayerOptionsController::IsDataValid(int64_t userId) const {
  if (!playerData_) {
    eng::Log::Error("playerData can not be null");
    return false;
  }
  if (playerData_->UserId != userId) {
    eng::Log::Error("data mismatch");
    return false;
  }
  return true;
}

// `allowed` points to a field of MemberActions, so one check serves kick, promote and demote. The
// id test has to come first, because playerData_ is dereferenced right after it. If a kick was
// offered for user 7 and playerData_ now describes user 9, the result is false and the error popup
// shows.
bool PlayerOptionsController::StillAllowed(int64_t userId, bool MemberActions::*allowed) {
  const bool valid = IsDataValid(userId) &&
                     AllowedMemberActions(myRole_, *playerData_, Prefs().GetPlayerId()).*allowed;
  if (!valid)
    if (ErrorHandler* errors = Errors())
      errors->ShowErrorMessage(Names::UnexpectedError(), ErrorType::Restart);
  return valid;
}

ErrorHandler* PlayerOptionsController::Errors() const {
  return GroupErrors(errorHandler);
}

// Without a confirmation popup the action is dropped: onConfirm is never run unasked.
void PlayerOptionsController::Confirm(std::string message, std::string_view button, bool positive,
                                      std::function<void()> onConfirm) {
  if (ConfirmationPopup* popup = confirmationPopup.get())
    popup->OpenConfirmationPopup(message, button, std::move(onConfirm), positive);
}

// Needs no confirmation and no entry in the permission table. The id check ensures that the avatar
// passed on belongs to this user.
void PlayerOptionsController::OpenProfile(int64_t userId) {
  if (!IsDataValid(userId)) return;
  if (openProfile_) openProfile_(userId, playerData_->AvatarId);
}

void PlayerOptionsController::Kick(int64_t userId) {
  // The name in the question comes from playerData_, so the data must match before asking as well
  // as after.
  if (!IsDataValid(userId)) return;
  Confirm(Names::KickConfirmationMessage(playerData_->DisplayName), Names::Kick(), false,
          eng::BindAlive(this, [userId](PlayerOptionsController* c) {
            if (!c->StillAllowed(userId, &MemberActions::kick)) return;
            if (c->kickUser_) c->kickUser_(userId);
          }));
}

// One button covers two steps up. A member becomes co-leader after one confirmation; a co-leader
// becomes leader after two, and the table lets only the leader get that far, since a co-leader
// does not outrank another.
void PlayerOptionsController::Promote(int64_t userId) {
  if (!IsDataValid(userId)) return;
  Confirm(Names::PromoteConfirmationMessage(playerData_->DisplayName), Names::Promote(), true,
          eng::BindAlive(this, [userId](PlayerOptionsController* c) {
            if (!c->StillAllowed(userId, &MemberActions::promote)) return;
            const std::optional<GroupRole> role = c->playerData_->Role;
            if (role == GroupRole::Member) {
              if (c->changeUserRole_) c->changeUserRole_(GroupRole::CoLeader, userId);
            } else if (role == GroupRole::CoLeader) {
              // Handing the group over asks again, once this confirmation has closed.
              UiExtensions::DelayTask(
                  *c, eng::BindAlive(c, [userId](PlayerOptionsController* again) {
                    // Time has passed since the first confirmation, so the data is matched again
                    // before its name is used. The permission itself is tested once more in the
                    // last callback, just before the role change is sent.
                    if (!again->IsDataValid(userId)) return;
                    again->Confirm(Names::GetConfirmationMessageForGroupOwnershipChange(
                                       again->playerData_->DisplayName),
                                   Names::Confirm(), false,
                                   eng::BindAlive(again, [userId](PlayerOptionsController* last) {
                                     if (!last->StillAllowed(userId, &MemberActions::promote))
                                       return;
                                     if (last->changeUserRole_)
                                       last->changeUserRole_(GroupRole::Leader, userId);
                                   }));
                  }));
            } else {
              eng::Log::Info("User can not be promoted. User role is: " + RoleText(role));
            }
          }));
}

void PlayerOptionsController::Demote(int64_t userId) {
  if (!IsDataValid(userId)) return;
  Confirm(Names::DemoteConfirmationMessage(playerData_->DisplayName), Names::Demote(), false,
          eng::BindAlive(this, [userId](PlayerOptionsController* c) {
            // Passes only for a leader acting on a co-leader, so the new role sent below is one
            // step down, to member.
            if (!c->StillAllowed(userId, &MemberActions::demote)) return;
            const std::optional<GroupRole> role = c->playerData_->Role;
            if (role != GroupRole::CoLeader) {
              eng::Log::Info("User can not be demoted. User role is: " + RoleText(role));
              return;
            }
            if (c->changeUserRole_) c->changeUserRole_(GroupRole::Member, userId);
          }));
}

// Sent at once, without the confirmation that reporting asks for.
void PlayerOptionsController::DeleteMessage(int64_t eventId) {
  if (deleteMessage_) deleteMessage_(eventId);
}

// The event id was bound when the options opened, so a later tap on another message does not
// change which one is reported.
void PlayerOptionsController::ReportMessage(int64_t eventId) {
  Confirm(std::string(Names::ReportConfirmationMessage()), Names::Report(), false,
          eng::BindAlive(this, [eventId](PlayerOptionsController* self) {
            if (self->reportMessage_) self->reportMessage_(eventId);
          }));
}

}  // namespace brimble
