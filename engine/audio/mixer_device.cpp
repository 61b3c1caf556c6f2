#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/silent_voices.h"
#include "engine/audio/wav_info.h"
#include "engine/core/log.h"

namespace eng::audio {
namespace {

constexpr int kChannels = 16;

int ToMixVolume(float v) {
  return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

// Opens SDL_mixer; false with `error` set when there is no output.
bool OpenOutput(std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    *error = SDL_GetError();
    return false;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    *error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  return true;
}

// A clip's decoded data, made once by the device's worker. Every SDL_mixer decode is on the
// worker, whose SDL thread data is let go when it ends.
struct Decoded {
  Decoded(std::string p, ClipKind k) : path(std::move(p)), kind(k) {}
  ~Decoded() {
    if (!data) return;
    if (kind == ClipKind::Music)
      Mix_FreeMusic(static_cast<Mix_Music*>(data));
    else
      Mix_FreeChunk(static_cast<Mix_Chunk*>(data));
  }
  const std::string path;
  const ClipKind kind;
  std::mutex mutex;
  std::condition_variable ready;
  bool done = false;     // under mutex
  void* data = nullptr;  // null once done: not audio, see `error`
  std::string error;
  bool reported = false;  // the failure is logged (main thread only)
};

Mix_Chunk* LoadChunk(const std::string& path) {
  // Closed here: SDL_mixer leaves a file open when it does not know its format.
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) return nullptr;
  Mix_Chunk* chunk = Mix_LoadWAV_RW(file, 0);
  SDL_RWclose(file);
  return chunk;
}

void Decode(Decoded& d) {
  void* data = d.kind == ClipKind::Music ? static_cast<void*>(Mix_LoadMUS(d.path.c_str()))
                                         : static_cast<void*>(LoadChunk(d.path));
  std::string error = data ? std::string() : Mix_GetError();
  std::lock_guard lock(d.mutex);
  d.data = data;
  d.error = std::move(error);
  d.done = true;
  d.ready.notify_all();
}

class MixerDevice : public AudioDevice {
 public:
  // `open`: the output is already open; otherwise the worker opens it first.
  explicit MixerDevice(bool open) : owners_(kChannels, 0) {
    if (open) output_ = Output::Open;
    worker_ = std::thread([this] {
      Work();
      // SDL keeps the data of a thread it did not start (its error text) until told.
      SDL_TLSCleanup();
    });
  }
  ~MixerDevice() override {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
    if (output_ != Output::Open) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  std::shared_ptr<AudioClip> Load(const std::string& path, ClipKind kind,
                                  std::string* error) override {
    if (!ReadableFile(path, error)) return nullptr;
    auto decoded = std::make_shared<Decoded>(path, kind);
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(decoded);
    }
    wake_.notify_all();
    return std::make_shared<AudioClip>(path, kind, std::move(decoded), ClipDuration(path),
                                       AliveToken());
  }

  int Play(const AudioClip& clip, bool loop, float volume) override {
    if (!clip.valid() || !clip.LoadedBy(*this)) return -1;
    if (!WaitOpen()) return silent_.Play(clip, loop);
    void* data = WaitDecoded(*static_cast<Decoded*>(clip.data()));
    if (!data) {
      Report(*static_cast<Decoded*>(clip.data()));
      return -1;
    }
    int id = ++lastVoice_;
    if (clip.kind() == ClipKind::Music) {
      if (Mix_PlayMusic(static_cast<Mix_Music*>(data), loop ? -1 : 1) != 0) return -1;
      Mix_VolumeMusic(ToMixVolume(volume));
      musicVoice_ = id;
      return id;
    }
    int channel = Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(data), loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return -1;
    Mix_Volume(channel, ToMixVolume(volume));
    owners_[static_cast<size_t>(channel)] = id;
    voices_[id] = channel;
    std::erase_if(voices_, [this](auto& kv) { return owners_[kv.second] != kv.first; });
    return id;
  }

  void Stop(int voice) override {
    if (!WaitOpen()) return silent_.Stop(voice);
    if (voice == musicVoice_ && voice > 0) {
      Mix_HaltMusic();
      musicVoice_ = 0;
      return;
    }
    if (int ch = Channel(voice); ch >= 0) Mix_HaltChannel(ch);
  }

  bool IsPlaying(int voice) const override {
    if (!WaitOpen()) return silent_.IsPlaying(voice);
    if (voice > 0 && voice == musicVoice_) return Mix_PlayingMusic() != 0;
    int ch = Channel(voice);
    return ch >= 0 && Mix_Playing(ch) != 0;
  }

  void SetVolume(int voice, float volume) override {
    if (!WaitOpen()) return;
    if (voice > 0 && voice == musicVoice_) {
      Mix_VolumeMusic(ToMixVolume(volume));
      return;
    }
    if (int ch = Channel(voice); ch >= 0) Mix_Volume(ch, ToMixVolume(volume));
  }

  void Update(double seconds) override {
    Output output;
    {
      std::lock_guard lock(mutex_);
      output = output_;
    }
    if (output != Output::None) return;
    if (!warned_) {
      warned_ = true;
      Log::Warning("no audio output (" + openError_ + "); playing silently");
    }
    silent_.Update(seconds);
  }

 private:
  enum class Output { Opening, Open, None };

  void Work() {
    std::unique_lock lock(mutex_);
    if (output_ == Output::Opening) {
      lock.unlock();
      std::string error;
      const bool open = OpenOutput(&error);
      lock.lock();
      output_ = open ? Output::Open : Output::None;
      openError_ = std::move(error);
      opened_.notify_all();
    }
    for (;;) {
      wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      std::shared_ptr<Decoded> next = std::move(queue_.front());
      queue_.pop_front();
      // Without an output there is nothing to decode for.
      if (output_ != Output::Open) continue;
      lock.unlock();
      Decode(*next);
      lock.lock();
    }
  }

  // The clip's data once the worker has decoded it. A clip still queued goes first: a play
  // waits for the clip the worker is at, not for those queued ahead of its own.
  void* WaitDecoded(Decoded& d) {
    {
      std::lock_guard lock(mutex_);
      auto queued = std::find_if(queue_.begin(), queue_.end(),
                                 [&](const std::shared_ptr<Decoded>& q) { return q.get() == &d; });
      if (queued != queue_.end()) std::rotate(queue_.begin(), queued, queued + 1);
    }
    std::unique_lock lock(d.mutex);
    d.ready.wait(lock, [&] { return d.done; });
    return d.data;
  }

  // Whether the output is open, once the worker has tried.
  bool WaitOpen() const {
    std::unique_lock lock(mutex_);
    opened_.wait(lock, [&] { return output_ != Output::Opening; });
    return output_ == Output::Open;
  }

  void Report(Decoded& d) {
    if (d.reported) return;
    d.reported = true;
    Log::Warning("audio clip \"" + d.path + "\" cannot be played: " + d.error);
  }

  // The channel still playing this voice, or -1 once another voice has taken it.
  int Channel(int voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end() || owners_[static_cast<size_t>(it->second)] != voice) return -1;
    return it->second;
  }

  mutable std::mutex mutex_;
  mutable std::condition_variable opened_;
  std::condition_variable wake_;
  Output output_ = Output::Opening;  // under mutex_
  std::string openError_;            // under mutex_ until the output is known
  std::deque<std::shared_ptr<Decoded>> queue_;
  bool stopping_ = false;
  bool warned_ = false;
  SilentVoices silent_;        // the voices when there is no output
  std::vector<int> owners_;    // voice id on each channel
  std::map<int, int> voices_;  // voice id -> channel
  int musicVoice_ = 0;
  int lastVoice_ = 0;
  std::thread worker_;  // last: it starts once everything it uses is there
};

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::CreateMixer(std::string* error) {
  std::string why;
  if (!OpenOutput(&why)) {
    if (error) *error = why;
    return nullptr;
  }
  return std::make_unique<MixerDevice>(true);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenMixer() {
  return std::make_unique<MixerDevice>(false);
}

}  // namespace eng::audio
