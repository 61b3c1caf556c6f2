/*
 * Fills a reward day's card and lets only a claimable day pass its tap on. Setup stores the action
 * and the model first, because the later steps read both, and ends in Apply, which sets the
 * buttons and markers. ChangeState reuses the stored model to move the card to another state.
 */
#include "shop/cards/daily_reward.h"

#include <string>

#include "engine/core/bind_alive.h"
#include "foundation/services/assets/addressable_manager.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "foundation/ui/names.h"

namespace brimble {

// Both buttons share one handler, which reads OnClick at the tap, so a later Setup swaps the
// action without adding listeners.
void DailyReward::Start() {
  for (CustomButton* b : {button.get(), secondaryButton.get()}) {
    if (!b) continue;
    b->onClick().AddListener(eng::BindAlive(this, &DailyReward::Clicked));
  }
}

void DailyReward::Setup(const DayModel& item, State state, CardTap onClick) {
  OnClick = std::move(onClick);
  Model = item;
  ShowDay();
  // The checks run in sequence on one label, so the last amount present wins: with both coins and
  // gems set, the gems and their colour show.
  if (title) {
    if (item.Coins) {
      title->SetText(UiExtensions::ToPersianWithComma(*item.Coins));
      title->SetColor(CoinColor);
    }
    if (item.Gems) {
      title->SetText(UiExtensions::ToPersianWithComma(*item.Gems));
      title->SetColor(GemColor);
    }
    if (item.GiftCoupon) {
      title->SetText(UiExtensions::ToPersianWithComma(item.GiftCoupon->Amount));
      title->SetColor(GiftColor);
    }
  }
  if (icon) {
    if (AddressableManager* assets = AddressableManager::InstanceOrNull())
      icon->SetTexture(assets->RequestShopItem(item.PictureId));
    // Going back to the native size first keeps the scaling from adding up when a card is set up
    // again: a picture 100 wide becomes 120 each time, not 144.
    icon->SetNativeSize();
    if (!item.GiftCoupon) {
      eng::ui::RectTransform& rect = icon->rectTransform();
      rect.SetSizeDelta(rect.sizeDelta() * kPlainPictureScale);
    }
  }
  Apply(state);
}

void DailyReward::ChangeState(State state) {
  // Apply writes the day label only for a claimable day, so the day number must be put back first
  // or a claimed day would keep the receive text.
  ShowDay();
  Apply(state);
}

void DailyReward::Clicked() {
  // Only the claimable day claims: any other day would pay the wrong row.
  if (OnClick && state_ == State::Claimable) OnClick(*eng::ui::RectTransform::Of(gameObject()));
}

void DailyReward::ShowDay() {
  if (day) day->SetText(std::string(Names::Day()) + std::to_string(Model.Day));
}

void DailyReward::Apply(State state) {
  state_ = state;
  const bool now = state == State::Claimable;
  // A claimable day without a claim action would take taps that do nothing.
  for (CustomButton* b : {button.get(), secondaryButton.get()})
    if (b) b->SetInteractable(now && OnClick);
  if (claimable) claimable->SetActive(now);
  if (alreadyClaimed) alreadyClaimed->SetActive(state == State::AlreadyClaimed);
  if (now && day) day->SetText(std::string(Names::Receive()));
}

}  // namespace brimble
