#pragma once
#include <functional>
#include <memory>

#include "app/theme.h"
#include "engine/core/game_object.h"
#include "foundation/ui/buttons/custom_button.h"
#include "foundation/ui/popups/popup_style.h"
#include "match/engine/card_textures.h"
#include "match/guide/card_guide.h"

namespace brimble {

struct CardGuideScreen {
  GuidePanelManager* screen = nullptr;  // hidden until its menu button opens it
  CardGuidePanel* page = nullptr;
  CustomButton* open = nullptr;  // the menu's button that opens the screen
};

// The card guide under `screens` (a full-screen layer over the menu): the grid of every
// explained card with the tutorial and bot game buttons, the guide page above it, and the
// button on the tables page (`page`) that opens it. `canvas` is the scene's canvas node.
CardGuideScreen BuildCardGuideScreen(eng::GameObject& page, eng::GameObject& screens,
                                     eng::GameObject& canvas, const Theme& theme,
                                     const PopupStyle& style,
                                     std::shared_ptr<CardTextures> cardTextures,
                                     std::function<void()> startBotGame);

}  // namespace brimble
