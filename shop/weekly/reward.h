#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shop/weekly/weekly_quest_models.h"

namespace brimble {

class WeeklyQuestManager;

// A reward icon with its amount; a claimed quest's rewards show dark.
class Reward : public eng::Component {
 public:
  static constexpr eng::ui::Color CoinAmountColor{1, 0.92156863f, 0.015686275f, 1};
  static constexpr eng::ui::Color DarkImageColor{0.8f, 0.8f, 0.8f, 1};
  static constexpr float kDarkening = 0.8f;

  eng::Handle<eng::ui::Text> amount;
  eng::Handle<eng::ui::Image> image;

  bool IsDark = false;

  void GetRewardModel(const WeeklyQuestModel::RewardModel& rewardModel);
  void BecomeDark();
  void StateUpdated();

 private:
  // The page controller, found among the widget's parents on first use.
  WeeklyQuestManager* Controller();

  eng::Handle<WeeklyQuestManager> controller_;
};

}  // namespace brimble
