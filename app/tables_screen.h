#pragma once
#include "engine/core/game_object.h"
#include "engine/ui/widget_gallery.h"
#include "foundation/startup/app_config.h"

namespace brimble {

// The developer screen of the table carousel, the deck grid and the ranked search (--scene
// tables): sample tables snap to the second one, the royal deck opens, then a search runs and
// finds three players.
constexpr int kTablesScene = 97;
constexpr const char* kTablesSceneName = "tables";

void BuildTablesScreen(eng::GameObject& canvas, const eng::ui::GalleryStyle& style,
                       const AppConfig& config);

}  // namespace brimble
