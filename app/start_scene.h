#pragma once
#include "app/theme.h"
#include "engine/core/game_object.h"
#include "foundation/ui/popups/popup_style.h"

namespace brimble {

class AppRuntime;

// Scene 0's screens under `canvas`: the menu (for now its top bar and the managers the
// start-up chain drives), the start-up screen above it, then the notice and the error popup.
void BuildStartScene(eng::GameObject& canvas, const Theme& theme, const PopupStyle& style,
                     AppRuntime& runtime);

}  // namespace brimble
