#pragma once
#include <functional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "foundation/player/menu_links.h"
#include "foundation/ui/buttons/bottom_bar_behaviour.h"
#include "foundation/ui/popups/popup_behaviour.h"

namespace brimble {

// Shown in the menu after a gem check failed during a match: leads to one shop section.
class GemBuyReminder : public PopupBehaviour {
 public:
  eng::Handle<brimble::BottomBarBehaviour> BottomBarBehaviour;
  eng::Handle<eng::Component> ShopController;  // the shop view; a ShopSections
  eng::Handle<eng::ui::Button> goToShopButton;
  ShopSections::Tab tab = ShopSections::Tab::Gem;

  void Start() override;
  void GoToShop();
};

}  // namespace brimble
