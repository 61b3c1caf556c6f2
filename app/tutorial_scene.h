#pragma once
#include "engine/core/game_object.h"
#include "engine/ui/widget_gallery.h"
#include "match/engine/card_art_cache.h"
#include "match/tutorial/tutorial_manager.h"

namespace brimble {

constexpr int kTutorialScene = TutorialManager::kTutorialScene;
// Drawn over the menu's canvas, under the app-wide one (curtains, errors).
constexpr int kTutorialCanvasOrder = 10;

// The practice table of scene 2 under `canvas` (a stretched node of the scene's canvas): the
// local hand and the piles of the match table, the five step pages with their buttons, the
// ticks, the hint hand and the page transition, wired to a TutorialManager. Its card pictures
// come from `cardArt`.
TutorialManager* BuildTutorialScene(eng::GameObject& canvas, const eng::ui::GalleryStyle& style,
                                    std::shared_ptr<CardArtCache> cardArt);

}  // namespace brimble
