/*
 * Reads a kind's stored volume and switch into the slider and pictures, and on each change stores
 * first and then has the clip manager apply what is stored.
 */
#include "foundation/services/audio/adjust_volume.h"

#include "foundation/services/audio/audio_clip_manager.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/player_prefs_manager.h"

namespace brimble {

void AdjustVolume::Start() {
  // A stored volume of 0.4 puts the slider at 40; setting it without notifying keeps this from
  // running SaveVolume.
  if (eng::ui::Slider* s = slider.get()) s->SetValueWithoutNotify(Prefs().GetVolume(type) * 100);
  UpdateLook();
}

bool AdjustVolume::IsOn() const {
  return type == AudioType::Music ? Prefs().IsMusicsEnabled() : Prefs().IsSoundEnabled();
}

void AdjustVolume::SaveVolume() {
  eng::ui::Slider* s = slider.get();
  if (!s) return;
  // The cast drops the fraction, so 59.9 is passed on as 59.
  Prefs().SaveVolume(static_cast<int32_t>(s->value()), type);
  if (AudioClipManager* manager = AudioClipManager::Instance()) manager->SettingsChanged();
}

void AdjustVolume::ToggleSound() {
  PlayerPrefsManager& prefs = Prefs();
  const bool on = IsOn();
  if (type == AudioType::Music) {
    on ? prefs.DisableMusics() : prefs.EnableMusics();
  } else {
    on ? prefs.DisableSounds() : prefs.EnableSounds();
  }
  if (AudioClipManager* manager = AudioClipManager::Instance()) manager->SettingsChanged();
  UpdateLook();
}

// Reads the switch afresh, so ToggleSound must call it after the change.
void AdjustVolume::UpdateLook() {
  const bool on = IsOn();
  if (eng::ui::Image* fill = fillerBar.get()) fill->SetAlpha(on ? 1.0f : 0.6f);
  if (eng::ui::Image* line = redLine.get()) line->gameObject().SetActive(!on);
  if (eng::ui::Slider* s = slider.get()) s->SetInteractable(on);
}

}  // namespace brimble
