/*
 * Queues team-match invitations and shows them one at a time on a sliding banner. AddInvite shows
 * an invitation at once only if the banner is free; otherwise it waits in `invites`. The one on
 * show is copied into activeInvite and stays in the queue until it is answered or cancelled.
 * RemoveInvite then slides the banner out and ShowNextAfterClosing brings up the front of the
 * queue, while accepting one empties the queue and rejects the rest.
 */
#include "account/menu/match_invite_notif.h"

#include <algorithm>
#include <utility>

#include "engine/core/bind_alive.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/ui/names.h"

namespace brimble {

void MatchInviteNotif::Awake() {
  if (eng::ui::Button* accept = acceptButton.get())
    accept->onClick().AddListener(eng::BindAlive(this, &MatchInviteNotif::AcceptInvite));
  if (eng::ui::Button* reject = rejectButton.get())
    reject->onClick().AddListener(eng::BindAlive(this, &MatchInviteNotif::RejectInvite));
}

void MatchInviteNotif::Initialize(Answer accept, Answer reject) {
  acceptInvite_ = std::move(accept);
  rejectInvite_ = std::move(reject);
}

void MatchInviteNotif::AddInvite(const TeamMatchInviteUserModel& invite) {
  invites.push_back(invite);
  // During the slide out activeInvite is already empty, so closing_ is what keeps a new invitation
  // from opening the banner too early.
  if (activeInvite || closing_) return;
  ShowInviteData(invite);
  OpenBanner();
}

void MatchInviteNotif::MatchInviteCanceled(int64_t userId) {
  auto found = std::find_if(invites.begin(), invites.end(),
                            [userId](const TeamMatchInviteUserModel& i) { return i.Id == userId; });
  // RemoveInvite closes the banner whatever id it gets, so an unknown id must not reach it.
  if (found != invites.end()) RemoveInvite(userId);
}

void MatchInviteNotif::AcceptInvite() {
  if (!activeInvite) return;
  const TeamMatchInviteUserModel accepted = *activeInvite;
  std::vector<TeamMatchInviteUserModel> others;
  // Filters by inviter, not by entry: with 7, 9 and 7 queued and 7 accepted, only 9 is rejected.
  for (const auto& invite : invites)
    if (invite.Id != accepted.Id) others.push_back(invite);
  // The state is cleared before the callbacks run, so an invitation added from inside one finds a
  // free banner and is shown.
  invites.clear();
  activeInvite.reset();
  if (closingTask_.IsRunning()) StopTask(closingTask_);
  closing_ = false;
  CloseBanner();
  if (acceptInvite_) acceptInvite_(accepted);
  if (rejectInvite_)
    for (const auto& other : others) rejectInvite_(other);
}

void MatchInviteNotif::RejectInvite() {
  if (!activeInvite) return;
  // A copy, because the callback may change activeInvite before the id is used for the removal.
  const TeamMatchInviteUserModel rejected = *activeInvite;
  if (rejectInvite_) rejectInvite_(rejected);
  RemoveInvite(rejected.Id);
}

void MatchInviteNotif::RemoveInvite(int64_t inviterId) {
  if (activeInvite && activeInvite->Id == inviterId) activeInvite.reset();
  // Closes even when the removed invitation was only waiting: with 7 on show and 9 cancelled, the
  // banner slides out and 7, still first in the queue, slides back in.
  CloseBanner();
  auto found = std::find_if(invites.begin(), invites.end(),
                            [inviterId](const auto& i) { return i.Id == inviterId; });
  if (found != invites.end()) invites.erase(found);
  // The invitation on show, if another one, is shown again after the slide.
  activeInvite.reset();
  closing_ = true;
  // A removal during the slide restarts the wait, so the next invitation comes a full slide after
  // the latest removal.
  if (closingTask_.IsRunning()) StopTask(closingTask_);
  closingTask_ = StartTask(ShowNextAfterClosing(eng::Handle<MatchInviteNotif>(this)));
}

eng::Task MatchInviteNotif::ShowNextAfterClosing(eng::Handle<MatchInviteNotif> self) {
  // The same constant times the slide, so the texts change only once the banner is out.
  co_await eng::Seconds{kSlideSeconds};
  MatchInviteNotif* notif = self.get();
  if (!notif) co_return;
  // Cleared before the empty check; otherwise an emptied queue would leave closing_ set and the
  // next invitation would never open the banner.
  notif->closing_ = false;
  if (notif->invites.empty()) co_return;
  notif->ShowInviteData(notif->invites.front());
  notif->OpenBanner();
}

void MatchInviteNotif::ShowInviteData(const TeamMatchInviteUserModel& invite) {
  activeInvite = invite;
  if (AvatarHolder* holder = avatar.get()) holder->SetAvatar(invite.Avatar, invite.CrownId);
  if (eng::ui::Text* name = displayNameText.get()) name->SetText(invite.DisplayName);
  if (eng::ui::Text* entry = entryText.get()) entry->SetText(Names::GetEntryText(invite.Entry));
  if (eng::ui::Text* reward = rewardText.get()) reward->SetText(Names::GetRewardText(invite.Prize));
}

void MatchInviteNotif::OpenBanner() {
  gameObject().SetActive(true);
  if (eng::ui::RectTransform* rect = body.get()) {
    // A slide still running would overwrite the pivot set next. Opening starts from 0, whereas
    // closing continues from wherever the pivot is.
    eng::ui::KillTweens(*rect);
    rect->SetPivot({rect->pivot().x, 0});
  }
  Slide(1);
}

void MatchInviteNotif::CloseBanner() {
  if (eng::ui::RectTransform* rect = body.get()) eng::ui::KillTweens(*rect);
  Slide(0);
}

void MatchInviteNotif::Slide(float pivotY) {
  eng::ui::RectTransform* rect = body.get();
  if (!rect) return;
  // The tween reads and writes the body through guarded references, since the body may be
  // destroyed during the slide.
  eng::Handle<eng::ui::RectTransform> target(rect);
  engine()
      .tweens()
      .To<float>([target] { return target ? target->pivot().y : 0.f; },
                 eng::BindAlive(rect,
                                [](eng::ui::RectTransform* r, float y) {
                                  r->SetPivot({r->pivot().x, y});
                                }),
                 pivotY, kSlideSeconds)
      .SetTarget(static_cast<eng::Component*>(rect))
      .SetLink(rect->AliveToken());
  // The anchored position is brought to 0 in the same time, leaving the pivot to decide where the
  // body rests: 1 open, 0 closed.
  eng::ui::DoAnchorPosY(*rect, 0, kSlideSeconds);
}

}  // namespace brimble
