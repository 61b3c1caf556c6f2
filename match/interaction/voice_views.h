#pragma once
#include "engine/core/game_object.h"
#include "engine/ui/widget_gallery.h"

namespace brimble {

class VoiceButton;

// The microphone button, a disc with a microphone in the top right corner of `canvas`.
VoiceButton* BuildVoiceButton(eng::GameObject& canvas, const eng::ui::GalleryStyle& style);

}  // namespace brimble
