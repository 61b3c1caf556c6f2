#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/model/currency.h"
#include "foundation/ui/popups/popup_behaviour.h"
#include "foundation/ui/popups/popup_button.h"

namespace brimble {

// Confirms paying gems or coins for an action. Both buttons take this opening's actions and
// close the popup.
class ConfirmPurchasePopup : public PopupBehaviour {
 public:
  eng::Handle<PopupButton> confirmButton;
  eng::Handle<PopupButton> cancelButton;
  eng::Handle<eng::ui::Text> priceDisplayer;
  eng::Handle<eng::ui::Text> messageDisplayer;
  eng::Handle<eng::ui::Image> currencyIcon;
  std::shared_ptr<eng::render::Sprite> gem;
  std::shared_ptr<eng::render::Sprite> coin;

  // The price shows as plain digits; the coin picture for `Coin`, the gem for any other type.
  void OpenPopup(std::string_view message, int32_t cost, ShopType type,
                 std::function<void()> onConfirm, std::function<void()> onCancel = {});
};

}  // namespace brimble
