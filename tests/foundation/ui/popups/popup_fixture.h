#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "foundation/ui/popups/popup_sound.h"
#include "foundation/ui/popups/popup_style.h"
#include "tests/engine/ui/ui_fixture.h"

namespace brimble::testing {

// Hears the popup sounds.
class SoundLog : public eng::Component, public PopupSoundPlayer {
 public:
  void PlayPopupSound(PopupSound sound) override { played.push_back(sound); }
  std::vector<PopupSound> played;
};

// A screen with an event system and a canvas (canvas units are pixels, the origin at the
// centre), a sound log, and taps at canvas points.
class PopupFixture : public eng::ui::testing::UiFixture {
 protected:
  PopupFixture() { sounds = engine.CreateObject("Sounds")->AddComponent<SoundLog>(); }

  eng::GameObject& screen() { return canvas->gameObject(); }
  void Press(eng::ui::Vec2 at) { events->PointerDown(0, Screen(at)); }
  void Move(eng::ui::Vec2 to) { events->PointerMove(0, Screen(to)); }
  void Release(eng::ui::Vec2 at) { events->PointerUp(0, Screen(at)); }
  void Tap(eng::ui::Vec2 at) {
    Press(at);
    Release(at);
  }
  // Lets `seconds` pass in frames of a sixtieth.
  void Wait(double seconds) { engine.StepFrames(static_cast<int>(seconds * 60 + 0.5)); }

  PopupStyle style;  // no shapes: plain rectangles
  SoundLog* sounds = nullptr;
};

}  // namespace brimble::testing
