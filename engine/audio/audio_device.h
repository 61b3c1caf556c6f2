#pragma once
#include <memory>
#include <string>

#include "engine/core/handle.h"

namespace eng::audio {

// Music streams one at a time; sounds mix on channels.
enum class ClipKind { Sound, Music };

// A loaded sound or piece of music. An invalid clip (its file was missing or unreadable) plays
// nothing.
class AudioClip {
 public:
  AudioClip(std::string path, ClipKind kind, std::shared_ptr<void> data, double seconds,
            std::weak_ptr<char> device = {})
      : path_(std::move(path)),
        kind_(kind),
        data_(std::move(data)),
        seconds_(seconds),
        device_(std::move(device)) {}
  const std::string& path() const { return path_; }
  ClipKind kind() const { return kind_; }
  bool valid() const { return data_ != nullptr; }
  // Length in seconds; 0 when the format does not say.
  double duration() const { return seconds_; }
  void* data() const { return data_.get(); }
  // Whether `device` loaded this clip (a clip only plays on its own device).
  bool LoadedBy(const Trackable& device) const {
    return !device_.expired() && !device_.owner_before(device.AliveToken()) &&
           !device.AliveToken().owner_before(device_);
  }

 private:
  std::string path_;
  ClipKind kind_;
  std::shared_ptr<void> data_;
  double seconds_;
  std::weak_ptr<char> device_;
};

// Where sound goes: the mixer, or nowhere (tests, machines without audio). A play returns a
// voice id that later calls name; a finished or replaced voice reads as not playing.
class AudioDevice : public Trackable {
 public:
  virtual ~AudioDevice() = default;

  // SDL_mixer on the default output; null with `error` set when there is none.
  static std::unique_ptr<AudioDevice> CreateMixer(std::string* error = nullptr);
  // SDL_mixer on the default output, opened on a worker thread so that a start does not wait
  // for the sound system (probing a machine without one takes a tenth of a second). Until it
  // is open a play waits for it; without an output it plays silently, keeping time, and the
  // next update logs why. SDL_mixer is one per process: one mixer device at a time.
  static std::unique_ptr<AudioDevice> OpenMixer();
  // Plays nothing, but keeps time: a sound plays for its duration, a loop until stopped.
  static std::unique_ptr<AudioDevice> CreateSilent();

  // Null with `error` set when the file cannot be read. The mixer decodes later, on its worker
  // or when the clip is first played: a file that is not audio then plays nothing, logged once.
  virtual std::shared_ptr<AudioClip> Load(const std::string& path, ClipKind kind,
                                          std::string* error) = 0;
  virtual int Play(const AudioClip& clip, bool loop, float volume) = 0;  // -1: not started
  virtual void Stop(int voice) = 0;
  virtual bool IsPlaying(int voice) const = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  // Advances the silent device's clock; the mixer keeps its own time.
  virtual void Update(double /*seconds*/) {}
};

// Whether `path` opens as a file; `error` says why not.
bool ReadableFile(const std::string& path, std::string* error);

}  // namespace eng::audio
