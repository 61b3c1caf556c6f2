// The match's sounds go to the app's clip manager by the same names.
#include "match/engine/match_audio.h"

#include <gtest/gtest.h>

#include "foundation/services/audio/audio_fixture.h"

namespace brimble {
namespace {

class MatchAudioTest : public testing::AudioFixture {};

TEST_F(MatchAudioTest, PlaysStopsAndAsksByTheClipTablesNames) {
  AudioClipManager* clips = MakeManager();
  clips->audios.push_back(
      {AudioName::CountDown, Clip("pop.wav", eng::audio::ClipKind::Sound), AudioType::Sounds, 1});
  MatchAudio* audio = nullptr;
  {
    eng::Engine::ConstructionScope scope(engine());
    audio = engine().CreateObject("MatchAudio")->AddComponent<MatchAudio>();
  }
  Frame();
  EXPECT_FALSE(audio->IsPlaying(MatchSound::CountDown));
  audio->Play(MatchSound::CountDown, true);
  EXPECT_TRUE(audio->IsPlaying(MatchSound::CountDown));
  EXPECT_TRUE(clips->IsAudioPlaying(AudioName::CountDown));
  audio->Stop(MatchSound::CountDown);
  EXPECT_FALSE(clips->IsAudioPlaying(AudioName::CountDown));
  // A sound the table has no row for plays nothing and breaks nothing.
  audio->Play(MatchSound::Shock, false);
  EXPECT_FALSE(audio->IsPlaying(MatchSound::Shock));
}

}  // namespace
}  // namespace brimble
