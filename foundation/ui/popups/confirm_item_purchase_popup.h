#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/model/records.h"
#include "foundation/ui/popups/popup_animation.h"
#include "foundation/ui/popups/popup_behaviour.h"
#include "foundation/ui/popups/popup_button.h"

namespace brimble {

// Confirms buying a shop item with coins or gems: an emote (shown playing), an avatar or an
// emoji pack (shown as pictures). Both buttons take this opening's actions and close the popup.
class ConfirmItemPurchasePopup : public PopupBehaviour {
 public:
  eng::Handle<PopupButton> confirmButton;
  eng::Handle<PopupButton> cancelButton;
  eng::Handle<eng::ui::Text> priceDisplayer;
  eng::Handle<eng::ui::Text> messageDisplayer;
  eng::Handle<eng::ui::Image> iconDisplayer;
  eng::Handle<PopupAnimation> lottieAnimationController;

  // An emote: its animation plays in the popup. The message stays as the scene set it.
  void OpenPopup(const PriceModel& cost, std::string animationJson, std::function<void()> onConfirm,
                 std::function<void()> onCancel);
  // An avatar. The message stays as the scene set it.
  void OpenPopup(const PriceModel& cost, std::shared_ptr<eng::render::Sprite> picture,
                 std::function<void()> onConfirm, std::function<void()> onCancel);
  // An emoji pack of `amount`.
  void OpenPopup(const PriceModel& cost, std::shared_ptr<eng::render::Sprite> picture,
                 int32_t amount, std::function<void()> onConfirm, std::function<void()> onCancel);

 private:
  void Prepare(const PriceModel& cost, std::function<void()> onConfirm,
               std::function<void()> onCancel);
  void SetPicture(std::shared_ptr<eng::render::Sprite> picture);
};

}  // namespace brimble
