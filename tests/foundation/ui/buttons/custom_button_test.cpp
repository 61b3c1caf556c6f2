/*
 * Tests custom buttons by sending touches and keys to the event system and stepping the engine,
 * then reading the button's scale, hit insets, clicks and hold callbacks. The shrink and the hold
 * repeats advance with engine time, so the number and length of the frames are picked to land just
 * before or after a known moment. A second fixture puts the same kind of button beside an audio
 * manager to check the tap sound.
 */
#include "foundation/ui/buttons/custom_button.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ui_tree.h"
#include "foundation/services/audio/audio_fixture.h"
#include "foundation/ui/buttons/button_fixture.h"

namespace brimble {
namespace {

using eng::ui::Insets;
using eng::ui::Vec2;

class CustomButtonTest : public testing::ButtonFixture {
 protected:
  CustomButtonTest() {
    button = MakeButton(nullptr, "Button", {0, 0});
    button->onClick().AddListener([this] { ++clicks; });
  }
  float Scale() const {
    return button->gameObject().GetComponent<eng::ui::RectTransform>()->localScale().x;
  }
  Insets HitInsets() const { return button->targetGraphic()->raycastPadding(); }

  CustomButton* button = nullptr;
  int clicks = 0;
};

TEST_F(CustomButtonTest, ShrinksWhilePressedAndRestsWithASmallerHitArea) {
  button->targetGraphic()->SetRaycastPadding({5, 5, 5, 5});
  Frames(1);
  EXPECT_EQ(HitInsets(), (Insets{5, 5, 5, 5}));  // the scene's, before the first press

  Press({0, 0});
  // Three frames of 1/60 s are 0.05 s, half of the 0.1 s shrink, so the scale is caught between 1
  // and 0.9.
  Frames(3);
  EXPECT_LT(Scale(), 1.0f);
  EXPECT_GT(Scale(), 0.9f);
  Frames(6);  // past 0.1 s
  EXPECT_FLOAT_EQ(Scale(), 0.9f);
  EXPECT_EQ(HitInsets(), (Insets{5, 5, 5, 5}));

  Release({0, 0});
  // The click comes with the release itself, before another frame runs.
  EXPECT_EQ(clicks, 1);
  Frames(9);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  EXPECT_EQ(HitInsets(), (Insets{25, 25, 25, 25}));

  // Near its edge the resting button no longer takes a press.
  Press({140, 0});
  // The button is 300 wide and reaches 150 from its centre. With insets of 25 the hit area ends at
  // 125, so a press at 140 misses; the scene's insets of 5 would have let it reach 145.
  Frames(9);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  Release({140, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(CustomButtonTest, WithoutATransitionItNeitherShrinksNorChangesItsHitArea) {
  button->SetTransition(eng::ui::Selectable::Transition::None);
  Frames(1);
  Press({0, 0});
  Frames(10);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  Release({0, 0});
  Frames(10);
  // Still zero after a press and a release, where a tinting button would now rest with its larger
  // insets.
  EXPECT_EQ(HitInsets(), (Insets{}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(CustomButtonTest, HoldingRepeatsSlowlyThenFast) {
  struct Case {
    double held;
    std::vector<double> repeats;  // seconds after the press
  };
  // The first repeat comes 0.8 s after the press, the second 0.4 s later, and from then on one
  // every 0.1 s. A hold of 1.15 s ends just short of 1.2 and so has one repeat.
  const std::vector<Case> cases = {
      {0.5, {}},
      {0.8, {0.8}},
      {1.15, {0.8}},
      {1.35, {0.8, 1.2, 1.3}},
      {1.8, {0.8, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8}},
  };
  std::vector<double> times;
  double pressedAt = 0;
  button->SetOnHold([&] { times.push_back(engine.clock().time() - pressedAt); },
                    HoldTriggerType::SlowToFast);
  Frames(1);
  for (const Case& c : cases) {
    times.clear();
    pressedAt = engine.clock().time();
    Press({0, 0});
    // The 0.5 rounds to the nearest step before the cast truncates: should 1.35 / 0.05 come out a
    // hair under 27, the cast alone would give 26 and cut the hold short.
    for (int i = 0; i < static_cast<int>(c.held / 0.05 + 0.5); ++i) engine.Step(0.05);
    Release({0, 0});
    Frames(60, 0.05);  // nothing more after the release
    // An assertion that stops the test, because the loop below indexes both lists by the length of
    // the first.
    ASSERT_EQ(times.size(), c.repeats.size()) << "held " << c.held;
    for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], c.repeats[i], 1e-6);
  }
  EXPECT_EQ(clicks, static_cast<int>(cases.size()));  // each release over the button clicks
}

TEST_F(CustomButtonTest, HoldAndClickRunsOnceMoreOnReleaseButNotAfterSlidingOff) {
  int steps = 0;
  button->SetOnHoldAndClick([&] { ++steps; }, HoldTriggerType::SlowToFast);
  Frames(1);
  Press({0, 0});
  Frames(27, 0.05);  // 1.35 s
  EXPECT_EQ(steps, 3);
  Release({0, 0});
  EXPECT_EQ(steps, 4);

  // Sliding off and releasing elsewhere: the repeats stop with the release, and no click.
  steps = 0;
  Press({0, 0});
  // 20 steps are 1 s, past the repeat at 0.8 s and short of the one at 1.2 s, hence the single
  // step expected below.
  Frames(20, 0.05);
  // The button is 120 high and ends 60 above its centre, so 500 is well off it.
  MoveTo({0, 500});
  Release({0, 500});
  Frames(20, 0.05);
  EXPECT_EQ(steps, 1);

  // A deactivated button stops repeating.
  steps = 0;
  Press({0, 0});
  // 0.85 s brings just the repeat at 0.8 s. The second that follows would bring more, from 1.2 s
  // on, if the hold survived the deactivation.
  Frames(17, 0.05);
  button->gameObject().SetActive(false);
  Frames(20, 0.05);
  EXPECT_EQ(steps, 1);
}

TEST_F(CustomButtonTest, ADisabledStepperDoesNotStep) {
  int steps = 0;
  button->SetOnHoldAndClick([&] { ++steps; }, HoldTriggerType::SlowToFast);
  button->SetInteractable(false);
  Frames(1);
  Press({0, 0});
  // On an enabled button these 1.5 s would bring five repeats (0.8, 1.2, 1.3, 1.4 and 1.5 s), and
  // the release one more step.
  Frames(30, 0.05);
  Release({0, 0});
  EXPECT_EQ(steps, 0);
}

TEST_F(CustomButtonTest, ConstantHoldHasNoRepeats) {
  int steps = 0;
  button->SetOnHold([&] { ++steps; }, HoldTriggerType::Constant);
  Frames(1);
  Press({0, 0});
  // 2 s is far beyond the 0.8 s at which SlowToFast starts. The release adds nothing either, since
  // SetOnHold does not tie its action to the click.
  Frames(40, 0.05);
  Release({0, 0});
  EXPECT_EQ(steps, 0);
}

TEST_F(CustomButtonTest, TheBackKeyClicksTheTopmostBackButtonOnly) {
  button->backButtonTriggersOnClick = true;
  CustomButton* other = MakeButton(nullptr, "Other", {0, 400});
  int otherClicks = 0;
  other->onClick().AddListener([&] { ++otherClicks; });
  Frames(1);

  events->KeyDown(eng::ui::Key::Back);
  Frames(3);
  EXPECT_EQ(clicks, 1);            // once per press of the key
  EXPECT_EQ(otherClicks, 0);       // not a back-key button
  EXPECT_FLOAT_EQ(Scale(), 1.0f);  // no press animation

  // A popup over the button covers it.
  eng::GameObject* popup = Node(nullptr, "Popup", {0, 0}, {800, 800});
  // At 800 x 800 around the same centre, the popup covers the whole 300 x 120 button.
  popup->AddComponent<eng::ui::Image>();
  events->KeyDown(eng::ui::Key::Back);
  Frames(2);
  EXPECT_EQ(clicks, 1);

  // The popup's own back-key button answers instead, and once the popup is gone the button does.
  CustomButton* close = MakeButton(popup, "Close", {0, 0}, {100, 100});
  close->backButtonTriggersOnClick = true;
  int closes = 0;
  close->onClick().AddListener([&] {
    ++closes;
    popup->SetActive(false);
  });
  Frames(1);
  events->KeyDown(eng::ui::Key::Back);
  Frames(2);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(clicks, 1);
  events->KeyDown(eng::ui::Key::Back);
  Frames(2);
  EXPECT_EQ(clicks, 2);
}

// Buttons with the app's audio: the tap sound.
class CustomButtonSoundTest : public testing::AudioFixture {
 protected:
  CustomButtonSoundTest() {
    eng::GameObject* es = engine().CreateObject("EventSystem");
    events = es->AddComponent<eng::ui::EventSystem>();
    events->SetScreen(eng::ui::ScreenInfo::Full(1080, 2520));
    eng::GameObject* root = engine().CreateObject("Canvas");
    eng::ui::RectTransform::Of(*root);
    root->AddComponent<eng::ui::Canvas>()->Refresh();
    manager = MakeManager();
    manager->audios[3].Clip = Clip("pop.wav", eng::audio::ClipKind::Sound);
    eng::GameObject* o = eng::ui::CreateUiObject(*root, "Button");
    eng::ui::RectTransform::Of(*o)->SetSizeDelta({300, 120});
    o->AddComponent<eng::ui::Image>();
    button = o->AddComponent<CustomButton>();
    Frame();
  }
  bool TapPlays() const { return manager->IsAudioPlaying(AudioName::ButtonTap); }
  void Tap() {
    // The middle of the 1080 x 2520 screen, in screen pixels, where the button sits. Press and
    // release follow each other with no frame between them.
    events->PointerDown(0, {540, 1260});
    events->PointerUp(0, {540, 1260});
  }
  void StopTaps() { manager->StopAllAudios(); }

  eng::ui::EventSystem* events = nullptr;
  AudioClipManager* manager = nullptr;
  CustomButton* button = nullptr;
};

TEST_F(CustomButtonSoundTest, ClicksAndRepeatsPlayTheTapUnlessSilenced) {
  Tap();
  EXPECT_TRUE(TapPlays());

  // The first tap may still be playing, which would spoil the check for silence. The silenced tap
  // that follows leaves nothing to stop.
  StopTaps();
  button->PlaySound = false;
  Tap();
  EXPECT_FALSE(TapPlays());

  button->PlaySound = true;
  button->SetTransition(eng::ui::Selectable::Transition::None);
  Tap();
  EXPECT_FALSE(TapPlays());  // only tinting buttons click audibly

  // A hold repeat plays the tap too (when the sound was on as the action was set).
  button->SetTransition(eng::ui::Selectable::Transition::ColorTint);
  int steps = 0;
  button->SetOnHold([&] { ++steps; }, HoldTriggerType::SlowToFast);
  events->PointerDown(0, {540, 1260});
  // 17 steps are 0.85 s, just past the first repeat. The sound is checked before the release, so
  // it comes from the repeat and not from a click.
  for (int i = 0; i < 17; ++i) engine().Step(0.05);
  EXPECT_EQ(steps, 1);
  EXPECT_TRUE(TapPlays());
  events->PointerUp(0, {540, 1260});
}

}  // namespace
}  // namespace brimble
