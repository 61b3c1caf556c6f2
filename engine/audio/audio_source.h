#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/audio/audio_device.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class Engine;
}

namespace eng::audio {

// The app's audio: the device and the loaded clips, one per app (on a persistent object).
class AudioSystem : public Component {
 public:
  static AudioSystem* Find(Engine& engine);

  // Silent until a device is set.
  void SetDevice(std::unique_ptr<AudioDevice> device);
  AudioDevice& device() { return *device_; }

  // Loaded once per path and kind. A missing or unreadable file is logged the first time and gives
  // an invalid clip, which plays nothing.
  std::shared_ptr<AudioClip> LoadClip(const std::string& path, ClipKind kind);

  void Update() override;

 private:
  std::unique_ptr<AudioDevice> device_ = AudioDevice::CreateSilent();
  // After the device, so that they are freed first.
  std::map<std::pair<std::string, ClipKind>, std::shared_ptr<AudioClip>> clips_;
};

// Plays one clip at a time, at a volume, once or looping. Stops when disabled or destroyed.
class AudioSource : public Component {
 public:
  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // Stops what plays.
  void SetClip(std::shared_ptr<AudioClip> clip);
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  float volume() const { return volume_; }
  void SetVolume(float volume);

  // Starts the clip from its beginning (stopping this source's previous play).
  void Play();
  void Stop();
  bool isPlaying() const;

  void OnDisable() override { Stop(); }

 private:
  AudioSystem* system() const;

  std::shared_ptr<AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1;
  int voice_ = -1;
  mutable Handle<AudioSystem> system_;
};

}  // namespace eng::audio
