#pragma once
#include <cstdint>

namespace eng {
class Engine;
}

namespace brimble {

// The sounds of popups and their refusals, numbered as the audio manager's clip names.
enum class PopupSound : int32_t { Error = 20, Popup = 23 };

// Plays popup sounds. Until the app's audio manager plays them itself, a component of the
// loaded scenes that implements this receives them; with none, nothing plays.
class PopupSoundPlayer {
 public:
  virtual ~PopupSoundPlayer() = default;
  virtual void PlayPopupSound(PopupSound sound) = 0;
};

// Plays `sound` once.
void PlayPopupSound(eng::Engine& engine, PopupSound sound);

}  // namespace brimble
