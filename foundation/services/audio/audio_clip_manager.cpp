/*
 * Plays clips on a fixed pool of audio sources and keeps the pool in step with the stored switches
 * and volumes. PlayAudio finds the clip's row, checks the switch of its kind and hands over to
 * StartOnFreeSource. No list of running clips is kept: the clip a source holds tells its kind and
 * volume, so a source is taken out of play by emptying it. SettingsChanged brings the pool in line
 * with local state; Awake and a change of scene reach it through a one-frame delay.
 */
#include "foundation/services/audio/audio_clip_manager.h"

#include "engine/core/bind_alive.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "foundation/services/analytics/game_analytics_manager.h"
#include "foundation/services/audio/audio_log_lines.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/ui/extensions/ui_extensions.h"

namespace brimble {

using eng::audio::AudioSource;

namespace {
constexpr int kMatchScene = 1;
}

void AudioClipManager::Awake() {
  // A second manager stops here, before it collects sources or listens for scenes. Its
  // sceneListener_ stays 0, so its OnDestroy removes no listener.
  if (AudioClipManager* live = instance_.get(); live && live != this) {
    gameObject().Destroy();
    return;
  }
  instance_ = this;
  for (AudioSource* source : gameObject().GetComponentsInChildren<AudioSource>(true))
    sources_.emplace_back(source);
  SettingsChangedNextFrame();
  // This manager serves the whole run, so each scene that becomes active gets what a manager
  // of its own would give it: its music, one frame after it has loaded.
  sceneListener_ = engine().scenes().OnActiveSceneChanged(
      eng::BindAlive(this, [](AudioClipManager* self, eng::Scene*, eng::Scene* current) {
        if (current) self->SettingsChangedNextFrame();
      }));
}

void AudioClipManager::OnDestroy() {
  if (sceneListener_) engine().scenes().RemoveListener(sceneListener_);
}

void AudioClipManager::SettingsChangedNextFrame() {
  // Several requests within a frame share one pass, as when Awake and a scene change fall
  // together.
  if (settingsPending_) return;
  settingsPending_ = true;
  UiExtensions::DelayTask(*this, [this] {
    // Cleared before the call, so that a request made during SettingsChanged gets a pass of its
    // own.
    settingsPending_ = false;
    SettingsChanged();
  });
}

const AudioData* AudioClipManager::Row(AudioName name) const {
  for (const AudioData& row : audios)
    if (row.Name == name) return &row;
  eng::Log::Error(kAudioFileMissing);
  return nullptr;
}

// Unlike Row this logs nothing, since emptied sources come through here on each volume pass.
const AudioData* AudioClipManager::RowOf(const eng::audio::AudioClip* clip) const {
  if (!clip) return nullptr;
  for (const AudioData& row : audios)
    if (row.Clip.get() == clip) return &row;
  return nullptr;
}

bool AudioClipManager::HoldsKind(const AudioSource& source, AudioType type) const {
  const AudioData* row = RowOf(source.clip().get());
  return row && row->Type == type;
}

// A stored volume of 0.5, a row factor of 0.8 and a cap of 0.5 give 0.2.
float AudioClipManager::VolumeOf(const AudioData& row) const {
  return Prefs().GetVolume(row.Type) * row.BaseVolume * cap_;
}

void AudioClipManager::VolumePass() {
  for (auto& handle : sources_)
    if (AudioSource* source = handle.get())
      if (const AudioData* row = RowOf(source->clip().get())) source->SetVolume(VolumeOf(*row));
}

AudioSource* AudioClipManager::StartOnFreeSource(const AudioData& row, bool loop) {
  for (auto& handle : sources_) {
    AudioSource* source = handle.get();
    if (!source || source->isPlaying()) continue;
    source->SetClip(row.Clip);
    source->SetLoop(loop);
    source->SetVolume(VolumeOf(row));
    source->Play();
    VolumePass();
    return source;
  }
  eng::Log::Error(kNoAudioSource);
  return nullptr;
}

AudioSource* AudioClipManager::PlayAudio(AudioName name, bool withLoop, bool allowMultiple) {
  const AudioData* row = Row(name);
  if (!row) return nullptr;
  if (!row->Clip || !row->Clip->valid()) {
    eng::Log::Error(kAudioClipMissing);
    return nullptr;
  }
  const bool music = row->Type == AudioType::Music;
  PlayerPrefsManager& prefs = Prefs();
  if (music ? !prefs.IsMusicsEnabled() : !prefs.IsSoundEnabled()) return nullptr;

  for (auto& handle : sources_) {
    AudioSource* source = handle.get();
    if (!source || !source->isPlaying() || source->clip() != row->Clip) continue;
    // SettingsChanged asks for the scene's track each time it runs with music on; returning the
    // running source keeps the track from starting over.
    if (music) return source;
    if (allowMultiple) continue;
    // The old copy plays on until the new one has been started, so StartOnFreeSource passes over
    // it and picks another source.
    AudioSource* fresh = StartOnFreeSource(*row, withLoop);
    source->Stop();
    return fresh;
  }
  // Music sources are emptied before the new track looks for a place, so two tracks never overlap
  // and the old one's source is free to take.
  if (music)
    for (auto& handle : sources_)
      if (AudioSource* source = handle.get(); source && HoldsKind(*source, AudioType::Music))
        source->SetClip(nullptr);
  AudioSource* source = StartOnFreeSource(*row, withLoop);
  VolumePass();
  return source;
}

bool AudioClipManager::IsAudioPlaying(AudioName name) const {
  const AudioData* row = Row(name);
  if (!row || !row->Clip) return false;
  for (auto& handle : sources_)
    if (AudioSource* source = handle.get();
        source && source->clip() == row->Clip && source->isPlaying())
      return true;
  return false;
}

void AudioClipManager::StopAudio(AudioName name) {
  const AudioData* row = Row(name);
  if (!row || !row->Clip) return;
  for (auto& handle : sources_)
    if (AudioSource* source = handle.get(); source && source->clip() == row->Clip) {
      source->SetClip(nullptr);
      return;
    }
}

void AudioClipManager::StopAudio(AudioName name, float duration) {
  const AudioData* row = Row(name);
  if (!row || !row->Clip) return;
  for (auto& handle : sources_) {
    AudioSource* source = handle.get();
    if (!source || source->clip() != row->Clip) continue;
    // The fade outlives this call, so its steps go through a handle and check it, in case the
    // source is gone by then.
    eng::Handle<AudioSource> fading = source;
    engine()
        .tweens()
        .To<float>([fading] { return fading ? fading->volume() : 0.0f; },
                   [fading](float v) {
                     if (fading) fading->SetVolume(v);
                   },
                   0.0f, duration)
        .SetTarget(source)
        .SetLink(source->AliveToken())
        .OnComplete([fading] {
          // Without this the source would play on silently and still count as busy.
          if (fading) fading->SetClip(nullptr);
        });
    return;
  }
}

void AudioClipManager::StopPlaying(AudioType type) {
  for (auto& handle : sources_)
    if (AudioSource* source = handle.get();
        source && source->isPlaying() && HoldsKind(*source, type))
      source->SetClip(nullptr);
}

void AudioClipManager::StopAllAudios() {
  StopPlaying(AudioType::Sounds);
}

// Switching sounds on starts nothing, while switching music on asks for the scene's track again.
void AudioClipManager::SettingsChanged() {
  VolumePass();
  PlayerPrefsManager& prefs = Prefs();
  const bool sound = prefs.IsSoundEnabled(), music = prefs.IsMusicsEnabled();
  if (GameAnalyticsManager* analytics = GameAnalyticsManager::InstanceOrNull()) {
    analytics->LogSoundState(sound);
    analytics->LogMusicState(music);
  }
  if (!sound) StopPlaying(AudioType::Sounds);
  if (music) {
    bool inMatch = engine().scenes().ActiveSceneIndex() == kMatchScene;
    PlayAudio(inMatch ? AudioName::GamePlay : AudioName::MainMenu, true, false);
  } else {
    StopPlaying(AudioType::Music);
  }
}

// The cap is kept apart from the stored volumes, so setting it back to 1 brings them back
// unchanged.
void AudioClipManager::SetSoundCap(float cap) {
  cap_ = cap;
  VolumePass();
}

}  // namespace brimble
