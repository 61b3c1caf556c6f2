#pragma once
#include <functional>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/event.h"

namespace brimble {

// The button the popups, notices and toasts are built with. The kit's CustomButton (press
// scale, tap sound, back key) takes its place here; everything else reaches the button only
// through the functions below.
using PopupButton = eng::ui::Button;

// Adds a popup button to `object`.
PopupButton* AddPopupButton(eng::GameObject& object);
// The listeners a click runs.
eng::ui::Event<>& ClickEvent(PopupButton& button);
// Replaces every click listener of `button` by `action`.
void SetClickAction(PopupButton& button, std::function<void()> action);

}  // namespace brimble
