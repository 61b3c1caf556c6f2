#pragma once
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/ui/buttons/custom_button.h"
#include "shop/weekly/reward.h"
#include "shop/weekly/weekly_quest_models.h"

namespace brimble {

// What the chest and the rows hand the page when their claim is tapped: the action to run after
// a successful claim, the quest's id, its rewards and where they fly from.
using QuestClaim =
    std::function<void(std::function<void()> onClaimed, int32_t id, const QuestRewards& rewards,
                       eng::Handle<eng::ui::RectTransform> spawnPosition)>;

// One weekly quest: its title, progress bar, rewards, the mark of its state and the claim
// button. Claimable rows stand first in the list and claimed ones last.
class WeeklyQuest : public eng::Component {
 public:
  static constexpr double kSmallProgressShare = 0.055;

  eng::Handle<eng::GameObject> progressStateObject, claimableStateObject, claimedStateObject;
  eng::Handle<eng::ui::Text> title;
  std::vector<eng::Handle<Reward>> rewards;
  eng::Handle<eng::ui::Slider> Slider;
  eng::Handle<CustomButton> button;
  eng::Handle<eng::ui::Text> progressDisplayer;

  brimble::ClaimState ClaimState = brimble::ClaimState::InProgress;
  int Priority = 0;

  void AssignData(const WeeklyQuestModel& quest, QuestClaim onClaim);
  void ChangeClaimState(brimble::ClaimState state);
  void SetPriority(int progressValue, brimble::ClaimState claimState);

  const QuestRewards& rewardMap() const { return rewardMap_; }

 private:
  QuestRewards rewardMap_;
};

// Shows the first rewards of `quest` on `widgets` and hides the rest.
void FillRewards(const std::vector<eng::Handle<Reward>>& widgets, const WeeklyQuestModel& quest);
// Puts `slider` at the shown progress, its fill visible only for a progress above nothing.
void SetBar(eng::ui::Slider* slider, int32_t target, int32_t progress, double share);

}  // namespace brimble
