// The two free sources of coins and gems: the daily reward and the rewarded videos. A reward is
// added only from the server's Ok to the claim or the report.
#include <string>

#include "engine/core/bind_alive.h"
#include "foundation/services/analytics/game_analytics_manager.h"
#include "foundation/ui/error_sink.h"
#include "foundation/ui/names.h"
#include "shop/catalogue/shop_controller.h"

namespace brimble {

// The row is bound by value, so the amounts handed out are those of the tapped cell even if the
// catalogue is replaced before the reply.
void ShopController::DailyRewardTapped(const Catalogue::DailyRewardModel& row,
                                       eng::ui::RectTransform& cell) {
  shopRequestHandler->ClaimDailyReward(
      eng::BindAlive(this, &ShopController::DailyRewardClaimed, row));
  clickedItem = &cell;
}

// Coins and gems are independent: a day with 100 coins and no gems flies only the coins.
void ShopController::DailyRewardClaimed(const Catalogue::DailyRewardModel& row) {
  if (auto* analytics = GameAnalyticsManager::InstanceOrNull())
    analytics->DailyRewardClaimed(row.Day);
  if (shopView) shopView->DailyRewardClaimed();
  if (dailyRewardHint) dailyRewardHint->Deactivate();
  if (row.Coins) Fly(AssetType::Coin, *row.Coins);
  if (row.Gems) Fly(AssetType::Gem, *row.Gems);
}

void ShopController::VideoAdTapped(ShopType shopType, eng::ui::RectTransform& card) {
  if (rewardedAdHandler) rewardedAdHandler->RequestViewAd();
  clickedItem = &card;
  viewingAdType = shopType;
}

void ShopController::VideoAdRewarded() {
  // Set by VideoAdTapped and cleared once a report has been accepted. A reward that arrives while
  // it is empty belongs to no known card, so it ends as an analytics event and no report is sent.
  if (!viewingAdType) {
    if (auto* analytics = GameAnalyticsManager::InstanceOrNull())
      analytics->BugEvent(5, "Ad model not found");
    return;
  }
  const ShopType type = *viewingAdType;
  if (type != ShopType::Coin && type != ShopType::Gem) return;
  const bool coin = type == ShopType::Coin;
  // The type is captured by value because viewingAdType may change before the reply.
  auto reported = eng::BindAlive(
      this, [type, coin](ShopController* shop, const RewardedAdResponseModel& reply) {
        if (shop->shopView) shop->shopView->UpdateVideoAd(reply, type);
        // The amount comes from the catalogue; the reply only updates the card. The conditional
        // yields a copy whose life the reference extends. With no video in the catalogue it is
        // empty and the reward counts as 0.
        const auto& model =
            shop->shopModel && shop->shopModel->VideoAd
                ? (coin ? shop->shopModel->VideoAd->Coin : shop->shopModel->VideoAd->Gem)
                : std::optional<Catalogue::VideoAdModel::TypeModel>{};
        const int32_t reward = model ? model->Reward : 0;
        const AssetType asset = coin ? AssetType::Coin : AssetType::Gem;
        if (auto* analytics = GameAnalyticsManager::InstanceOrNull())
          analytics->AdRewarded(asset, reward);
        shop->Fly(asset, reward);
        shop->viewingAdType.reset();
      });
  if (coin) {
    shopRequestHandler->ClaimCoinAdReward(std::move(reported));
  } else {
    shopRequestHandler->ClaimGemAdReward(std::move(reported));
  }
}

void ShopController::VideoAdError(const std::string& text) {
  RaiseError(Errors(), text, ErrorType::Close);
}

}  // namespace brimble
