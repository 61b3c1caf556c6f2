/*
 * Unfolds a box around a bomb clip, holds the clip on its first frame while an opponent chooses,
 * then lets it run and folds the box away. OpenPanel starts the wait, ShowAnimation ends it, and
 * the Close task finishes by hiding the panel and stopping the ring. Alongside, OnEnable starts
 * the Hint task, which cycles the dots and hides the panel once the driver reports MyTurn. Handles
 * are tested before use, so an unset part is skipped.
 */
#include "match/fx/npc_place_bomb_animation_handler.h"

#include "engine/core/bind_alive.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/ui/avatar/avatar_holder.h"
#include "foundation/ui/names.h"
#include "match/engine/circular_time_displayer.h"
#include "match/engine/hide_later.h"
#include "match/engine/player.h"
#include "match/fx/fx_kit.h"

namespace brimble {

eng::ui::RectTransform* NPCPlaceBombAnimationHandler::Box() const {
  eng::clip::ClipPlayer* clip = bombAnimation.get();
  return clip ? eng::ui::RectTransform::Of(clip->gameObject()) : nullptr;
}

void NPCPlaceBombAnimationHandler::Awake() {
  // The height has to be read here, before OpenPanel flattens the box to 0 and tweens it back up
  // to this value.
  if (eng::ui::RectTransform* box = Box()) animationBoxOriginalHeight_ = box->sizeDelta().y;
}

void NPCPlaceBombAnimationHandler::OnEnable() {
  // Hint ends itself when the object is inactive, so each enable starts a new loop.
  StartTask(Hint());
  if (pending_) {
    // Moved out and nulled before the call, because ShowAnimation may store itself in pending_
    // again, and a moved-from function is not guaranteed to be empty.
    std::function<void()> action = std::move(pending_);
    pending_ = nullptr;
    action();
  }
}

void NPCPlaceBombAnimationHandler::OnDisable() {
  if (eng::ui::RectTransform* box = Box()) eng::ui::KillTweens(*box);
}

bool NPCPlaceBombAnimationHandler::IsShown() const {
  eng::GameObject* panel = npcBombAnimationPanel.get();
  return panel && panel->activeSelf();
}

void NPCPlaceBombAnimationHandler::Hide() {
  if (eng::GameObject* panel = npcBombAnimationPanel.get()) panel->SetActive(false);
}

void NPCPlaceBombAnimationHandler::HideAfter(float seconds) {
  StartHidingLater(*this, *this, seconds);
}

eng::Task NPCPlaceBombAnimationHandler::HoldFirstFrame() {
  // Waits until the frame's end so that the clip started by OpenPanel can show its opening pose
  // before being disabled; ShowAnimation enables it again.
  co_await eng::EndOfFrame{};
  if (eng::clip::ClipPlayer* clip = bombAnimation.get()) clip->SetEnabled(false);
}

void NPCPlaceBombAnimationHandler::OpenPanel(std::optional<Countdown> window, Player& placer) {
  if (eng::GameObject* panel = npcBombAnimationPanel.get()) panel->SetActive(true);
  if (eng::clip::ClipPlayer* clip = bombAnimation.get()) {
    clip->SetEnabled(true);
    if (const eng::clip::Controller* c = clip->controller())
      if (const eng::clip::Clip* first = c->Default()) clip->Play(first->name, 0);
    StartTask(HoldFirstFrame());
  }
  if (CircularTimeDisplayer* ring = timeDisplayer.get()) {
    if (eng::ui::RectTransform* at = timeDisplayerPosition.get()) ring->PlaceAt(*at);
    // Without a window the ring keeps whatever available time it had.
    if (window) ring->AssignAvailableTime(*window);
    ring->ShowRemainingTime(false, false);
  }
  // The hint stays hidden while the box unfolds and is shown by the tween's completion, 0.4
  // seconds later with the default record.
  if (eng::ui::Text* h = hint.get()) h->gameObject().SetActive(false);
  if (eng::ui::RectTransform* box = Box()) {
    float width = box->sizeDelta().x;
    box->SetSizeDelta({width, 0});
    // The callback holds a handle rather than a pointer, since the text may be gone when the tween
    // completes.
    eng::Handle<eng::ui::Text> hintText = hint;
    eng::Tween open = eng::ui::DoSizeDelta(*box, {width, animationBoxOriginalHeight_},
                                           boxOpeningAnimation.Duration);
    fx::WithEase(open, boxOpeningAnimation).OnComplete([hintText] {
      if (eng::ui::Text* h = hintText.get()) h->gameObject().SetActive(true);
    });
  }
  if (AvatarHolder* avatar = avatarHolder.get()) avatar->SetAvatar(placer.Avatar(), placer.Crown());
  if (eng::ui::Text* name = displayName.get()) name->SetText(placer.DisplayName());
}

void NPCPlaceBombAnimationHandler::ShowAnimation() {
  // Close would end at once on an inactive object, so the call is kept in pending_ and replayed by
  // OnEnable. BindAlive ties it to this component's lifetime.
  if (!gameObject().activeInHierarchy()) {
    pending_ = eng::BindAlive(this, &NPCPlaceBombAnimationHandler::ShowAnimation);
    return;
  }
  if (CircularTimeDisplayer* ring = timeDisplayer.get()) ring->StopTime();
  if (eng::ui::Text* h = hint.get()) h->gameObject().SetActive(false);
  if (eng::clip::ClipPlayer* clip = bombAnimation.get()) clip->SetEnabled(true);
  StartTask(Close());
}

eng::Task NPCPlaceBombAnimationHandler::Close() {
  if (!gameObject().activeInHierarchy()) co_return;
  eng::clip::ClipPlayer* clip = bombAnimation.get();
  // Waits one full clip length before folding; with no clip the wait is 0 seconds.
  co_await eng::Seconds{clip ? clip->CurrentClipLength() : 0};
  if (eng::ui::RectTransform* box = Box()) {
    eng::Tween close = eng::ui::DoSizeDelta(*box, {0, 0}, boxClosingAnimation.Duration);
    co_await fx::WithEase(close, boxClosingAnimation);
  }
  Hide();
  if (CircularTimeDisplayer* ring = timeDisplayer.get()) ring->StopTime();
}

eng::Task NPCPlaceBombAnimationHandler::Hint() {
  for (;;) {
    for (const char* dots : {".", "..", "..."}) {
      if (!gameObject().activeInHierarchy()) co_return;
      // Checked on every step, so the panel goes away at most about 0.6 seconds after the turn
      // changes.
      if (MatchDriverLink* driver = gamePlayManager.get(); driver && driver->MyTurn()) {
        Hide();
        co_return;
      }
      if (eng::ui::Text* h = hint.get()) h->SetText(std::string(Names::PlacingBombHint()) + dots);
      co_await eng::Seconds{0.6};
    }
  }
}

}  // namespace brimble
