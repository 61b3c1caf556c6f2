#pragma once
#include "app/theme.h"
#include "engine/core/game_object.h"
#include "foundation/startup/build_changer.h"
#include "foundation/startup/load_bar.h"
#include "foundation/startup/start_up.h"
#include "foundation/ui/popups/popup_style.h"

namespace brimble {

struct StartScreen {
  StartUp* startUp = nullptr;
  LoadBar* loadBar = nullptr;
  // The developer server switch; its error popup, servers and gate are the caller's to set.
  BuildChanger* buildChanger = nullptr;
};

// The start-up screen over the whole of `canvas`: its background with a title and the load bar.
// The chain's references other than the bar and the background are the caller's to set.
StartScreen BuildStartScreen(eng::GameObject& canvas, const Theme& theme, const PopupStyle& style);

}  // namespace brimble
