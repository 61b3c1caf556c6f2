#pragma once
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/render/texture.h"
#include "engine/ui/text.h"
#include "foundation/ui/popups/popup_behaviour.h"
#include "foundation/ui/popups/popup_button.h"

namespace brimble {

// Logged when the popup is confirmed with nothing to run.
inline constexpr std::string_view kConfirmationWithoutListener =
    "Confirmation popup must have a listener to invoke on confirm";

// The yes/confirm question. Declining is closing it; every opening brings its own confirm
// action, which is dropped when the popup closes.
class ConfirmationPopup : public PopupBehaviour {
 public:
  eng::Handle<PopupButton> confirmButton;
  eng::Handle<eng::ui::Text> confirmationTextHolder;
  std::shared_ptr<eng::render::Sprite> redButtonSprite;
  std::shared_ptr<eng::render::Sprite> greenButtonSprite;
  eng::Handle<eng::ui::Text> buttonTextHolder;

  // The confirm button turns green for a positive action and red for any other.
  void OpenConfirmationPopup(std::string_view message, std::string_view buttonText,
                             std::function<void()> onConfirm, bool isPositiveAction);

  void Awake() override;

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  void Confirm();

  std::function<void()> onConfirm_;
};

}  // namespace brimble
