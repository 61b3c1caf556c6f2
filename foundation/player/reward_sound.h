#pragma once
#include <functional>

namespace brimble {

// The clips of reward animations, played through the app's clip manager.
enum class RewardSound { CoinPop, GemPop, CoinReceived, GemReceived, LevelUp };

// Plays a clip; with `overlap` false a clip that is already playing is not started again.
using RewardSoundPlayer = std::function<void(RewardSound sound, bool overlap)>;

}  // namespace brimble
