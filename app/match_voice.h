#pragma once
#include "engine/core/game_object.h"
#include "engine/ui/widget_gallery.h"

namespace brimble {

class AppRuntime;
class GameplayManager;

// The match's voice chat: the microphone button on `canvas`, and the controller beside the
// driver with a voice client of its own (silent sound on a headless run).
void AddMatchVoice(eng::GameObject& canvas, const eng::ui::GalleryStyle& style, AppRuntime& runtime,
                   GameplayManager& driver);

}  // namespace brimble
