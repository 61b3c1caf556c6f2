#pragma once
#include "app/theme.h"
#include "engine/core/game_object.h"
#include "foundation/services/audio/adjust_volume.h"
#include "foundation/ui/buttons/custom_button.h"
#include "foundation/ui/popups/popup_style.h"

namespace brimble {

struct SettingsParts {
  CustomButton* open = nullptr;  // on the top bar
  eng::GameObject* popup = nullptr;
  AdjustVolume* music = nullptr;
  AdjustVolume* sounds = nullptr;
};

// The menu's settings: a button under `topBar` that opens a popup over `canvas` with one volume
// control (a slider and an on/off button) for the music and one for the sound effects.
SettingsParts BuildSettings(eng::GameObject& topBar, eng::GameObject& canvas, const Theme& theme,
                            const PopupStyle& style);

}  // namespace brimble
