#pragma once
#include "engine/core/game_object.h"
#include "engine/ui/widget_gallery.h"

namespace eng {
class Scene;
}

namespace brimble {

class AppRuntime;
struct Theme;

constexpr int kMatchScene = 1;

// Scene 1, the match: the table, its error popup and the match driver. Started directly (no
// menu before it) it adds the app-wide managers and seeds what the menu stores before a match
// (the seat list, the table, the game type, a player id and a development token when none is
// stored), so it plays against the local stand-in's match world.
void BuildMatchScene(eng::Scene& scene, eng::GameObject& canvas, const Theme& theme,
                     const eng::ui::GalleryStyle& style, AppRuntime& runtime);

}  // namespace brimble
