/*
 * Fills the popup for the currency that is short and ties its button to the matching shop section.
 * A click closes the open panels, switches to the shop page, runs the caller's callback and then
 * jumps to the section.
 */
#include "foundation/player/not_enough_currency.h"

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/bind_alive.h"
#include "engine/core/game_object.h"
#include "foundation/ui/names.h"
#include "foundation/ui/popups/panel_controller.h"

namespace brimble {

// Null when no controller is set or when it is not a ShopSections; the click then skips the jump.
ShopSections* NotEnoughCurrency::Shop() const {
  return dynamic_cast<ShopSections*>(shopController.get());
}

void NotEnoughCurrency::ShowNotEnoughCurrency(ShopType shopType, std::function<void()> callback) {
  std::string_view text, label;
  // Also marks whether the type was recognised: it stays null for any other type, which leaves the
  // texts alone and turns off the jump.
  void (ShopSections::*jump)() = nullptr;
  switch (shopType) {
    case ShopType::Coin:
      text = Names::NotEnoughCoins(), label = Names::MoreCoin(), jump = &ShopSections::GoToCoin;
      break;
    case ShopType::Gem:
      text = Names::NotEnoughGems(), label = Names::MoreGem(), jump = &ShopSections::GoToGem;
      break;
    case ShopType::GiftCoin:
      text = Names::NotEnoughGiftCoins(), label = Names::Receive(), jump = &ShopSections::GoToGift;
      break;
    case ShopType::GiftGem:
      text = Names::NotEnoughGiftGems(), label = Names::Receive(), jump = &ShopSections::GoToGift;
      break;
    default:
      break;
  }
  if (jump) {
    if (message) message->SetText(std::string(text));
    if (buttonText) buttonText->SetText(std::string(label));
  }
  if (goToShopButton) {
    auto& click = goToShopButton->onClick();
    // Without this, listeners would pile up: opened for coins and later for gems, one click would
    // run both callbacks and both jumps.
    click.RemoveAllListeners();
    click.AddListener(
        eng::BindAlive(this, [jump, callback = std::move(callback)](NotEnoughCurrency* self) {
          // Closing the panels and the caller's callback may take this popup with them.
          eng::Handle<NotEnoughCurrency> again(self);
          if (self->closeAllPanels) {
            self->closeAllPanels();
          } else if (auto* panels = PanelController::InstanceOrNull()) {
            panels->CloseAll();
          }
          if (self->bottomBarBehaviour) self->bottomBarBehaviour->ChangePage(0);
          if (callback) callback();
          if (ShopSections* shop = self->Shop(); shop && jump) (shop->*jump)();
          if (again) again->gameObject().SetActive(false);
        }));
  }
  gameObject().SetActive(true);
}

}  // namespace brimble
