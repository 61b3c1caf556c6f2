#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/ui/buttons/custom_button.h"
#include "shop/weekly/reward.h"
#include "shop/weekly/weekly_quest.h"

namespace brimble {

// The weekly chest: its progress bar, which every claim moves one step, its rewards, and its
// looks by state: waiting, claimable (a turning glow and a shaking chest, the open button on)
// and claimed (the other picture, the rewards gone).
class MainWeeklyQuest : public eng::Component {
 public:
  static constexpr double kSmallProgressShare = 0.1;
  static constexpr float kGlowTurnSeconds = 12;
  static constexpr float kShakePause = 3;
  static constexpr float kClaimFadeSeconds = 0.6f;
  static constexpr float kClaimedLookDelay = 0.5f;
  static constexpr float kClaimButtonFadeSeconds = 0.8f;

  eng::Handle<eng::ui::Text> title;
  eng::Handle<eng::ui::Image> openedChest, closedChest;
  eng::Handle<eng::ui::Slider> progressBar;
  eng::Handle<eng::ui::Text> progressText;
  eng::Handle<CustomButton> openChestButton, fadedButton;
  std::vector<eng::Handle<Reward>> rewards;
  eng::Handle<eng::GameObject> rewardsParent;
  eng::Handle<eng::ui::Image> claimableGlow;
  // The chest's shake.
  float duration = 0.6f;
  float vibrato = 12;
  eng::ui::Vec2 strength{14, 10};
  float randomness = 60;
  eng::Ease ease = eng::EaseType::OutQuad;

  brimble::ClaimState ClaimState = brimble::ClaimState::InProgress;

  void AssignMainQuestData(const WeeklyQuestModel& quest, QuestClaim onClaim);
  void ChangeClaimState(brimble::ClaimState state);
  // One claim more: the chest's progress moves one step, and it turns claimable at its target.
  void MoveProgressByOne();
  void PlayClaimedAnimation();
  void PlayChestAnimation();
  void ShowClaimButton();

  int32_t progress() const { return progress_; }
  int32_t target() const { return target_; }
  const QuestRewards& rewardMap() const { return rewardMap_; }
  bool chestShaking() const { return chestAnimation_.IsActive(); }

  void OnDestroy() override;

 private:
  void StopAnimations();

  QuestRewards rewardMap_;
  // The real progress, which the text shows; the bar may show a small one larger.
  int32_t progress_ = 0;
  int32_t target_ = 0;
  eng::Tween chestAnimation_, glowTurn_;
};

}  // namespace brimble
