/*
 * Checks the settings widget against the stored preferences and, where there is one, the running
 * audio manager. MakeWidget builds the widget with its slider and images by hand, and the first
 * Frame lets it show what is stored. After that the tests move the slider or toggle the switch,
 * and expect the preferences, the playing source and the widget's look to follow without another
 * frame.
 */
#include "foundation/services/audio/adjust_volume.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_tree.h"
#include "foundation/services/audio/audio_fixture.h"

namespace brimble {
namespace {

// The settings widget for one kind, beside a running manager.
class AdjustVolumeTest : public testing::AudioFixture {
 protected:
  AdjustVolume* MakeWidget(AudioType type) {
    eng::Engine::ConstructionScope scope(engine());
    eng::GameObject* o = engine().CreateObject("Volume");
    auto* w = o->AddComponent<AdjustVolume>();
    w->type = type;
    w->slider = o->CreateChild("Slider")->AddComponent<eng::ui::Slider>();
    // The slider counts from 0 to 100 while GetVolume answers from 0 to 1, so 42 on the slider is
    // read back as 0.42.
    w->slider->SetRange(0, 100);
    w->slider->SetWholeNumbers(true);
    w->fillerBar = o->CreateChild("Fill")->AddComponent<eng::ui::Image>();
    w->redLine = o->CreateChild("RedLine")->AddComponent<eng::ui::Image>();
    AdjustVolume* widget = w;
    // Moving the slider saves through this listener, which the test connects; the widget is not
    // relied on to do it.
    w->slider->onValueChanged().AddListener([widget](float) { widget->SaveVolume(); });
    return w;
  }
  static bool LooksOn(AdjustVolume& w) {
    return w.fillerBar->color().a == 1.0f && !w.redLine->gameObject().activeSelf() &&
           w.slider->interactable();
  }
  static bool LooksOff(AdjustVolume& w) {
    return w.fillerBar->color().a == 0.6f && w.redLine->gameObject().activeSelf() &&
           !w.slider->interactable();
  }
};

TEST_F(AdjustVolumeTest, ShowsTheStoredVolumeAndSwitch) {
  prefs().SaveVolume(42, AudioType::Music);
  prefs().DisableSounds();
  AdjustVolume* music = MakeWidget(AudioType::Music);
  AdjustVolume* sounds = MakeWidget(AudioType::Sounds);
  Frame();
  EXPECT_FLOAT_EQ(music->slider->value(), 42);
  EXPECT_FLOAT_EQ(sounds->slider->value(), 100);  // never set
  EXPECT_TRUE(LooksOn(*music));
  // Switched off, yet its slider still shows 100: the switch and the volume are stored separately.
  EXPECT_TRUE(LooksOff(*sounds));
  EXPECT_FLOAT_EQ(prefs().GetVolume(AudioType::Music), 0.42f);  // showing it saved nothing new
}

TEST_F(AdjustVolumeTest, SavingAndSwitchingApplyAtOnce) {
  AudioClipManager* m = MakeManager();
  AdjustVolume* music = MakeWidget(AudioType::Music);
  Frame();
  eng::audio::AudioSource* source = m->sources()[0].get();
  ASSERT_TRUE(m->IsAudioPlaying(AudioName::MainMenu));

  music->slider->SetValue(25);
  EXPECT_FLOAT_EQ(prefs().GetVolume(AudioType::Music), 0.25f);
  // The stored quarter times the clip's own factor of 0.5 gives 0.125.
  EXPECT_FLOAT_EQ(source->volume(), 0.25f * 0.5f);

  music->ToggleSound();
  EXPECT_FALSE(prefs().IsMusicsEnabled());
  EXPECT_FALSE(m->IsAudioPlaying(AudioName::MainMenu));
  EXPECT_TRUE(LooksOff(*music));

  music->ToggleSound();
  EXPECT_TRUE(prefs().IsMusicsEnabled());
  // Switching back on starts the scene music again without anyone asking for it by name.
  EXPECT_TRUE(m->IsAudioPlaying(AudioName::MainMenu));
  EXPECT_TRUE(LooksOn(*music));
}

TEST_F(AdjustVolumeTest, WorksWithoutAManager) {
  AdjustVolume* sounds = MakeWidget(AudioType::Sounds);
  Frame();
  sounds->ToggleSound();
  EXPECT_FALSE(prefs().IsSoundEnabled());
  // Set without notifying, so the listener does not save and the explicit SaveVolume below is what
  // stores 63 as 0.63.
  sounds->slider->SetValueWithoutNotify(63.0f);
  sounds->SaveVolume();
  EXPECT_FLOAT_EQ(prefs().GetVolume(AudioType::Sounds), 0.63f);
}

}  // namespace
}  // namespace brimble
