#pragma once
#include "engine/core/game_object.h"
#include "foundation/ui/popups/confirm_item_purchase_popup.h"
#include "foundation/ui/popups/confirm_purchase_popup.h"
#include "foundation/ui/popups/confirmation_popup.h"
#include "foundation/ui/popups/player_options_popup.h"
#include "foundation/ui/popups/popup_style.h"

namespace brimble {

// The ready-made popups as a scene lays them out: each is made hidden under `parent`, which it
// covers, with its references wired.
ConfirmationPopup* BuildConfirmationPopup(eng::GameObject& parent, const PopupStyle& style);
ConfirmPurchasePopup* BuildConfirmPurchasePopup(eng::GameObject& parent, const PopupStyle& style);
ConfirmItemPurchasePopup* BuildConfirmItemPurchasePopup(eng::GameObject& parent,
                                                        const PopupStyle& style);
PlayerOptionsPopup* BuildPlayerOptionsPopup(eng::GameObject& parent, const PopupStyle& style);

}  // namespace brimble
