/*
 * Shows two players exchanging hands in a box that opens, plays its clip and shrinks again. When
 * the local player takes part, LocalSwap refills the hand out of view and stores the return slide
 * in onAnimationEnd_. The clip's event reaches SwapAnimationEnded, which updates the other
 * players, shrinks the box and then runs the stored step, and that step ends in ClosePanel.
 * OnDisable drops the stored step and resets the local hand if the swap is cut short.
 */
#include "match/fx/swap_animation.h"

#include "engine/core/bind_alive.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/ui/avatar/avatar_holder.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "match/engine/card_holder.h"
#include "match/engine/hide_later.h"
#include "match/engine/player.h"
#include "match/engine/player_cards_manager.h"
#include "match/fx/fx_kit.h"

namespace brimble {

void SwapAnimation::Awake() {
  if (eng::ui::RectTransform* box = animationBox.get())
    if (eng::ui::RectTransform* c = canvas.get())
      box->SetLocalScale(UiExtensions::ScreenWidthDifferenceToReferenceResolution(*c, false));
}

void SwapAnimation::HideAfter(float seconds) {
  StartHidingLater(*this, *this, seconds);
}

void SwapAnimation::SwapPlayed(Player& player, Player& targetPlayer,
                               std::vector<SwapModel> models) {
  // A swap still on screen is put away first; shown again below, the clip starts over.
  gameObject().SetActive(false);
  // Set after the deactivation above, so that the cleanup of an earlier swap sees its own flag and
  // can't clear the new one.
  isPlaying_ = true;
  for (const SwapModel& m : models) {
    // A model holds the hand its player has after the swap. The cards player receives are
    // therefore drawn in the target's row, where they come from, and the other way round.
    auto& row = m.Player == &player ? giverCards : askerCards;
    // The spare slots at the front are hidden: 10 slots and 7 cards hide the first 3. With 12
    // cards the result is -2 and all 10 slots show, which is why the sizes are cast to signed
    // before subtracting.
    int hidden = static_cast<int>(row.size()) - static_cast<int>(m.Cards.size());
    for (size_t i = 0; i < row.size(); ++i)
      if (eng::GameObject* o = row[i].get()) o->SetActive(static_cast<int>(i) >= hidden);
  }
  if (AvatarHolder* a = askerAvatar.get()) a->SetAvatar(player.Avatar(), player.Crown());
  if (eng::ui::Text* t = askerName.get()) t->SetText(player.DisplayName());
  if (AvatarHolder* a = giverAvatar.get())
    a->SetAvatar(targetPlayer.Avatar(), targetPlayer.Crown());
  if (eng::ui::Text* t = giverName.get()) t->SetText(targetPlayer.DisplayName());
  models_ = std::move(models);

  eng::ui::RectTransform* box = animationBox.get();
  // Read once, before the box is first collapsed. A later call may find it at zero or halfway
  // through a tween, and would store that as the full size.
  if (box && !animationBoxOriginalSize_) animationBoxOriginalSize_ = box->sizeDelta();
  if (box) box->SetSizeDelta({0, 0});
  if (eng::clip::ClipPlayer* clip = swapAnimation.get()) clip->SetEnabled(true);
  onAnimationEnd_ = nullptr;
  gameObject().SetActive(true);

  fx::PlaySound(AudioName::SwapSound);
  UiExtensions::DelayTask(
      *this, [] { fx::PlaySound(AudioName::SwapSlapSound); }, 2.65f);
  bool involved = player.VisualSeat == 0 || targetPlayer.VisualSeat == 0;
  if (involved)
    for (const SwapModel& m : models_)
      if (m.Player && m.Player->VisualSeat == 0) {
        StartTask(LocalSwap(m.Cards));
        break;
      }
  if (box)
    eng::ui::DoSizeDelta(*box, *animationBoxOriginalSize_, 0.4f).SetEase(eng::EaseType::OutBack);
  // Without its clip the box would never close: the end comes as the clip's would.
  eng::clip::ClipPlayer* clip = swapAnimation.get();
  if (!clip || !clip->controller()) {
    fx::ReportOnce report;
    report(gameObject().name(), "no swap clip");
    // The 0.5 s delay lets the 0.4 s opening finish. The shrink then ends at about 1.1 s, after
    // LocalSwap's 0.6 s slide has had time to store the return step.
    UiExtensions::DelayTask(
        *this, [this] { SwapAnimationEnded(); }, 0.5f);
  }
}

// Slides the row 800 below its home, changes the cards there and leaves the way back to
// onAnimationEnd_. The cards come by value because OnDisable can clear models_ while this
// coroutine is suspended.
eng::Task SwapAnimation::LocalSwap(std::vector<Card> cards) {
  PlayerCardsManager* local = playerCardsManager.get();
  if (!local || !local->HandOfCards()) co_return;
  eng::ui::RectTransform& row = *local->HandOfCards();
  co_await eng::ui::DoAnchorPosY(row, local->handOfCardsOriginalAnchoredPos().y - 800, 0.6f);
  // Looked up again after the wait, since the hand may have gone during the slide.
  local = playerCardsManager.get();
  if (!local) co_return;
  row.SetEulerAngles({0, 0, 0});
  std::vector<CardHolder*> old = local->ActiveCardHolders();
  for (CardHolder* h : old) local->RemoveCardFromHand(*h, false, true);
  for (const Card& card : cards) local->AddCardToHand(card);
  onAnimationEnd_ = eng::BindAlive(this, [](SwapAnimation* s) {
    PlayerCardsManager* hand = s->playerCardsManager.get();
    if (!hand) return;
    // The cards take their places without animation before the row moves, so the hand comes into
    // view already laid out.
    for (CardHolder* h : hand->ActiveCardHolders()) h->ReturnToOriginalPosition(0);
    hand->ReOrderCards(0, false);
    if (eng::ui::RectTransform* r = hand->HandOfCards())
      eng::ui::DoAnchorPosY(*r, hand->handOfCardsOriginalAnchoredPos().y, 0.8f)
          .OnComplete(eng::BindAlive(s, &SwapAnimation::ClosePanel));
  });
}

void SwapAnimation::OnClipEvent(std::string_view function) {
  // The clip names the function to call as text; other names are ignored.
  if (function == "SwapAnimationEnded") SwapAnimationEnded();
}

// Seat 0 is left out because LocalSwap refills that hand itself.
void SwapAnimation::GiveOthersTheirCards() {
  for (const SwapModel& m : models_)
    if (m.Player && m.Player->VisualSeat != 0 && !m.Player->IsDead())
      m.Player->ChangeCards(m.Cards);
}

void SwapAnimation::SwapAnimationEnded() {
  GiveOthersTheirCards();
  if (eng::ui::RectTransform* box = animationBox.get()) {
    eng::ui::DoSizeDelta(*box, {0, 0}, 0.6f)
        .SetEase(eng::EaseType::InBack)
        .OnComplete(eng::BindAlive(this, [](SwapAnimation* s) {
          if (!s->onAnimationEnd_) return;
          // Moved out and cleared before the call, so the step runs once even if the end is
          // reported twice, and the call may store a new one.
          std::function<void()> end = std::move(s->onAnimationEnd_);
          s->onAnimationEnd_ = nullptr;
          end();
        }));
  }
}

void SwapAnimation::ClosePanel() {
  // With the flag down, OnDisable stops after the box tweens and leaves the new hand alone.
  isPlaying_ = false;
  gameObject().SetActive(false);
}

void SwapAnimation::OnDisable() {
  if (eng::ui::RectTransform* box = animationBox.get()) eng::ui::KillTweens(*box);
  if (!isPlaying_) return;
  isPlaying_ = false;
  fx::StopSound(AudioName::SwapSound, 0.4f);
  models_.clear();
  if (PlayerCardsManager* local = playerCardsManager.get()) {
    if (eng::ui::RectTransform* row = local->HandOfCards()) eng::ui::KillTweens(*row);
    local->ResetToDefault();
    local->ReOrderCards(0.2f, false);
  }
  onAnimationEnd_ = nullptr;
}

}  // namespace brimble
