/*
 * Exercises the audio manager over a small pool of sources: which source a sound gets, what is
 * stopped to make way for it, and how loud it plays. One frame after its start the manager plays
 * the music of the current scene, so most tests step a Frame before they look. Stored settings
 * reach it through SettingsChanged, which also reports the switches to analytics. The last tests
 * change scenes, with a manager that outlives them and with one that meets another already
 * registered.
 */
#include "foundation/services/audio/audio_clip_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/services/audio/audio_fixture.h"
#include "foundation/services/audio/audio_log_lines.h"

namespace brimble {
namespace {

using eng::audio::AudioSource;
using testing::AudioFixture;

// Counts over the whole pool, which shows a second copy of a sound that IsAudioPlaying, asked by
// name, would hide. Handles that have become empty are skipped.
int PlayingCount(const AudioClipManager& m) {
  int n = 0;
  for (auto& s : m.sources())
    if (s && s->isPlaying()) ++n;
  return n;
}

TEST_F(AudioFixture, TheSceneMusicStartsOneFrameAfterTheManagerAndKeepsPlaying) {
  AudioClipManager* m = MakeManager();
  EXPECT_EQ(AudioClipManager::Instance(), m);
  EXPECT_FALSE(m->IsAudioPlaying(AudioName::MainMenu));
  Frame();
  ASSERT_TRUE(m->IsAudioPlaying(AudioName::MainMenu));
  // The scene music is the first thing played and takes the first source; other tests rely on
  // finding it at index 0.
  AudioSource* music = m->sources()[0].get();
  EXPECT_TRUE(music->loop());

  // Asking again returns the playing source; the music is not restarted on another one.
  EXPECT_EQ(m->PlayAudio(AudioName::MainMenu, true, false), music);
  EXPECT_EQ(PlayingCount(*m), 1);
}

TEST_F(AudioFixture, NewMusicReplacesTheOld) {
  AudioClipManager* m = MakeManager();
  Frame();
  AudioSource* pop = m->PlayAudio(AudioName::Pop, true, false);
  AudioSource* match = m->PlayAudio(AudioName::GamePlay, true, false);
  ASSERT_NE(match, nullptr);
  EXPECT_TRUE(m->IsAudioPlaying(AudioName::GamePlay));
  EXPECT_FALSE(m->IsAudioPlaying(AudioName::MainMenu));
  EXPECT_TRUE(pop->isPlaying());  // sounds are left alone
  // The sound and the match music; a third would mean that the menu music was still running.
  EXPECT_EQ(PlayingCount(*m), 2);
  for (auto& s : m->sources())
    EXPECT_NE(s->clip(), m->audios[0].Clip) << "the old music keeps no source";
}

TEST_F(AudioFixture, ASoundIsRestartedOnAnotherSourceUnlessCopiesAreAllowed) {
  AudioClipManager* m = MakeManager();
  Frame();
  AudioSource* first = m->PlayAudio(AudioName::Pop, false, false);
  AudioSource* second = m->PlayAudio(AudioName::Pop, false, false);
  ASSERT_TRUE(first && second);
  // The first source is stopped but not used again for the same request, so a restart needs a
  // second free source.
  EXPECT_NE(first, second);
  EXPECT_FALSE(first->isPlaying());
  EXPECT_TRUE(second->isPlaying());

  AudioSource* third = m->PlayAudio(AudioName::Pop, false, true);
  ASSERT_NE(third, nullptr);
  EXPECT_TRUE(second->isPlaying());
  EXPECT_TRUE(third->isPlaying());
  EXPECT_EQ(PlayingCount(*m), 3);  // the music and two copies: the pool is full

  eng::LogCapture log;
  // With copies allowed nothing is stopped to make room, so a full pool gives null and a log line.
  EXPECT_EQ(m->PlayAudio(AudioName::Pop, false, true), nullptr);
  EXPECT_TRUE(log.Contains(kNoAudioSource));
  // Without copies the playing one is stopped first, even when no source is free.
  EXPECT_EQ(m->PlayAudio(AudioName::Pop, false, false), nullptr);
  // The failed call stopped one copy and started none, so three playing sources became two: the
  // music and the other copy.
  EXPECT_EQ(PlayingCount(*m), 2);

  // A sound ends by itself after its length.
  for (int i = 0; i < 70; ++i) Frame();
  // Seventy frames at sixty a second are a little over one second.
  EXPECT_FALSE(m->IsAudioPlaying(AudioName::Pop));
}

TEST_F(AudioFixture, AMissingClipOrRowIsLoggedAndPlaysNothing) {
  AudioClipManager* m = MakeManager();
  Frame();
  eng::LogCapture log;
  // This name has a row without a clip, while Explosion below has no row at all; the two log
  // different lines.
  EXPECT_EQ(m->PlayAudio(AudioName::ButtonTap, false, false), nullptr);
  EXPECT_TRUE(log.Contains(kAudioClipMissing));
  EXPECT_EQ(m->PlayAudio(AudioName::Explosion, false, false), nullptr);
  EXPECT_TRUE(log.Contains(kAudioFileMissing));
  EXPECT_EQ(PlayingCount(*m), 1);
  m->StopAudio(AudioName::Explosion);  // nothing to stop, no crash
  EXPECT_FALSE(m->IsAudioPlaying(AudioName::Explosion));
}

TEST_F(AudioFixture, VolumesFollowTheStoredSettingsTheClipAndTheCap) {
  AudioClipManager* m = MakeManager();
  Frame();
  AudioSource* music = m->sources()[0].get();
  AudioSource* pop = m->PlayAudio(AudioName::Pop, true, false);
  ASSERT_NE(pop, nullptr);
  // Nothing stored: full volume times the clip's own factor.
  EXPECT_FLOAT_EQ(music->volume(), 0.5f);
  EXPECT_FLOAT_EQ(pop->volume(), 0.8f);

  prefs().SaveVolume(37, AudioType::Sounds);
  // The setting was saved straight to the preferences, and this call makes the manager apply it to
  // sources that are already playing.
  m->SettingsChanged();
  EXPECT_FLOAT_EQ(pop->volume(), 0.37f * 0.8f);
  EXPECT_FLOAT_EQ(music->volume(), 0.5f);

  // The cap lowers everything, also sounds that start later and after a settings change.
  m->SetSoundCap(0.2f);
  // The cap is a factor and not an upper limit: 0.2 times 0.5 gives 0.1, where a limit would have
  // left 0.2.
  EXPECT_FLOAT_EQ(music->volume(), 0.2f * 0.5f);
  EXPECT_FLOAT_EQ(pop->volume(), 0.2f * 0.37f * 0.8f);
  AudioSource* later = m->PlayAudio(AudioName::Pop, false, true);
  ASSERT_NE(later, nullptr);
  EXPECT_FLOAT_EQ(later->volume(), 0.2f * 0.37f * 0.8f);
  m->SettingsChanged();
  EXPECT_FLOAT_EQ(music->volume(), 0.2f * 0.5f);
  m->SetSoundCap(1);
  // Back to exactly 0.5, so the volume is worked out afresh from its factors and the earlier cap
  // leaves no trace.
  EXPECT_FLOAT_EQ(music->volume(), 0.5f);
  EXPECT_FLOAT_EQ(later->volume(), 0.37f * 0.8f);
}

TEST_F(AudioFixture, SwitchesSilenceTheirKindAndAreReported) {
  // Made ready before the manager exists, so that the events of its first pass are among those
  // counted below.
  ReadyAnalytics();
  AudioClipManager* m = MakeManager();
  Frame();
  ASSERT_NE(m->PlayAudio(AudioName::Pop, true, false), nullptr);

  prefs().DisableSounds();
  m->SettingsChanged();
  EXPECT_FALSE(m->IsAudioPlaying(AudioName::Pop));
  EXPECT_TRUE(m->IsAudioPlaying(AudioName::MainMenu));
  EXPECT_EQ(m->PlayAudio(AudioName::Pop, false, false), nullptr);

  prefs().DisableMusics();
  m->SettingsChanged();
  EXPECT_FALSE(m->IsAudioPlaying(AudioName::MainMenu));
  EXPECT_EQ(m->PlayAudio(AudioName::MainMenu, true, false), nullptr);

  prefs().EnableMusics();
  m->SettingsChanged();
  EXPECT_TRUE(m->IsAudioPlaying(AudioName::MainMenu));

  std::vector<std::string> lines = sink.Lines();
  auto count = [&](const char* name) {
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
      // The closing quote is part of the search, so a longer event name with the same beginning
      // does not count.
      return l.find(R"("call":"design","name":")" + std::string(name) + "\"") != std::string::npos;
    });
  };
  EXPECT_EQ(count("Audio:Sound is enabled"), 1);  // the first pass, one frame after start
  // Both switches are reported in each of the four passes: at the start, after sounds off, after
  // music off and after music on. Sounds are off in the last three, and music is off in the third
  // alone.
  EXPECT_EQ(count("Audio:Sound is disabled"), 3);
  EXPECT_EQ(count("Audio:Music is disabled"), 1);
  EXPECT_EQ(count("Audio:Music is enabled"), 3);
}

TEST_F(AudioFixture, StoppingByNameNowOrWithAFade) {
  AudioClipManager* m = MakeManager();
  Frame();
  AudioSource* pop = m->PlayAudio(AudioName::Pop, true, false);
  ASSERT_NE(pop, nullptr);
  m->StopAudio(AudioName::Pop);
  EXPECT_FALSE(pop->isPlaying());
  EXPECT_EQ(pop->clip(), nullptr);

  AudioSource* music = m->sources()[0].get();
  // A fade of half a second, which is thirty frames.
  m->StopAudio(AudioName::MainMenu, 0.5f);
  for (int i = 0; i < 15; ++i) Frame();  // a quarter of a second
  EXPECT_TRUE(music->isPlaying());
  EXPECT_GT(music->volume(), 0.0f);
  // Halfway through, the volume must lie strictly between silence and the clip's starting 0.5.
  EXPECT_LT(music->volume(), 0.5f);
  // Thirty-five frames in all, safely past the thirty that the fade takes.
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_FALSE(music->isPlaying());
  EXPECT_EQ(music->clip(), nullptr);
}

TEST_F(AudioFixture, StopAllAudiosKeepsTheMusic) {
  AudioClipManager* m = MakeManager();
  Frame();
  m->PlayAudio(AudioName::Pop, true, false);
  // A second copy, so that StopAllAudios has more than one source of the same name to stop.
  m->PlayAudio(AudioName::Pop, true, true);
  m->StopAllAudios();
  EXPECT_FALSE(m->IsAudioPlaying(AudioName::Pop));
  EXPECT_TRUE(m->IsAudioPlaying(AudioName::MainMenu));
}

TEST_F(AudioFixture, TheMatchSceneStartsItsOwnMusic) {
  engine().scenes().Register(1, [](eng::Scene&) {});
  // The match scene is loaded before the manager is made, so the manager finds it current when it
  // picks its first music.
  engine().scenes().LoadScene(1);
  Frame();
  AudioClipManager* m = MakeManager();
  Frame();
  EXPECT_TRUE(m->IsAudioPlaying(AudioName::GamePlay));
  EXPECT_FALSE(m->IsAudioPlaying(AudioName::MainMenu));
}

TEST_F(AudioFixture, AManagerThatServesTheRunGivesEachSceneItsMusic) {
  engine().scenes().Register(1, [](eng::Scene&) {});
  AudioClipManager* m = MakeManager();
  // Keeps the manager alive through the scene loads below, which would otherwise destroy it with
  // its scene.
  engine().DontDestroyOnLoad(&m->gameObject());
  ReadyAnalytics();
  Frame();
  EXPECT_TRUE(m->IsAudioPlaying(AudioName::MainMenu));
  // Goes to the match, back to the menu and to the match again, so a scene visited before must get
  // its music too.
  for (int scene : {1, 0, 1}) {
    SCOPED_TRACE(scene);
    // Emptied before the load, so the two events expected at the end, one for each switch, belong
    // to this scene alone.
    sink.Clear();
    engine().scenes().LoadScene(scene);
    Frame();  // loaded
    Frame();  // one frame later
    EXPECT_EQ(m->IsAudioPlaying(AudioName::GamePlay), scene == 1);
    EXPECT_EQ(m->IsAudioPlaying(AudioName::MainMenu), scene == 0);
    EXPECT_EQ(PlayingCount(*m), 1);
    // Once per scene, as a manager of the scene's own would report it.
    EXPECT_EQ(sink.Calls("game", "design").size(), 2u);
  }
}

TEST_F(AudioFixture, AManagerLoadedOnTopRemovesItselfAndTheNextSceneRegistersItsOwn) {
  AudioClipManager* first = MakeManager();
  Frame();
  engine().scenes().Register(2, [this](eng::Scene& s) {
    eng::GameObject* o = s.CreateObject("Tutorial audio");
    o->AddComponent<AudioClipManager>()->audios = {
        {AudioName::MainMenu, Clip("theme.wav", eng::audio::ClipKind::Music), AudioType::Music, 1}};
    o->CreateChild("Source")->AddComponent<AudioSource>();
  });
  // Additive loading leaves the first scene and its manager in place, so two managers meet.
  engine().scenes().LoadScene(2, eng::LoadSceneMode::Additive);
  Frame();
  Frame();
  EXPECT_EQ(AudioClipManager::Instance(), first);
  // Counts the components themselves: the newcomer must be gone, not merely passed over by
  // Instance.
  EXPECT_EQ(engine().FindObjectsOfType<AudioClipManager>(true).size(), 1u);
  EXPECT_TRUE(first->IsAudioPlaying(AudioName::MainMenu));

  // The menu's manager goes with its scene; the next scene's manager takes over.
  engine().scenes().Register(3, [this](eng::Scene& s) { MakeManager(&s); });
  // Loaded without the additive mode, so the scene that holds the first manager is unloaded.
  engine().scenes().LoadScene(3);
  Frame();
  AudioClipManager* next = AudioClipManager::Instance();
  ASSERT_NE(next, nullptr);
  // Checks the owning scene and not the address, because a new object may be given the memory of
  // the old one.
  EXPECT_EQ(next->gameObject().scene(), engine().scenes().GetLoadedScene(3));
}

}  // namespace
}  // namespace brimble
