/*
 * Keeps one clip per path and kind for the current device, and lets each source hold at most one
 * voice on it. A source finds the system on first need, hands the device its clip, loop flag and
 * volume, and keeps the returned voice id for later stops, volume changes and queries. Without a
 * system, these calls do nothing.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace eng::audio {

AudioSystem* AudioSystem::Find(Engine& engine) {
  return engine.FindSystemOfType<AudioSystem>(true);
}

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
  clips_.clear();  // clips belong to the device that loaded them
  device_ = device ? std::move(device) : AudioDevice::CreateSilent();
}

std::shared_ptr<AudioClip> AudioSystem::LoadClip(const std::string& path, ClipKind kind) {
  auto key = std::make_pair(path, kind);
  if (auto it = clips_.find(key); it != clips_.end()) return it->second;
  std::string error;
  std::shared_ptr<AudioClip> clip = device_->Load(path, kind, &error);
  if (!clip) {
    Log::Warning("audio clip \"" + path + "\" cannot be played: " + error);
    // The invalid clip is stored too, so a failed path is not tried again until SetDevice empties
    // the map.
    clip = std::make_shared<AudioClip>(path, kind, nullptr, 0);
  }
  clips_[key] = clip;
  return clip;
}

void AudioSystem::Update() {
  device_->Update(time().unscaledDeltaTime());
}

AudioSystem* AudioSource::system() const {
  if (!system_) system_ = AudioSystem::Find(engine());
  return system_.get();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (AudioSystem* s = system(); s && voice_ >= 0) s->device().SetVolume(voice_, volume_);
}

void AudioSource::Play() {
  AudioSystem* s = system();
  // Checked before Stop, so a refused play leaves the current voice running.
  if (!s || !clip_ || !clip_->valid() || !isActiveAndEnabled()) return;
  Stop();
  voice_ = s->device().Play(*clip_, loop_, volume_);
}

void AudioSource::Stop() {
  if (voice_ < 0) return;
  if (AudioSystem* s = system()) s->device().Stop(voice_);
  voice_ = -1;
}

bool AudioSource::isPlaying() const {
  AudioSystem* s = system();
  return s && voice_ >= 0 && s->device().IsPlaying(voice_);
}

}  // namespace eng::audio
