#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "account/menu/main_hub_models.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/ui/avatar/avatar_holder.h"

namespace brimble {

// The banner of incoming team invitations: one on show with accept and reject, the others
// queued in arrival order. It slides down from the top edge to show one and back up to hide it.
class MatchInviteNotif : public eng::Component {
 public:
  using Answer = std::function<void(const TeamMatchInviteUserModel& invite)>;
  static constexpr float kSlideSeconds = 0.6f;

  eng::Handle<eng::ui::RectTransform> body;  // anchored at the top edge
  eng::Handle<AvatarHolder> avatar;
  eng::Handle<eng::ui::Text> displayNameText, entryText, rewardText;
  eng::Handle<eng::ui::Button> acceptButton, rejectButton;

  std::vector<TeamMatchInviteUserModel> invites;  // arrival order, the one on show included
  std::optional<TeamMatchInviteUserModel> activeInvite;

  void Initialize(Answer accept, Answer reject);
  void AddInvite(const TeamMatchInviteUserModel& invite);
  // The inviter withdrew (or the server ended) the invitation: its first queued one goes.
  void MatchInviteCanceled(int64_t userId);
  // Accepts the one on show; every other invitation is refused so that its sender hears of it.
  void AcceptInvite();
  void RejectInvite();

  bool IsShowing() const { return activeInvite.has_value(); }

  void Awake() override;

 private:
  void ShowInviteData(const TeamMatchInviteUserModel& invite);
  void OpenBanner();
  void CloseBanner();
  void Slide(float pivotY);
  void RemoveInvite(int64_t inviterId);
  static eng::Task ShowNextAfterClosing(eng::Handle<MatchInviteNotif> self);

  Answer acceptInvite_, rejectInvite_;
  // While the banner slides away after a removal, arrivals wait in the queue: the end of the
  // slide shows the first of it, so the queue is shown in arrival order.
  bool closing_ = false;
  eng::TaskHandle closingTask_;
};

}  // namespace brimble
