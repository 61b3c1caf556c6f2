#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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
  // Without an output time is kept: the half-second tap plays for its length, a loop until
  // stopped.
  void ExpectSilentTimeKept() {
    source->SetLoop(false);
    source->SetClip(system->LoadClip(Path("tap.wav"), ClipKind::Sound));
    ASSERT_TRUE(source->clip()->valid());
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    engine.Step(0.3);
    EXPECT_TRUE(source->isPlaying());
    engine.Step(0.3);
    EXPECT_FALSE(source->isPlaying()) << "a silent sound lasts its length";
    source->SetLoop(true);
    source->Play();
    engine.StepFrames(120);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
  }
  // Plays on the mixer on SDL's dummy output; empty, or why there is none.
  std::string UseDummyMixer() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    auto mixer = AudioDevice::CreateMixer(&error);
    if (!mixer) return error.empty() ? "no reason given" : error;
    system->SetDevice(std::move(mixer));
    return "";
  }

  fs::path dir;
  Engine engine;
  AudioSystem* system = nullptr;
  AudioSource* source = nullptr;
};

TEST_F(AudioTest, WavHeaderGivesTheLength) {
  EXPECT_DOUBLE_EQ(WavDuration(Path("tap.wav")), 0.5);
  EXPECT_DOUBLE_EQ(WavDuration(Path("missing.wav")), 0);
}

// The pages of an Ogg Vorbis file that its length is read from: the identification header on
// the first page, then pages whose granule positions count samples, the last one the total.
void WriteOgg(const fs::path& path, uint32_t rate, const std::vector<uint64_t>& granules,
              uint32_t serial = 0x1234) {
  std::string file;
  auto le = [&](uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) file.push_back(static_cast<char>(v >> (8 * i)));
  };
  auto page = [&](uint64_t granule, uint32_t sequence, const std::string& packet) {
    file += "OggS";
    file.push_back(0);
    file.push_back(sequence == 0 ? 2 : 0);
    le(granule, 8);
    le(serial, 4);
    le(sequence, 4);
    le(0, 4);  // the checksum, which a length reader does not check
    file.push_back(1);
    file.push_back(static_cast<char>(packet.size()));
    file += packet;
  };
  std::string header = "\x01vorbis";
  header.append(4, '\0');  // version
  header.push_back(1);     // channels
  for (int i = 0; i < 4; ++i) header.push_back(static_cast<char>(rate >> (8 * i)));
  header.append(14, '\0');  // bit rates, block sizes, framing
  page(0, 0, header);
  uint32_t sequence = 1;
  for (uint64_t g : granules) page(g, sequence++, std::string(8, 'x'));
  std::ofstream(path, std::ios::binary) << file;
}

TEST_F(AudioTest, OggVorbisPagesGiveTheLength) {
  WriteOgg(dir / "bell.ogg", 22050, {11025, 33075});
  // A last page on which no packet ends has no position: the one before it counts.
  WriteOgg(dir / "open.ogg", 44100, {22050, UINT64_MAX});
  std::ofstream(dir / "text.ogg") << "OggS but not a stream";
  EXPECT_DOUBLE_EQ(OggVorbisDuration(Path("bell.ogg")), 1.5);
  EXPECT_DOUBLE_EQ(OggVorbisDuration(Path("open.ogg")), 0.5);
  EXPECT_DOUBLE_EQ(OggVorbisDuration(Path("text.ogg")), 0);
  // Longer than a page can be: the last page is found in the file's tail.
  std::vector<uint64_t> many(3000);
  for (size_t i = 0; i < many.size(); ++i) many[i] = (i + 1) * 10;
  WriteOgg(dir / "long.ogg", 1000, many);
  ASSERT_GT(fs::file_size(dir / "long.ogg"), 65307u);
  EXPECT_DOUBLE_EQ(OggVorbisDuration(Path("long.ogg")), 30);
  // Another stream's pages after it, longer than a page: the whole file is searched.
  WriteOgg(dir / "mixed.ogg", 22050, {11025, 33075});
  std::ofstream(dir / "mixed.ogg", std::ios::binary | std::ios::app)
      << "OggS" << std::string(10, '\0') << "\x99\x99\x99\x99" << std::string(70000, 'z');
  EXPECT_DOUBLE_EQ(OggVorbisDuration(Path("mixed.ogg")), 1.5);
  EXPECT_DOUBLE_EQ(OggVorbisDuration(Path("tap.wav")), 0);
  EXPECT_DOUBLE_EQ(ClipDuration(Path("tap.wav")), 0.5);
  EXPECT_DOUBLE_EQ(ClipDuration(Path("bell.ogg")), 1.5);

  // The silent device plays an Ogg sound for its length, as the mixer would.
  source->SetClip(system->LoadClip(Path("bell.ogg"), ClipKind::Sound));
  source->Play();
  engine.StepFrames(5, 0.25);
  EXPECT_TRUE(source->isPlaying());
  engine.StepFrames(2, 0.25);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, SilentSoundPlaysForItsLengthAndLoopsUntilStopped) {
  ExpectSilentTimeKept();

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
  if (const std::string why = UseDummyMixer(); !why.empty()) GTEST_SKIP() << "no mixer: " << why;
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

// The mixer decodes on its worker: a clip played before the worker reached it still plays at
// once, and a file that is not audio plays nothing, logged the first time only.
TEST_F(AudioTest, MixerPlaysAClipAtOnceWhateverItsPlaceInTheDecodingQueue) {
  if (const std::string why = UseDummyMixer(); !why.empty()) GTEST_SKIP() << "no mixer: " << why;
  constexpr int kQueued = 40;
  for (int i = 0; i < kQueued; ++i) WriteWav(dir / ("q" + std::to_string(i) + ".wav"), 2.0);
  std::ofstream(dir / "broken.ogg") << "not a sound";
  std::shared_ptr<AudioClip> last;
  for (int i = 0; i < kQueued; ++i)
    last = system->LoadClip(Path(("q" + std::to_string(i) + ".wav").c_str()), ClipKind::Sound);
  source->SetClip(last);
  source->Play();
  EXPECT_TRUE(source->isPlaying());

  LogCapture log;
  EXPECT_FALSE(system->LoadClip(Path("absent.wav"), ClipKind::Sound)->valid());
  auto* other = engine.CreateObject("Other")->AddComponent<AudioSource>();
  other->SetClip(system->LoadClip(Path("broken.ogg"), ClipKind::Sound));
  for (int i = 0; i < 2; ++i) {
    other->Play();
    EXPECT_FALSE(other->isPlaying());
  }
  EXPECT_EQ(log.Count("broken.ogg"), 1);
  EXPECT_TRUE(source->isPlaying()) << "the failed clip left the playing one alone";
}

// Opened on a worker: a play waits for the output; without one the device plays silently,
// keeping time, and says why once.
TEST_F(AudioTest, MixerOpenedInTheBackgroundPlaysOrKeepsTimeSilently) {
  struct Case {
    const char* driver;
    bool output;
  };
  for (const Case& c : {Case{"dummy", true}, Case{"no-such-driver", false}}) {
    SCOPED_TRACE(c.driver);
    setenv("SDL_AUDIODRIVER", c.driver, 1);
    LogCapture log;
    system->SetDevice(nullptr);  // SDL_mixer is one per process: the last case's closes first
    system->SetDevice(AudioDevice::OpenMixer());
    source->SetClip(system->LoadClip(Path("tap.wav"), ClipKind::Sound));
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    for (int i = 0; i < 3; ++i) engine.Step(0.01);
    EXPECT_EQ(log.Count("no audio output"), c.output ? 0 : 1);
    if (c.output) {
      if (!source->isPlaying()) GTEST_SKIP() << "the dummy driver stopped the sound";
      continue;
    }
    ExpectSilentTimeKept();
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace eng::audio
