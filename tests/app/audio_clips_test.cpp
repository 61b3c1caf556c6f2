// The app's clip table: a file of its own for every clip name, and the music that follows the
// player from the menu into a match and back.
#include "app/audio_clips.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app_run.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/wav_info.h"
#include "foundation/services/audio/audio_clip_manager.h"
#include "foundation/startup/scene_loader.h"
#include "support/source_tree.h"

namespace brimble::testing {
namespace {

TEST(AudioClipFiles, EveryNameHasAFileOfItsOwn) {
  const auto rows = AudioClipFiles();
  ASSERT_EQ(rows.size(), static_cast<size_t>(AudioName::BoxGift) + 1);
  std::set<std::string_view> files;
  for (size_t i = 0; i < rows.size(); ++i) {
    const ClipFile& row = rows[i];
    SCOPED_TRACE(std::string(row.file));
    EXPECT_EQ(static_cast<size_t>(row.name), i);
    EXPECT_TRUE(files.insert(row.file).second) << "shared with another row";
    const bool music = row.name == AudioName::MainMenu || row.name == AudioName::GamePlay;
    EXPECT_EQ(row.type, music ? AudioType::Music : AudioType::Sounds);
    EXPECT_GT(row.baseVolume, 0);
    EXPECT_LE(row.baseVolume, 1);
    // A real Ogg Vorbis file: loops of several bars, effects of a few seconds at most.
    const double seconds =
        eng::audio::OggVorbisDuration(eng::testing::SourcePath("assets/audio") / row.file);
    if (music) {
      EXPECT_GE(seconds, 8);
    } else {
      EXPECT_GT(seconds, 0.02);
      EXPECT_LT(seconds, 3);
    }
  }
}

// Every row of the manager the app builds holds its own loaded clip.
TEST(AudioClipFiles, TheManagerLoadsEveryRowsOwnClip) {
  eng::Engine engine;
  eng::Engine::ConstructionScope building(engine);
  eng::GameObject* audio = engine.CreateObject("Audio");
  auto* system = audio->AddComponent<eng::audio::AudioSystem>();
  auto* manager = audio->AddComponent<AudioClipManager>();
  LoadAudioClips(*manager, *system, eng::testing::SourcePath("assets/audio"));
  ASSERT_EQ(manager->audios.size(), AudioClipFiles().size());
  std::set<const eng::audio::AudioClip*> clips;
  for (const AudioData& row : manager->audios) {
    ASSERT_TRUE(row.Clip && row.Clip->valid()) << static_cast<int>(row.Name);
    EXPECT_TRUE(clips.insert(row.Clip.get()).second);
    EXPECT_EQ(row.Clip->kind() == eng::audio::ClipKind::Music, row.Type == AudioType::Music);
    EXPECT_GT(row.Clip->duration(), 0);
  }
}

TEST(AppAudio, TheMusicFollowsThePlayerIntoTheMatchAndBack) {
  AppRun run;
  run.SignedIn();
  run.Start();
  ASSERT_TRUE(run.RunUntil([&] { return run.MenuUsable(); }));
  AudioClipManager* audio = AudioClipManager::Instance();
  ASSERT_NE(audio, nullptr);
  EXPECT_TRUE(audio->IsAudioPlaying(AudioName::MainMenu));
  // A tap in the menu plays over the music and leaves it alone.
  ASSERT_NE(audio->PlayAudio(AudioName::ButtonTap), nullptr);
  EXPECT_TRUE(audio->IsAudioPlaying(AudioName::MainMenu));

  // Building the table paints its card art, which takes seconds on a loaded machine.
  constexpr double kSceneBound = 90;
  ChangeScene(1);
  ASSERT_TRUE(
      run.RunUntil([&] { return audio->IsAudioPlaying(AudioName::GamePlay); }, kSceneBound));
  EXPECT_FALSE(audio->IsAudioPlaying(AudioName::MainMenu));
  ChangeScene(0);
  ASSERT_TRUE(
      run.RunUntil([&] { return audio->IsAudioPlaying(AudioName::MainMenu); }, kSceneBound));
  EXPECT_FALSE(audio->IsAudioPlaying(AudioName::GamePlay));
}

}  // namespace
}  // namespace brimble::testing
