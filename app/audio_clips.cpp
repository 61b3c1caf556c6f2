/*
 * Binds each audio name to its file, kind and volume in one compile-time table and turns that
 * table into loaded clips. LoadAudioClips walks the rows in table order, has the audio system load
 * each file from the given folder and appends the result to the manager. AudioClipFiles hands out
 * the same rows without loading anything. The constant table is the only state kept here.
 */
#include "app/audio_clips.h"

#include <array>

#include "engine/audio/audio_source.h"
#include "foundation/services/audio/audio_clip_manager.h"

namespace brimble {
namespace {

using N = AudioName;
constexpr AudioType kMusic = AudioType::Music;
constexpr AudioType kSound = AudioType::Sounds;
// The loops sit under the effects; the effects' files carry their own levels.
constexpr float kMusicVolume = 0.6f;

// The length is part of the type: a 47th row without raising 46 does not compile, while a length
// above the number of rows does compile and fills the end with zeroed rows whose file name is
// empty.
constexpr std::array<ClipFile, 46> kClips = {{
    {N::Shuffle, "shuffle.ogg", kSound, 1},
    {N::Skip, "skip.ogg", kSound, 1},
    {N::MainMenu, "main_menu.ogg", kMusic, kMusicVolume},
    {N::Pop, "pop.ogg", kSound, 1},
    {N::CardDraw, "card_draw.ogg", kSound, 1},
    {N::CardPlace, "card_place.ogg", kSound, 1},
    {N::CountDown, "count_down.ogg", kSound, 1},
    {N::Explosion, "explosion.ogg", kSound, 1},
    {N::Spark, "spark.ogg", kSound, 1},
    {N::Win, "win.ogg", kSound, 1},
    {N::Lose, "lose.ogg", kSound, 1},
    {N::GamePlay, "game_play.ogg", kMusic, kMusicVolume},
    {N::Tab, "tab.ogg", kSound, 1},
    {N::CoinReceived, "coin_received.ogg", kSound, 1},
    {N::GemReceived, "gem_received.ogg", kSound, 1},
    {N::CoinPop, "coin_pop.ogg", kSound, 1},
    {N::GemPop, "gem_pop.ogg", kSound, 1},
    {N::Success, "success.ogg", kSound, 1},
    {N::YourTurn, "your_turn.ogg", kSound, 1},
    {N::ButtonTap, "button_tap.ogg", kSound, 1},
    {N::Error, "error.ogg", kSound, 1},
    {N::SeeTheFuture, "see_the_future.ogg", kSound, 1},
    {N::CardTap, "card_tap.ogg", kSound, 1},
    {N::Popup, "popup.ogg", kSound, 1},
    {N::Shock, "shock.ogg", kSound, 1},
    {N::LevelUp, "level_up.ogg", kSound, 1},
    {N::BombHitSound, "bomb_hit_sound.ogg", kSound, 1},
    {N::SuperSkip, "super_skip.ogg", kSound, 1},
    {N::FavorSound, "favor_sound.ogg", kSound, 1},
    {N::PickAndObserve, "pick_and_observe.ogg", kSound, 1},
    {N::Wheel, "wheel.ogg", kSound, 1},
    {N::SwapSound, "swap_sound.ogg", kSound, 1},
    {N::SwapSlapSound, "swap_slap_sound.ogg", kSound, 1},
    {N::Spinner, "spinner.ogg", kSound, 1},
    {N::MatchLight, "match_light.ogg", kSound, 1},
    {N::Tornado, "tornado.ogg", kSound, 1},
    {N::BurnSameNotBurned, "burn_same_not_burned.ogg", kSound, 1},
    {N::BurnSame, "burn_same.ogg", kSound, 1},
    {N::Spy, "spy.ogg", kSound, 1},
    {N::SpecialDraw, "special_draw.ogg", kSound, 1},
    {N::TomatoGift, "tomato_gift.ogg", kSound, 1},
    {N::EggGift, "egg_gift.ogg", kSound, 1},
    {N::FlowerGift, "flower_gift.ogg", kSound, 1},
    {N::HeartGift, "heart_gift.ogg", kSound, 1},
    {N::CocaGift, "coca_gift.ogg", kSound, 1},
    {N::BoxGift, "box_gift.ogg", kSound, 1},
}};

}  // namespace

// The span points into the constant table, so it stays valid for the whole run.
std::span<const ClipFile> AudioClipFiles() {
  return kClips;
}

// Appends without clearing first, so a second call on the same manager adds every row again.
void LoadAudioClips(AudioClipManager& manager, eng::audio::AudioSystem& system,
                    const std::filesystem::path& folder) {
  for (const ClipFile& row : kClips) {
    // Only Music rows become music clips; a row of another type loads as a sound.
    const eng::audio::ClipKind kind =
        row.type == kMusic ? eng::audio::ClipKind::Music : eng::audio::ClipKind::Sound;
    manager.audios.push_back(AudioData{
        row.name, system.LoadClip((folder / row.file).string(), kind), row.type, row.baseVolume});
  }
}

}  // namespace brimble
