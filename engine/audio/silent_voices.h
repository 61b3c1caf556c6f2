#pragma once
#include <map>

#include "engine/audio/audio_device.h"

namespace eng::audio {

// The voices of a device that plays nothing but keeps time: a sound plays for its duration,
// a loop until stopped, and one music stream at a time, as on the mixer.
class SilentVoices {
 public:
  int Play(const AudioClip& clip, bool loop);
  void Stop(int voice) { voices_.erase(voice); }
  bool IsPlaying(int voice) const { return voices_.count(voice) > 0; }
  void Update(double seconds);

 private:
  struct Voice {
    bool music = false;
    bool loop = false;
    double remaining = 0;
  };
  std::map<int, Voice> voices_;
  int lastVoice_ = 0;
};

}  // namespace eng::audio
