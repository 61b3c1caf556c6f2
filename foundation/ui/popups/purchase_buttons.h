#pragma once
#include <functional>

#include "foundation/ui/popups/popup_behaviour.h"
#include "foundation/ui/popups/popup_button.h"

namespace brimble {

// Gives the confirm and cancel buttons of a purchase popup this opening's actions, in place of
// every earlier one: each runs its action (when given) and then closes `popup`.
void WirePurchaseButtons(PopupBehaviour& popup, PopupButton* confirmButton,
                         PopupButton* cancelButton, std::function<void()> onConfirm,
                         std::function<void()> onCancel);

}  // namespace brimble
