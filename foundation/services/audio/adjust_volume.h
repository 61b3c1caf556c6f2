#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "foundation/model/game_enums.h"

namespace brimble {

// The settings screen's volume control for one kind of audio: a slider from 0 to 100 and an
// on/off button. While the kind is off the fill fades, a red line crosses the slider and the
// slider does not move. The scene wires the slider's changes to SaveVolume and the button to
// ToggleSound.
class AdjustVolume : public eng::Component {
 public:
  eng::Handle<eng::ui::Image> fillerBar;
  AudioType type = AudioType::Sounds;
  eng::Handle<eng::ui::Slider> slider;
  eng::Handle<eng::ui::Image> redLine;

  // Stores the slider's value as the kind's volume and applies it.
  void SaveVolume();
  // Switches the kind on or off and applies it.
  void ToggleSound();

  void Start() override;

 private:
  bool IsOn() const;
  void UpdateLook();
};

}  // namespace brimble
