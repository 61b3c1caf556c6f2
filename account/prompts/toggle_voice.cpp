/*
 * Draws a two-state switch and stores the player's choice through PlayerPrefsManager. OnEnable
 * reads the stored flag and shows it at once; a tap flips the flag, stores it and shows it over
 * kToggleSeconds. Both paths end in UpdateState, which starts the two tweens that OnDisable ends.
 */
#include "account/prompts/toggle_voice.h"

#include "engine/core/bind_alive.h"
#include "engine/core/engine.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/ui/names.h"

namespace brimble {
namespace {

constexpr eng::ui::Color kOnColor{0, 1, 0, 1};
constexpr eng::ui::Color kOffColor{0.5f, 0.5f, 0.5f, 1};
constexpr eng::ui::Color kFullColor{1, 1, 1, 1};
// The knob's pivot runs a tenth of its width past each end, so it stops inside the track.
constexpr float kPivotOff = -0.1f;
constexpr float kPivotOn = 1.1f;

}  // namespace

void ToggleVoice::OnEnable() {
  // OnEnable runs at every showing, and a second listener would flip the flag twice per tap.
  if (!bound_) {
    if (CustomButton* button = toggleButton.get()) {
      button->onClick().AddListener(eng::BindAlive(this, &ToggleVoice::Toggle));
      bound_ = true;
    }
  }
  if (PlayerPrefsManager* prefs = AppServices::Current().prefs)
    voiceIsActive = prefs->IsVoiceActive();
  UpdateState(0);
}

void ToggleVoice::OnDisable() {
  knob_.Kill(true);
  grey_.Kill(true);
}

void ToggleVoice::Toggle() {
  voiceIsActive = !voiceIsActive;
  if (PlayerPrefsManager* prefs = AppServices::Current().prefs) prefs->SetVoiceState(voiceIsActive);
  UpdateState(kToggleSeconds);
}

// Anchor and pivot move together: at 0.5 the pivot is -0.1 + 1.2 * 0.5 = 0.5, which puts the
// knob's middle on the track's middle.
void ToggleVoice::SetKnob(float at) {
  eng::ui::RectTransform* knob = slider.get();
  if (!knob) return;
  knob->SetAnchors({at, 0.5f}, {at, 0.5f});
  knob->SetPivot({kPivotOff + (kPivotOn - kPivotOff) * at, 0.5f});
}

void ToggleVoice::UpdateState(float duration) {
  const float greyDuration = duration * 0.5f;
  if (eng::ui::Text* text = stateText.get()) {
    text->SetText(std::string(voiceIsActive ? Names::Active() : Names::InActive()));
    text->SetColor(voiceIsActive ? kOnColor : kOffColor);
  }
  const float target = voiceIsActive ? 1.0f : 0.0f;
  // A tap during a move must end the old tweens first, or two would write the same knob and icon.
  knob_.Kill();
  grey_.Kill();
  eng::ui::Graphic* icon = greyMicEffect.get();
  const eng::ui::Color look = voiceIsActive ? kFullColor : kOffColor;
  if (duration <= 0) {
    SetKnob(target);
    if (icon) icon->SetColor(look);
    return;
  }
  if (eng::ui::RectTransform* knob = slider.get()) {
    knob_ = engine().tweens().To<float>(
        [rect = eng::Handle<eng::ui::RectTransform>(knob)] {
          return rect ? rect->anchorMin().x : 0.0f;
        },
        eng::BindAlive(this, &ToggleVoice::SetKnob), target, duration);
  }
  if (icon) grey_ = eng::ui::DoColor(*icon, look, greyDuration);
}

}  // namespace brimble
