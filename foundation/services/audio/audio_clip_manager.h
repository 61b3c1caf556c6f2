#pragma once
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "foundation/services/audio/audio_name.h"

namespace brimble {

// Every sound effect and piece of music plays through here, by name. The manager owns a fixed
// pool (the audio sources among its children) and applies the two switches and volumes of local
// state, and a cap that the voice chat lowers while the microphone is on. The first manager
// of a run registers; one that a scene loaded on top brings along removes itself. Each scene that
// becomes active gets its music one frame after it loads. Local state is the app's (AppServices).
class AudioClipManager : public eng::Component {
 public:
  // The clip table (scene data): every name that code plays has a row.
  std::vector<AudioData> audios;

  // The registered manager, or null.
  static AudioClipManager* Instance() { return instance_.get(); }

  // The source that plays the clip, or null: the clip is missing, its kind is switched off, or
  // no source is free. Music that already plays goes on undisturbed; a sound that plays is
  // restarted on another source unless `allowMultiple`.
  eng::audio::AudioSource* PlayAudio(AudioName name, bool withLoop = false,
                                     bool allowMultiple = false);
  bool IsAudioPlaying(AudioName name) const;
  // The first source holding the clip stops (at once, or fading out over `duration` seconds)
  // and lets go of it.
  void StopAudio(AudioName name);
  void StopAudio(AudioName name, float duration);
  // Stops every sound effect; music plays on.
  void StopAllAudios();
  // Applies the stored switches and volumes, and starts or stops the scene's music.
  void SettingsChanged();
  // Scales every volume, also of clips that start later, until the next call.
  void SetSoundCap(float cap);
  float soundCap() const { return cap_; }

  const std::vector<eng::Handle<eng::audio::AudioSource>>& sources() const { return sources_; }

  void Awake() override;
  void OnDestroy() override;

 private:
  void SettingsChangedNextFrame();
  const AudioData* Row(AudioName name) const;
  const AudioData* RowOf(const eng::audio::AudioClip* clip) const;
  bool HoldsKind(const eng::audio::AudioSource& source, AudioType type) const;
  // Stops and empties every playing source of one kind.
  void StopPlaying(AudioType type);
  eng::audio::AudioSource* StartOnFreeSource(const AudioData& row, bool loop);
  float VolumeOf(const AudioData& row) const;
  void VolumePass();

  std::vector<eng::Handle<eng::audio::AudioSource>> sources_;
  float cap_ = 1;
  int sceneListener_ = 0;
  bool settingsPending_ = false;
  static inline eng::Handle<AudioClipManager> instance_;
};

}  // namespace brimble
