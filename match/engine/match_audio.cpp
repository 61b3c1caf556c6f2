/*
 * Passes the match's sound calls to the app's clip manager. With no manager, playing and stopping
 * do nothing and IsPlaying answers false.
 */
#include "match/engine/match_audio.h"

#include "foundation/services/audio/audio_clip_manager.h"

namespace brimble {
namespace {

// Converts by number, so a sound must have the same value in both enums.
AudioName NameOf(MatchSound sound) {
  return static_cast<AudioName>(static_cast<int32_t>(sound));
}

}  // namespace

void MatchAudio::Play(MatchSound sound, bool loop) {
  if (AudioClipManager* clips = AudioClipManager::Instance()) clips->PlayAudio(NameOf(sound), loop);
}

bool MatchAudio::IsPlaying(MatchSound sound) const {
  AudioClipManager* clips = AudioClipManager::Instance();
  return clips && clips->IsAudioPlaying(NameOf(sound));
}

void MatchAudio::Stop(MatchSound sound) {
  if (AudioClipManager* clips = AudioClipManager::Instance()) clips->StopAudio(NameOf(sound));
}

}  // namespace brimble
