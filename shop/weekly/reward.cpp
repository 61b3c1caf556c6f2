/*
 * Fills a reward icon from its model, putting the colours back to their base before any darkening
 * and getting the picture through the page's WeeklyQuestManager.
 */
#include "shop/weekly/reward.h"

#include <string>

#include "shop/weekly/weekly_quest_manager.h"

namespace brimble {

WeeklyQuestManager* Reward::Controller() {
  if (!controller_) controller_ = gameObject().GetComponentInParent<WeeklyQuestManager>(true);
  return controller_.get();
}

void Reward::GetRewardModel(const WeeklyQuestModel::RewardModel& rewardModel) {
  if (image) image->SetColor(eng::ui::Color::White());
  if (amount)
    amount->SetColor(rewardModel.Type == RewardType::Coin ? CoinAmountColor
                                                          : eng::ui::Color::White());
  // BecomeDark multiplies the amount's present colour, so the reset above keeps a refilled icon
  // from going 1, 0.8, 0.64. IsDark has to be set before this call to count here.
  if (IsDark) BecomeDark();
  if (image) {
    WeeklyQuestManager* page = Controller();
    // With no page above the widget the sprite is cleared.
    image->SetSprite(page ? page->GetSprite(rewardModel.PictureId) : nullptr);
  }
  if (amount) amount->SetText(std::to_string(rewardModel.RewardAmount));
}

void Reward::BecomeDark() {
  if (amount) {
    const eng::ui::Color c = amount->color();
    amount->SetColor({c.r * kDarkening, c.g * kDarkening, c.b * kDarkening, c.a});
  }
  if (image) image->SetColor(DarkImageColor);
}

void Reward::StateUpdated() {
  if (IsDark) BecomeDark();
}

}  // namespace brimble
