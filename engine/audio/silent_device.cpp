/*
 * Provides an audio device that makes no sound but still checks files, hands out clips and keeps
 * track of which voices would be playing. Loading measures a file's duration, playing turns that
 * duration into a timed voice, and updates let the time run out, so a voice that does not loop
 * ends only if Update is called.
 */
#include <filesystem>
#include <fstream>

#include "engine/audio/audio_device.h"
#include "engine/audio/silent_voices.h"
#include "engine/audio/wav_info.h"

namespace eng::audio {
namespace {

class SilentDevice : public AudioDevice {
 public:
  std::shared_ptr<AudioClip> Load(const std::string& path, ClipKind kind,
                                  std::string* error) override {
    // A file that opens but is in an unknown format still gives a clip, with duration 0.
    if (!ReadableFile(path, error)) return nullptr;
    // Nothing to decode; a marker stands for the data.
    return std::make_shared<AudioClip>(path, kind, std::make_shared<char>(0), ClipDuration(path),
                                       AliveToken());
  }

  int Play(const AudioClip& clip, bool loop, float) override {
    // No voice has the id -1, as ids count up from 1.
    if (!clip.valid() || !clip.LoadedBy(*this)) return -1;
    return voices_.Play(clip, loop);
  }
  void Stop(int voice) override { voices_.Stop(voice); }
  bool IsPlaying(int voice) const override { return voices_.IsPlaying(voice); }
  void SetVolume(int, float) override {}
  void Update(double seconds) override { voices_.Update(seconds); }

 private:
  SilentVoices voices_;
};

}  // namespace

bool ReadableFile(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  // On some platforms a directory opens as a stream without an error, so it is tested for
  // separately.
  if (!in || std::filesystem::is_directory(path)) {
    if (error) *error = "cannot open " + path;
    return false;
  }
  return true;
}

std::unique_ptr<AudioDevice> AudioDevice::CreateSilent() {
  return std::make_unique<SilentDevice>();
}

}  // namespace eng::audio
