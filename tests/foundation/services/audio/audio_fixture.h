#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/storage/memory_key_value_store.h"
#include "foundation/services/analytics/analytics_run.h"
#include "foundation/services/audio/audio_clip_manager.h"
#include "platform/analytics/recording_sink.h"
#include "support/temp_folder.h"
#include "support/wav_file.h"

namespace brimble::testing {

using eng::testing::WriteWav;

// The app's audio on the silent device: local state, the analytics facade, and a manager in the
// active scene with a pool of three sources and a small clip table. Every row has a real clip
// except ButtonTap, whose file is missing.
class AudioFixture : public ::testing::Test {
 protected:
  static constexpr int kPoolSize = 3;

  AudioFixture() {
    WriteWav(folder.path() / "theme.wav", 30);
    WriteWav(folder.path() / "match.wav", 30);
    WriteWav(folder.path() / "pop.wav", 1);
    eng::GameObject* audio = engine().CreateObject("Audio");
    engine().DontDestroyOnLoad(audio);
    system = audio->AddComponent<eng::audio::AudioSystem>();
  }

  eng::Engine& engine() { return run.engine(); }
  PlayerPrefsManager& prefs() { return run.prefs(); }
  void Frame() { run.Frame(); }

  std::shared_ptr<eng::audio::AudioClip> Clip(const char* file, eng::audio::ClipKind kind) {
    return system->LoadClip((folder.path() / file).string(), kind);
  }

  // A manager in `scene` (the active one when null), as a scene builder makes it.
  AudioClipManager* MakeManager(eng::Scene* scene = nullptr) {
    using eng::audio::ClipKind;
    eng::Engine::ConstructionScope scope(engine());
    eng::GameObject* o = engine().CreateObject("AudioClipManager", scene);
    auto* m = o->AddComponent<AudioClipManager>();
    m->audios = {
        {AudioName::MainMenu, Clip("theme.wav", ClipKind::Music), AudioType::Music, 0.5f},
        {AudioName::GamePlay, Clip("match.wav", ClipKind::Music), AudioType::Music, 1},
        {AudioName::Pop, Clip("pop.wav", ClipKind::Sound), AudioType::Sounds, 0.8f},
        {AudioName::ButtonTap, Clip("tap.wav", ClipKind::Sound), AudioType::Sounds, 1},
    };
    for (int i = 0; i < kPoolSize; ++i)
      o->CreateChild("Source")->AddComponent<eng::audio::AudioSource>();
    return m;
  }

  // Both analytics services ready and their set-up lines cleared.
  void ReadyAnalytics() {
    run.facade().Initialize();
    ASSERT_TRUE(sink.CompleteGameAnalyticsInitialization());
    ASSERT_TRUE(sink.AnswerDependencies(::platform::analytics::DependencyStatus::Available));
    Frame();
    sink.Clear();
  }

  eng::testing::TempFolder folder;
  eng::MemoryKeyValueStore store;
  ::platform::analytics::RecordingAnalyticsSink sink;
  AnalyticsRun run{store, sink};
  eng::audio::AudioSystem* system = nullptr;
};

}  // namespace brimble::testing
