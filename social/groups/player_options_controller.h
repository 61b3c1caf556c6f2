#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "foundation/ui/popups/confirmation_popup.h"
#include "social/groups/group_player_options.h"
#include "social/groups/group_popup_views.h"
#include "social/groups/member_permissions.h"

namespace brimble {

class ErrorHandler;

// Decides what a tap on a group member or feed item offers, by the role permission table, and
// runs each action's confirmation before handing it to the group manager. An action is sent
// only while the table still allows it for the user it was offered for; the server decides,
// and the lists change only after its reply.
class PlayerOptionsController : public eng::Component, public GroupMemberOptionsView {
 public:
  eng::Handle<GroupPlayerOptions> playerOptionsPopup;
  eng::Handle<ConfirmationPopup> confirmationPopup;
  eng::Handle<brimble::ErrorHandler> errorHandler;  // unset: the error access point's

  void Setup(std::function<void(GroupRole role, int64_t userId)> changeUserRole,
             std::function<void(int64_t userId)> kickUser,
             std::function<void(int64_t userId, std::optional<int32_t> avatarId)> openProfile,
             std::function<void(int64_t eventId)> deleteMessage,
             std::function<void(int64_t eventId)> reportMessage) override;
  void ShowPlayerOptions(const GroupPlayerData& data, std::optional<GroupRole> myRole) override;
  void HidePlayerOptions() override;

  const std::optional<GroupPlayerData>& playerData() const { return playerData_; }

  void Start() override;

 private:
  void OpenProfile(int64_t userId);
  void Kick(int64_t userId);
  void Promote(int64_t userId);
  void Demote(int64_t userId);
  void DeleteMessage(int64_t eventId);
  void ReportMessage(int64_t eventId);
  // The tapped data is still about `userId`; logs why not.
  bool IsDataValid(int64_t userId) const;
  // After a confirmation: the data still holds and the table still allows `allowed`; otherwise
  // the unexpected-error popup.
  bool StillAllowed(int64_t userId, bool MemberActions::*allowed);
  void Confirm(std::string message, std::string_view button, bool positive,
               std::function<void()> onConfirm);
  ErrorHandler* Errors() const;

  std::optional<GroupPlayerData> playerData_;
  std::optional<GroupRole> myRole_;
  std::function<void(GroupRole, int64_t)> changeUserRole_;
  std::function<void(int64_t)> kickUser_;
  std::function<void(int64_t, std::optional<int32_t>)> openProfile_;
  std::function<void(int64_t)> deleteMessage_;
  std::function<void(int64_t)> reportMessage_;
};

}  // namespace brimble
