#pragma once
#include <functional>

namespace brimble {

// The clips of reward animations.
enum class RewardSound { CoinPop, GemPop, CoinReceived, GemReceived, LevelUp };

// Plays a clip; with `overlap` false a clip that is already playing is restarted, not doubled.
using RewardSoundPlayer = std::function<void(RewardSound sound, bool overlap)>;

// Through `player` when set, else through the app's clip manager (nothing without one).
void PlayRewardSound(const RewardSoundPlayer& player, RewardSound sound, bool overlap);

}  // namespace brimble
