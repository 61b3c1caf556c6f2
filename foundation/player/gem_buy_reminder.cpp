/*
 * Reports to analytics when the reminder starts, and on a click leads the player to the shop
 * section chosen by `tab`, hides the reminder and reports the click.
 */
#include "foundation/player/gem_buy_reminder.h"

#include "engine/core/bind_alive.h"
#include "engine/core/game_object.h"
#include "foundation/services/analytics/game_analytics_manager.h"

namespace brimble {

void GemBuyReminder::Start() {
  if (goToShopButton) {
    goToShopButton->onClick().AddListener(eng::BindAlive(this, &GemBuyReminder::GoToShop));
  }
  if (auto* analytics = GameAnalyticsManager::InstanceOrNull()) analytics->GemReminderOpened();
}

void GemBuyReminder::GoToShop() {
  if (BottomBarBehaviour) BottomBarBehaviour->ChangePage(0);
  // The cast gives null for an unset controller or one that is not a ShopSections. The section
  // jump is then skipped, but the page change, the hiding and the report still happen.
  if (auto* shop = dynamic_cast<ShopSections*>(ShopController.get())) {
    using Tab = ShopSections::Tab;
    switch (tab) {
      case Tab::Avatar:
        // A duration of 0 places the section at once, without a visible scroll after the page
        // change.
        shop->GoToAvatars(0);
        break;
      case Tab::Coin:
        shop->GoToCoin();
        break;
      case Tab::Emote:
        shop->GoToEmote(0);
        break;
      case Tab::Gem:
        shop->GoToGem();
        break;
      case Tab::SpecialOffer:
        shop->GoToSpecialOffer(0);
        break;
      case Tab::StarterPack:
        shop->GoToStarterPack(0);
        break;
      case Tab::DailyReward:
        shop->GoToDailyReward(0);
        break;
      case Tab::Emoji:
        shop->GoToEmoji(0);
        break;
      case Tab::Gift:
        break;
    }
  }
  gameObject().SetActive(false);
  if (auto* analytics = GameAnalyticsManager::InstanceOrNull()) {
    analytics->ClickedOnGoToShopViaReminder();
  }
}

}  // namespace brimble
