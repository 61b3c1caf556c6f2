/*
 * Fills one quest row from its model and keeps its look in step with its claim state. AssignData
 * writes the texts, bar and rewards and wires the claim button to the page's callback. It hands
 * that callback ChangeClaimState as the action that marks the row claimed once the claim has
 * succeeded.
 */
#include "shop/weekly/weekly_quest.h"

#include "engine/core/bind_alive.h"
#include "foundation/ui/extensions/ui_extensions.h"

namespace brimble {

void FillRewards(const std::vector<eng::Handle<Reward>>& widgets, const WeeklyQuestModel& quest) {
  for (const auto& widget : widgets)
    if (widget) widget->gameObject().SetActive(false);
  // The shorter list sets the limit: three rewards on two widgets show the first two, one reward
  // on two widgets leaves the second hidden by the loop above.
  for (size_t i = 0; i < quest.Rewards.size() && i < widgets.size(); ++i) {
    Reward* widget = widgets[i].get();
    if (!widget) continue;
    widget->GetRewardModel(quest.Rewards[i]);
    widget->gameObject().SetActive(true);
  }
}

void SetBar(eng::ui::Slider* slider, int32_t target, int32_t progress, double share) {
  if (!slider) return;
  const int32_t shown = ShownProgress(target, progress, share);
  slider->SetRange(0, static_cast<float>(target));
  slider->SetValueWithoutNotify(static_cast<float>(shown));
  if (eng::ui::RectTransform* fill = slider->fillRect()) fill->gameObject().SetActive(shown != 0);
}

void WeeklyQuest::AssignData(const WeeklyQuestModel& quest, QuestClaim onClaim) {
  if (progressDisplayer)
    progressDisplayer->SetText(ProgressText(quest.TargetValue, quest.ProgressValue));
  // Kept in a member because the button's closure reads it from the row at tap time, while the id
  // and the fly-from position are captured here.
  rewardMap_ = RewardsOf(quest);
  if (button) {
    eng::Handle<eng::ui::RectTransform> from =
        !rewards.empty() && rewards.front()
            ? eng::ui::RectTransform::Of(rewards.front()->gameObject())
            : eng::ui::RectTransform::Of(gameObject());
    const int32_t id = quest.Id;
    auto claim = eng::BindAlive(this, [onClaim, id, from](WeeklyQuest* row) {
      if (!onClaim) return;
      onClaim(eng::BindAlive(row, &WeeklyQuest::ChangeClaimState, brimble::ClaimState::Claimed), id,
              row->rewardMap_, from);
    });
    UiExtensions::AddListener(button->onClick(), claim, true);
  }
  // Must run before SetPriority, which is given the ClaimState member stored here.
  ChangeClaimState(quest.ClaimState);
  SetPriority(0, ClaimState);
  SetBar(Slider.get(), quest.TargetValue, quest.ProgressValue, kSmallProgressShare);
  if (title) title->SetText(quest.Title);
  FillRewards(rewards, quest);
}

// Changes the marks and the rewards but not the row's place: after a claim the row stays where it
// is until the next AssignData sorts it.
void WeeklyQuest::ChangeClaimState(brimble::ClaimState state) {
  ClaimState = state;
  if (progressStateObject) progressStateObject->SetActive(state == brimble::ClaimState::InProgress);
  if (claimableStateObject)
    claimableStateObject->SetActive(state == brimble::ClaimState::Claimable);
  if (claimedStateObject) claimedStateObject->SetActive(state == brimble::ClaimState::Claimed);
  const bool dark = state == brimble::ClaimState::Claimed;
  for (const auto& reward : rewards) {
    if (!reward) continue;
    reward->IsDark = dark;
    if (dark) reward->BecomeDark();
  }
}

void WeeklyQuest::SetPriority(int progressValue, brimble::ClaimState claimState) {
  Priority = progressValue;
  // A row in progress is not moved. Claimable rows A then B, filled in that order, end as B, A,
  // since each goes to the very top.
  if (claimState == brimble::ClaimState::Claimed) gameObject().SetAsLastSibling();
  if (claimState == brimble::ClaimState::Claimable) gameObject().SetAsFirstSibling();
}

}  // namespace brimble
