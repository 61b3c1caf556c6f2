/*
 * Drives the weekly chest from its quest model through to the claimed look. AssignMainQuestData
 * stores progress, target and rewards, wires the open button and passes the state to
 * ChangeClaimState, which sets the pictures, the button and the looping tweens. Later changes go
 * through the same method: MoveProgressByOne calls it when the target is met, PlayClaimedAnimation
 * at the end of its cross-fade. The shake and the glow repeat without end, so leaving the
 * claimable state or destroying the chest has to kill them through StopAnimations.
 */
#include "shop/weekly/main_weekly_quest.h"

#include "engine/core/bind_alive.h"
#include "engine/core/engine.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/ui/extensions/ui_extensions.h"

namespace brimble {
namespace {

void Show(const eng::Handle<eng::ui::Image>& image, bool on) {
  if (image) image->gameObject().SetActive(on);
}

void SetAlpha(eng::ui::Graphic* graphic, float alpha) {
  if (!graphic) return;
  eng::ui::Color c = graphic->color();
  c.a = alpha;
  graphic->SetColor(c);
}

}  // namespace

void MainWeeklyQuest::AssignMainQuestData(const WeeklyQuestModel& quest, QuestClaim onClaim) {
  progress_ = quest.ProgressValue;
  target_ = quest.TargetValue;
  if (progressText) progressText->SetText(ProgressText(target_, progress_));
  rewardMap_ = RewardsOf(quest);
  if (openChestButton) {
    eng::Handle<eng::ui::RectTransform> from =
        closedChest ? eng::ui::RectTransform::Of(closedChest->gameObject())
                    : eng::ui::RectTransform::Of(gameObject());
    // The id is copied because the handler can run after the quest reference has gone. The rewards
    // are read from the chest at the tap instead, so they are those of the latest assignment.
    const int32_t id = quest.Id;
    auto claim = eng::BindAlive(this, [onClaim, id, from](MainWeeklyQuest* chest) {
      if (!onClaim) return;
      onClaim(eng::BindAlive(chest, &MainWeeklyQuest::PlayClaimedAnimation), id, chest->rewardMap_,
              from);
    });
    UiExtensions::AddListener(openChestButton->onClick(), claim, true);
  }
  ChangeClaimState(quest.ClaimState);
  SetBar(progressBar.get(), target_, progress_, kSmallProgressShare);
  if (title) title->SetText(quest.Title);
  FillRewards(rewards, quest);
}

void MainWeeklyQuest::ChangeClaimState(brimble::ClaimState state) {
  ClaimState = state;
  const bool claimed = state == brimble::ClaimState::Claimed;
  const bool claimable = state == brimble::ClaimState::Claimable;
  // Despite the names, openedChest is the picture for before the claim and closedChest the one for
  // after it.
  Show(openedChest, !claimed);
  if (rewardsParent) rewardsParent->SetActive(!claimed);
  Show(closedChest, claimed);
  if (openChestButton) openChestButton->SetInteractable(claimable);
  Show(claimableGlow, claimable);
  if (!claimable) {
    StopAnimations();
    return;
  }
  // A turn already running is left alone, so repeating the claimable state does not make the glow
  // jump. One loop is 360 degrees in 12 s, 30 a second, and linear easing hides the seam between
  // loops.
  if (claimableGlow && !glowTurn_.IsActive()) {
    eng::ui::RectTransform& glow = claimableGlow->rectTransform();
    glow.SetLocalRotationZ(0);
    glowTurn_ =
        eng::ui::DoLocalRotate(glow, {0, 0, -360}, kGlowTurnSeconds, eng::RotateMode::FastBeyond360)
            .SetEase(eng::EaseType::Linear)
            .SetLoops(-1, eng::LoopType::Restart);
  }
  PlayChestAnimation();
}

void MainWeeklyQuest::PlayChestAnimation() {
  chestAnimation_.Kill();
  if (!openedChest) return;
  eng::ui::RectTransform* chest = &openedChest->rectTransform();
  eng::Handle<eng::ui::RectTransform> rect(chest);
  eng::TweenManager& tweens = engine().tweens();
  const int shakes = static_cast<int>(vibrato);
  eng::Tween position = tweens.Shake(
      [rect]() -> eng::Vec2 {
        eng::ui::Vec2 p = rect ? rect->anchoredPosition() : eng::ui::Vec2{};
        return {p.x, p.y};
      },
      [rect](eng::Vec2 p) {
        if (rect) rect->SetAnchoredPosition({p.x, p.y});
      },
      duration, eng::ShakeSettings<eng::Vec2>{{strength.x, strength.y}, shakes, randomness, true});
  eng::Tween rotation =
      tweens.Shake([rect]() -> float { return rect ? rect->localEulerAngles().z : 0.0f; },
                   [rect](float z) {
                     if (rect) rect->SetLocalRotationZ(z);
                   },
                   duration, eng::ShakeSettings<float>{strength.x, shakes, randomness, true});
  position.SetEase(ease);
  rotation.SetEase(ease);
  eng::Sequence shake = tweens.CreateSequence();
  shake.Append(position).Join(rotation).AppendInterval(kShakePause);
  shake.SetEase(ease)
      .SetLoops(-1, eng::LoopType::Restart)
      .SetTarget(chest)
      .SetLink(chest->AliveToken());
  chestAnimation_ = shake;
}

void MainWeeklyQuest::MoveProgressByOne() {
  // Progress stops at the target, so the switch below happens at most once per assignment: from 4
  // of 5 a call reaches 5 and turns the chest claimable, and the next call does nothing.
  if (progress_ >= target_) return;
  ++progress_;
  if (progressBar) {
    SetBar(progressBar.get(), target_, progress_, kSmallProgressShare);
    if (eng::ui::RectTransform* fill = progressBar->fillRect()) fill->gameObject().SetActive(true);
  }
  if (progress_ == target_) ChangeClaimState(brimble::ClaimState::Claimable);
  if (progressText) progressText->SetText(ProgressText(target_, progress_));
}

void MainWeeklyQuest::PlayClaimedAnimation() {
  StopAnimations();
  Show(openedChest, true);
  Show(closedChest, true);
  if (rewardsParent) rewardsParent->SetActive(false);
  SetAlpha(openedChest.get(), 1);
  SetAlpha(closedChest.get(), 0);
  if (openedChest) eng::ui::DoFade(*openedChest, 0, kClaimFadeSeconds);
  if (closedChest) eng::ui::DoFade(*closedChest, 1, kClaimFadeSeconds);
  if (claimableGlow) eng::ui::DoFade(*claimableGlow, 0, kClaimFadeSeconds);
  // The 0.5 s delay ends before the 0.6 s fades do, so they are killed first; otherwise they would
  // go on changing the alpha after the reset. White brings back full alpha for the next time a
  // picture is shown.
  auto settle = eng::BindAlive(this, [](MainWeeklyQuest* chest) {
    for (eng::ui::Image* image :
         {chest->openedChest.get(), chest->closedChest.get(), chest->claimableGlow.get()}) {
      if (!image) continue;
      eng::ui::KillTweens(*image);
      image->SetColor(eng::ui::Color::White());
    }
    chest->ChangeClaimState(brimble::ClaimState::Claimed);
  });
  UiExtensions::DelayTask(*this, settle, kClaimedLookDelay);
}

void MainWeeklyQuest::ShowClaimButton() {
  if (fadedButton) {
    fadedButton->gameObject().SetActive(true);
    if (auto* image = fadedButton->gameObject().GetComponent<eng::ui::Image>()) {
      SetAlpha(image, 0);
      eng::ui::DoFade(*image, 1, kClaimButtonFadeSeconds);
    }
  }
  if (title) eng::ui::DoFade(*title, 0, kClaimButtonFadeSeconds);
}

void MainWeeklyQuest::StopAnimations() {
  chestAnimation_.Kill();
  glowTurn_.Kill();
  // A killed turn stops at whatever angle it had reached, so the glow is levelled here.
  if (claimableGlow) claimableGlow->rectTransform().SetLocalRotationZ(0);
}

void MainWeeklyQuest::OnDestroy() {
  StopAnimations();
}

}  // namespace brimble
