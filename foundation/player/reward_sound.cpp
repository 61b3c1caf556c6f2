/*
 * Plays a reward clip through the caller's player, or else maps it to the clip manager's own name
 * and plays it there.
 */
#include "foundation/player/reward_sound.h"

#include "foundation/services/audio/audio_clip_manager.h"
#include "foundation/services/audio/audio_name.h"

namespace brimble {
namespace {

AudioName ClipOf(RewardSound sound) {
  switch (sound) {
    case RewardSound::CoinPop:
      return AudioName::CoinPop;
    case RewardSound::GemPop:
      return AudioName::GemPop;
    case RewardSound::CoinReceived:
      return AudioName::CoinReceived;
    case RewardSound::GemReceived:
      return AudioName::GemReceived;
    // Leaves the switch for the shared return below, which also gives a value outside the
    // enumeration the level-up clip.
    case RewardSound::LevelUp:
      break;
  }
  return AudioName::LevelUp;
}

}  // namespace

void PlayRewardSound(const RewardSoundPlayer& player, RewardSound sound, bool overlap) {
  if (player) {
    player(sound, overlap);
  } else if (AudioClipManager* clips = AudioClipManager::Instance()) {
    clips->PlayAudio(ClipOf(sound), false, overlap);
  }
}

}  // namespace brimble
