#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/wav_info.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "support/wav_file.h"

namespace eng::audio {
namespace {

namespace fs = std::filesystem;

using eng::testing::WriteWav;

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() {
    dir = fs::temp_directory_path() / ("brimble-audio-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    WriteWav(dir / "tap.wav", 0.5);
    WriteWav(dir / "theme.wav", 2.0);
    GameObject* o = engine.CreateObject("Audio");
    system = o->AddComponent<AudioSystem>();
    source = engine.CreateObject("Speaker")->AddComponent<AudioSource>();
  }
  ~AudioTest() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  std::string Path(const char* name) const { return (dir / name).string(); }

  fs::path dir;
  Engine engine;
  AudioSystem* system = nullptr;
  AudioSource* source = nullptr;
};

TEST_F(AudioTest, WavHeaderGivesTheLength) {
  EXPECT_DOUBLE_EQ(WavDuration(Path("tap.wav")), 0.5);
  EXPECT_DOUBLE_EQ(WavDuration(Path("missing.wav")), 0);
}

TEST_F(AudioTest, SilentSoundPlaysForItsLengthAndLoopsUntilStopped) {
  source->SetClip(system->LoadClip(Path("tap.wav"), ClipKind::Sound));
  ASSERT_TRUE(source->clip()->valid());
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  engine.Step(0.3);
  EXPECT_TRUE(source->isPlaying());
  engine.Step(0.3);
  EXPECT_FALSE(source->isPlaying());

  source->SetLoop(true);
  source->Play();
  engine.StepFrames(120);
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());

  // Disabling the object stops its sound.
  source->Play();
  source->gameObject().SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  source->Play();  // an inactive source does not start
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, NewMusicReplacesTheOldAndSoundsMixAlongside) {
  auto* other = engine.CreateObject("Other")->AddComponent<AudioSource>();
  auto* sfx = engine.CreateObject("Sfx")->AddComponent<AudioSource>();
  source->SetClip(system->LoadClip(Path("theme.wav"), ClipKind::Music));
  other->SetClip(system->LoadClip(Path("tap.wav"), ClipKind::Music));
  sfx->SetClip(system->LoadClip(Path("tap.wav"), ClipKind::Sound));
  source->Play();
  sfx->Play();
  other->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(other->isPlaying());
  EXPECT_TRUE(sfx->isPlaying());
  // The same path is one clip.
  EXPECT_EQ(system->LoadClip(Path("theme.wav"), ClipKind::Music), source->clip());
}

TEST_F(AudioTest, MissingClipIsLoggedOnceAndPlaysNothing) {
  LogCapture log;
  auto clip = system->LoadClip(Path("nope.ogg"), ClipKind::Sound);
  auto again = system->LoadClip(Path("nope.ogg"), ClipKind::Sound);
  ASSERT_TRUE(clip);
  EXPECT_FALSE(clip->valid());
  EXPECT_EQ(clip, again);
  EXPECT_EQ(log.Count("nope.ogg"), 1);
  source->SetClip(clip);
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  engine.Step(0.1);
}

TEST_F(AudioTest, ClipsOfAReplacedDeviceDoNotPlayOnTheNewOne) {
  source->SetClip(system->LoadClip(Path("tap.wav"), ClipKind::Sound));
  system->SetDevice(AudioDevice::CreateSilent());
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  source->SetClip(system->LoadClip(Path("tap.wav"), ClipKind::Sound));
  source->Play();
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, MixerPlaysAndStopsOnTheDummyDriver) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string error;
  auto mixer = AudioDevice::CreateMixer(&error);
  if (!mixer) GTEST_SKIP() << "no mixer: " << error;
  system->SetDevice(std::move(mixer));
  source->SetClip(system->LoadClip(Path("theme.wav"), ClipKind::Sound));
  ASSERT_TRUE(source->clip()->valid());
  source->SetVolume(0.5f);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  auto music = engine.CreateObject("Music")->AddComponent<AudioSource>();
  music->SetClip(system->LoadClip(Path("theme.wav"), ClipKind::Music));
  music->SetLoop(true);
  music->Play();
  EXPECT_TRUE(music->isPlaying());
  music->Stop();
  EXPECT_FALSE(music->isPlaying());
}

}  // namespace
}  // namespace eng::audio
