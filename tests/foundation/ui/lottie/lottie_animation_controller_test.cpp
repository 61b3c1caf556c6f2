/*
 * Checks how the controller drives an animated image: Play builds the animation at once, but
 * playback begins with the next engine step. The fixture loads three animation files and spreads
 * them over the controller's own list and a shared one, so a test can tell from the image's JSON
 * which list answered. The tests then cover restarting, stopping on the first frame, emote lookup,
 * fading out and an inactive image. Time moves in engine steps of one thirtieth of a second.
 */
#include "foundation/ui/lottie/lottie_animation_controller.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "support/source_tree.h"
#include "tests/engine/ui/ui_fixture.h"

namespace brimble {
namespace {

constexpr double kFrame = 1.0 / 30;

// A file that can't be read gives an empty string, which the assertion in SetUp turns into a
// failure before the test body runs.
std::string ReadAnimation(const std::string& name) {
  auto path = eng::testing::SourcePath(std::filesystem::path("assets") / "lottie" / name);
  return platform::lottie::ReadAnimationFile(path.string()).value_or("");
}

// A 200 x 200 emote image driven by a controller on its own object. The controller lists emote
// 86 itself; the shared list has 86 and 87.
class LottieControllerTest : public eng::ui::testing::UiFixture {
 protected:
  void SetUp() override {
    spin = ReadAnimation("spin.json");
    bounce = ReadAnimation("bounce.json");
    pulse = ReadAnimation("pulse.json");
    ASSERT_FALSE(spin.empty() || bounce.empty() || pulse.empty());
    image =
        Node(nullptr, "emote", {0, 0}, {200, 200})->AddComponent<platform::lottie::LottieImage>();
    controller =
        Node(nullptr, "controller", {0, 0}, {10, 10})->AddComponent<LottieAnimationController>();
    controller->AnimatedImage = image;
    controller->data = {{spin, 86}};
    auto shared = std::make_shared<LottieAnimations>();
    // Id 86 is in both lists with different JSON: spin in the controller's own, bounce here.
    // Seeing bounce would mean the shared list was asked first.
    shared->models = {{bounce, 86}, {pulse, 87}};
    controller->lottieAnimations = shared;
    engine.Step(kFrame);
  }

  std::string spin, bounce, pulse;
  platform::lottie::LottieImage* image = nullptr;
  LottieAnimationController* controller = nullptr;
};

TEST_F(LottieControllerTest, PlaysAJsonFromTheStartOnTheNextFrame) {
  controller->SetNewJson(pulse);
  EXPECT_FALSE(image->isBuilt());  // given, not played
  controller->Play(true);
  EXPECT_TRUE(image->isBuilt());
  EXPECT_FALSE(image->isPlaying());
  engine.Step(kFrame);
  EXPECT_TRUE(image->isPlaying());
  engine.StepFrames(10, kFrame);
  int frame = image->currentFrame();
  EXPECT_GT(frame, 0);

  // Played again with a change, the running animation is stopped and dropped first.
  controller->Play(true);
  // Play has already torn down the old playback while the new start still waits for a step, so the
  // image is built but has no texture.
  EXPECT_FALSE(image->isPlaying());
  EXPECT_EQ(image->texture(), nullptr);
  EXPECT_TRUE(image->isBuilt());
  engine.Step(kFrame);
  EXPECT_TRUE(image->isPlaying());
  EXPECT_LT(image->currentFrame(), frame);
}

TEST_F(LottieControllerTest, FirstFrameStopsPlayingAndDropsAWaitingStart) {
  controller->SetNewJson(pulse);
  controller->Play(true);
  engine.Step(kFrame);
  engine.StepFrames(10, kFrame);
  ASSERT_GT(image->currentFrame(), 0);
  controller->SetFirstFrame();
  EXPECT_FALSE(image->isPlaying());
  EXPECT_EQ(image->currentFrame(), 0);
  engine.StepFrames(5, kFrame);
  EXPECT_EQ(image->currentFrame(), 0);

  // A play asked for in the same frame never starts.
  controller->Play(false);
  // SetFirstFrame must cancel the pending start as well as a running animation; otherwise the next
  // step would start it.
  controller->SetFirstFrame();
  engine.StepFrames(5, kFrame);
  EXPECT_FALSE(image->isPlaying());
  EXPECT_EQ(image->currentFrame(), 0);
}

TEST_F(LottieControllerTest, EmoteIdsComeFromTheOwnListFirst) {
  struct Case {
    int id;
    const std::string* json;
  };
  for (Case c : {Case{86, &spin}, Case{87, &pulse}}) {
    SCOPED_TRACE(c.id);
    controller->StickerPlayed(c.id);
    EXPECT_EQ(image->json(), *c.json);
    engine.Step(kFrame);
    EXPECT_TRUE(image->isPlaying());
  }
  eng::LogCapture log;
  // Neither list has 99. The image still holds pulse from the loop's last case, 87.
  controller->StickerPlayed(99);
  EXPECT_TRUE(log.Contains(std::string(kStickerIdNotFound) + "99"));
  EXPECT_EQ(image->json(), pulse);  // the image keeps what it showed
  engine.Step(kFrame);
  EXPECT_TRUE(image->isPlaying());
}

TEST_F(LottieControllerTest, OnlyTheNextEmoteStopsAFadeOut) {
  controller->StickerPlayed(87);
  engine.Step(kFrame);
  controller->FadeOut(0.5f);
  engine.StepFrames(3, kFrame);
  float faded = image->color().a;
  EXPECT_LT(faded, 1);
  controller->Play(false);  // the built animation plays again, the fade goes on
  engine.StepFrames(3, kFrame);
  EXPECT_LT(image->color().a, faded);
  EXPECT_TRUE(image->isPlaying());

  controller->StickerPlayed(86);
  EXPECT_FALSE(controller->fadeOutTween());
  // Eleven frames since FadeOut are about 0.37 s of its 0.5 s, so a fade still running would show
  // here as an alpha below 1.
  engine.StepFrames(5, kFrame);
  EXPECT_FLOAT_EQ(image->color().a, 1);
}

TEST_F(LottieControllerTest, AnInactiveImageIsBuiltButNotStarted) {
  image->gameObject().SetActive(false);
  controller->StickerPlayed(87);
  engine.StepFrames(2, kFrame);
  EXPECT_TRUE(image->isBuilt());
  EXPECT_FALSE(image->isPlaying());
}

}  // namespace
}  // namespace brimble
