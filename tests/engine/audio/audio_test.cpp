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

namespace eng::audio {
namespace {

namespace fs = std::filesystem;

// A silent 16-bit mono WAV file of the given length.
void WriteWav(const fs::path& path, double seconds) {
  const uint32_t rate = 8000, bytesPerSample = 2;
  const auto data = static_cast<uint32_t>(seconds * rate) * bytesPerSample;
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  auto u16 = [&](uint16_t v) {
    out.put(static_cast<char>(v & 0xFF));
    out.put(static_cast<char>(v >> 8));
  };
  out.write("RIFF", 4);
  u32(36 + data);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(rate);
  u32(rate * bytesPerSample);
  u16(bytesPerSample);
  u16(16);
  out.write("data", 4);
  u32(data);
  std::string zeros(data, '\0');
  out.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
}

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
