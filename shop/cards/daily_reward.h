#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/ui/buttons/custom_button.h"
#include "shop/cards/card_parts.h"
#include "shop/catalogue/shop_models.h"

namespace brimble {

// One day of the daily reward: the claimable day is highlighted and takes taps, the days before
// it are marked claimed, the days after it are plain.
class DailyReward : public eng::Component {
 public:
  using State = GetAllShopsResponseModel::DailyRewardState;
  using DayModel = GetAllShopsResponseModel::DailyRewardModel;

  static constexpr eng::ui::Color CoinColor{1, 0.8784314f, 0.05882353f, 1};
  static constexpr eng::ui::Color GemColor{0.58431375f, 1, 0.05882353f, 1};
  static constexpr eng::ui::Color GiftColor{1, 1, 1, 1};
  static constexpr float kPlainPictureScale = 1.2f;  // days without a gift coupon

  eng::Handle<CustomButton> button;
  eng::Handle<CustomButton> secondaryButton;
  eng::Handle<eng::GameObject> claimable;
  eng::Handle<eng::GameObject> alreadyClaimed;
  eng::Handle<eng::ui::RawImage> icon;
  eng::Handle<eng::ui::Text> title;  // the amount
  eng::Handle<eng::ui::Text> day;

  CardTap OnClick;
  DayModel Model;

  void Setup(const DayModel& item, State state, CardTap onClick);
  // Puts the day text back and applies the new state.
  void ChangeState(State state);
  void Clicked();
  State state() const { return state_; }

  void Start() override;

 private:
  void Apply(State state);
  void ShowDay();

  State state_ = State::NotClaimable;
};

}  // namespace brimble
