#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/audio_device.h"
#include "foundation/model/game_enums.h"

namespace brimble {

// The names of the app's clips; code plays clips only by these.
enum class AudioName : int32_t {
  Shuffle = 0,
  Skip = 1,
  MainMenu = 2,
  Pop = 3,
  CardDraw = 4,
  CardPlace = 5,
  CountDown = 6,
  Explosion = 7,
  Spark = 8,
  Win = 9,
  Lose = 10,
  GamePlay = 11,
  Tab = 12,
  CoinReceived = 13,
  GemReceived = 14,
  CoinPop = 15,
  GemPop = 16,
  Success = 17,
  YourTurn = 18,
  ButtonTap = 19,
  Error = 20,
  SeeTheFuture = 21,
  CardTap = 22,
  Popup = 23,
  Shock = 24,
  LevelUp = 25,
  BombHitSound = 26,
  SuperSkip = 27,
  FavorSound = 28,
  PickAndObserve = 29,
  Wheel = 30,
  SwapSound = 31,
  SwapSlapSound = 32,
  Spinner = 33,
  MatchLight = 34,
  Tornado = 35,
  BurnSameNotBurned = 36,
  BurnSame = 37,
  Spy = 38,
  SpecialDraw = 39,
  TomatoGift = 40,
  EggGift = 41,
  FlowerGift = 42,
  HeartGift = 43,
  CocaGift = 44,
  BoxGift = 45,
};

// One row of the clip table: a named clip (which may be missing), music or sound, and its own
// loudness factor.
struct AudioData {
  AudioName Name = AudioName::Shuffle;
  std::shared_ptr<eng::audio::AudioClip> Clip;
  AudioType Type = AudioType::Sounds;
  float BaseVolume = 1;
};

}  // namespace brimble
