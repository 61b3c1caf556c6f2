#pragma once
#include <functional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/model/currency.h"
#include "foundation/player/menu_links.h"
#include "foundation/ui/buttons/bottom_bar_behaviour.h"
#include "foundation/ui/errors/not_enough_currency_popup.h"

namespace brimble {

// The popup that says which currency is short and leads to its shop section. Its button
// carries exactly one action: the one set by the last opening.
class NotEnoughCurrency : public NotEnoughCurrencyPopup {
 public:
  eng::Handle<eng::ui::Button> goToShopButton;
  eng::Handle<eng::Component> shopController;  // the shop view; a ShopSections
  eng::Handle<BottomBarBehaviour> bottomBarBehaviour;
  std::function<void()> closeAllPanels;  // unset: PanelController.CloseAll
  eng::Handle<eng::ui::Text> buttonText, message;

  // `shopType` Coin, Gem, GiftCoin or GiftGem; `callback` runs when the player follows the
  // button. Any other type keeps the texts and jumps nowhere.
  void ShowNotEnoughCurrency(ShopType shopType, std::function<void()> callback) override;

 private:
  ShopSections* Shop() const;
};

}  // namespace brimble
