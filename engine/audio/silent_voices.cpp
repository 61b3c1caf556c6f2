/*
 * Counts down the seconds left for each voice and removes it at the end, so being in the map is
 * what makes a voice count as playing.
 */
#include "engine/audio/silent_voices.h"

namespace eng::audio {

int SilentVoices::Play(const AudioClip& clip, bool loop) {
  int id = ++lastVoice_;
  // New music replaces earlier music, even a looping one.
  if (clip.kind() == ClipKind::Music)
    std::erase_if(voices_, [](auto& kv) { return kv.second.music; });
  voices_[id] = {clip.kind() == ClipKind::Music, loop, clip.duration()};
  return id;
}

void SilentVoices::Update(double seconds) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    if (!v.loop) v.remaining -= seconds;
    // A sound of unknown length ends at the first update.
    if (!v.loop && v.remaining <= 0)
      it = voices_.erase(it);
    else
      ++it;
  }
}

}  // namespace eng::audio
