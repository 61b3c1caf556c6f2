#include <filesystem>
#include <fstream>
#include <map>

#include "engine/audio/audio_device.h"
#include "engine/audio/wav_info.h"

namespace eng::audio {
namespace {

class SilentDevice : public AudioDevice {
 public:
  std::shared_ptr<AudioClip> Load(const std::string& path, ClipKind kind,
                                  std::string* error) override {
    std::ifstream in(path, std::ios::binary);
    if (!in || std::filesystem::is_directory(path)) {
      if (error) *error = "cannot open " + path;
      return nullptr;
    }
    // Nothing to decode; a marker stands for the data.
    return std::make_shared<AudioClip>(path, kind, std::make_shared<char>(0), ClipDuration(path),
                                       AliveToken());
  }

  int Play(const AudioClip& clip, bool loop, float) override {
    if (!clip.valid() || !clip.LoadedBy(*this)) return -1;
    int id = ++lastVoice_;
    if (clip.kind() == ClipKind::Music) {
      // One music stream at a time, as on the mixer.
      std::erase_if(voices_, [](auto& kv) { return kv.second.music; });
    }
    voices_[id] = {clip.kind() == ClipKind::Music, loop, clip.duration()};
    return id;
  }
  void Stop(int voice) override { voices_.erase(voice); }
  bool IsPlaying(int voice) const override { return voices_.count(voice) > 0; }
  void SetVolume(int, float) override {}

  void Update(double seconds) override {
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

 private:
  struct Voice {
    bool music = false;
    bool loop = false;
    double remaining = 0;
  };
  std::map<int, Voice> voices_;
  int lastVoice_ = 0;
};

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::CreateSilent() {
  return std::make_unique<SilentDevice>();
}

}  // namespace eng::audio
