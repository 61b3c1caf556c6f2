/*
 * Wraps the two callbacks of a purchase popup into click actions for its buttons, passing over a
 * button that is null.
 */
#include "foundation/ui/popups/purchase_buttons.h"

#include <utility>

namespace brimble {
namespace {

std::function<void()> RunThenClose(PopupBehaviour& popup, std::function<void()> action) {
  // A handle instead of the reference, because the action may destroy the popup; get() then gives
  // null and the close is skipped.
  eng::Handle<PopupBehaviour> target(&popup);
  return [target, action = std::move(action)] {
    if (action) action();
    if (PopupBehaviour* p = target.get()) p->ClosePopup();
  };
}

}  // namespace

void WirePurchaseButtons(PopupBehaviour& popup, PopupButton* confirmButton,
                         PopupButton* cancelButton, std::function<void()> onConfirm,
                         std::function<void()> onCancel) {
  if (confirmButton) SetClickAction(*confirmButton, RunThenClose(popup, std::move(onConfirm)));
  if (cancelButton) SetClickAction(*cancelButton, RunThenClose(popup, std::move(onCancel)));
}

}  // namespace brimble
