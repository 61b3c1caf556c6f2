#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/wav_info.h"

namespace eng::audio {
namespace {

constexpr int kChannels = 16;

int ToMixVolume(float v) {
  return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

class MixerDevice : public AudioDevice {
 public:
  MixerDevice() : owners_(kChannels, 0) {}
  ~MixerDevice() override {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  std::shared_ptr<AudioClip> Load(const std::string& path, ClipKind kind,
                                  std::string* error) override {
    if (kind == ClipKind::Music) {
      Mix_Music* m = Mix_LoadMUS(path.c_str());
      if (!m) {
        if (error) *error = Mix_GetError();
        return nullptr;
      }
      return std::make_shared<AudioClip>(path, kind, std::shared_ptr<void>(m, Mix_FreeMusic),
                                         ClipDuration(path), AliveToken());
    }
    Mix_Chunk* c = Mix_LoadWAV(path.c_str());
    if (!c) {
      if (error) *error = Mix_GetError();
      return nullptr;
    }
    return std::make_shared<AudioClip>(path, kind, std::shared_ptr<void>(c, Mix_FreeChunk),
                                       ClipDuration(path), AliveToken());
  }

  int Play(const AudioClip& clip, bool loop, float volume) override {
    if (!clip.valid() || !clip.LoadedBy(*this)) return -1;
    int id = ++lastVoice_;
    if (clip.kind() == ClipKind::Music) {
      if (Mix_PlayMusic(static_cast<Mix_Music*>(clip.data()), loop ? -1 : 1) != 0) return -1;
      Mix_VolumeMusic(ToMixVolume(volume));
      musicVoice_ = id;
      return id;
    }
    auto* chunk = static_cast<Mix_Chunk*>(clip.data());
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return -1;
    Mix_Volume(channel, ToMixVolume(volume));
    owners_[static_cast<size_t>(channel)] = id;
    voices_[id] = channel;
    std::erase_if(voices_, [this](auto& kv) { return owners_[kv.second] != kv.first; });
    return id;
  }

  void Stop(int voice) override {
    if (voice == musicVoice_ && voice > 0) {
      Mix_HaltMusic();
      musicVoice_ = 0;
      return;
    }
    if (int ch = Channel(voice); ch >= 0) Mix_HaltChannel(ch);
  }

  bool IsPlaying(int voice) const override {
    if (voice > 0 && voice == musicVoice_) return Mix_PlayingMusic() != 0;
    int ch = Channel(voice);
    return ch >= 0 && Mix_Playing(ch) != 0;
  }

  void SetVolume(int voice, float volume) override {
    if (voice > 0 && voice == musicVoice_) {
      Mix_VolumeMusic(ToMixVolume(volume));
      return;
    }
    if (int ch = Channel(voice); ch >= 0) Mix_Volume(ch, ToMixVolume(volume));
  }

 private:
  // The channel still playing this voice, or -1 once another voice has taken it.
  int Channel(int voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end() || owners_[static_cast<size_t>(it->second)] != voice) return -1;
    return it->second;
  }

  std::vector<int> owners_;    // voice id on each channel
  std::map<int, int> voices_;  // voice id -> channel
  int musicVoice_ = 0;
  int lastVoice_ = 0;
};

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::CreateMixer(std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    if (error) *error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  return std::make_unique<MixerDevice>();
}

}  // namespace eng::audio
