/*
 * Exercises LottieImage inside a small engine scene: building from JSON, playing, looping,
 * resizing, disposing and drawing. The fixture sets up a screen, a canvas and one image, and each
 * test loads an animation and steps the engine by fixed amounts, so frame numbers can be worked
 * out exactly. Pixels are read either from the image's own texture or from a captured frame of the
 * offscreen renderer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/sdl_backend.h"
#include "engine/render/ui_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "platform/lottie/lottie_image.h"
#include "support/source_tree.h"

namespace platform::lottie {
namespace {

namespace fs = std::filesystem;
using eng::ui::Color32;

std::string AssetPath(const std::string& name) {
  return eng::testing::SourcePath(fs::path("assets") / "lottie" / name).string();
}

// A 256 x 256 image on a 256 x 256 screen: one animation pixel per screen pixel.
class LottieTest : public ::testing::Test {
 protected:
  LottieTest() {
    auto* es = engine.CreateObject("EventSystem")->AddComponent<eng::ui::EventSystem>();
    es->SetScreen(eng::ui::ScreenInfo::Full(256, 256));
    eng::GameObject* root = engine.CreateObject("Canvas");
    eng::ui::RectTransform::Of(*root);
    auto* canvas = root->AddComponent<eng::ui::Canvas>();
    // The reference resolution equals the screen size, so canvas units and screen pixels match and
    // a size of 64 gives a texture 64 wide.
    canvas->SetReferenceResolution({256, 256});
    canvas->Refresh();
    eng::GameObject* o = root->CreateChild("emote");
    eng::ui::RectTransform::Of(*o)->SetSizeDelta({256, 256});
    image = o->AddComponent<LottieImage>();
  }
  void Load(const char* name) {
    auto json = ReadAnimationFile(AssetPath(name));
    // A failed ASSERT leaves only this helper, so the calling test still runs on afterwards with
    // the JSON unset.
    ASSERT_TRUE(json) << AssetPath(name);
    image->SetJson(*json);
  }
  // Needs a texture and a position inside it. Pixels are four bytes each, row by row: (128, 128)
  // at width 256 starts at byte (128 * 256 + 128) * 4 = 131584.
  Color32 Pixel(int x, int y) const {
    const auto& t = *image->texture();
    size_t i = (static_cast<size_t>(y) * t.width() + x) * 4;
    return {t.pixels()[i], t.pixels()[i + 1], t.pixels()[i + 2], t.pixels()[i + 3]};
  }
  eng::Engine engine;
  LottieImage* image = nullptr;
};

TEST_F(LottieTest, ShippedAnimationsBuildOnDemand) {
  for (const char* name : {"pulse.json", "spin.json", "bounce.json"}) {
    Load(name);
    // Disposing first makes sure that the image is not built, so Play has to build it again from
    // the JSON it still holds.
    image->Dispose();
    EXPECT_FALSE(image->isBuilt());
    image->Play();
    EXPECT_TRUE(image->isBuilt()) << name;
    EXPECT_TRUE(image->isPlaying()) << name;
    EXPECT_GT(image->frameCount(), 10) << name;
    EXPECT_DOUBLE_EQ(image->frameRate(), 30) << name;
  }
}

TEST_F(LottieTest, FirstFrameIsDrawnAtTheSizeOnScreen) {
  Load("pulse.json");
  image->ShowFirstFrame();
  ASSERT_TRUE(image->texture());
  EXPECT_EQ(image->texture()->width(), 256);
  Color32 centre = Pixel(128, 128);
  EXPECT_EQ(centre.a, 255);
  EXPECT_NEAR(centre.r, 255, 2);
  EXPECT_NEAR(centre.g, 199, 2);  // the gold disc, un-premultiplied
  EXPECT_NEAR(centre.b, 61, 2);
  EXPECT_EQ(Pixel(2, 2).a, 0);
  EXPECT_FALSE(image->isPlaying());

  eng::ui::RectTransform::Of(image->gameObject())->SetSizeDelta({64, 64});
  // The new size is picked up while the engine steps, so the texture is checked only after one.
  engine.Step(1.0 / 60);
  EXPECT_EQ(image->texture()->width(), 64);  // follows the size on screen
}

TEST_F(LottieTest, PlayAdvancesLoopsOrHoldsTheLastFrameAndStops) {
  Load("bounce.json");  // 40 frames at 30 a second
  image->Play();
  // Five steps of 0.1 s make 0.5 s, which at 30 frames a second is frame 15.
  engine.StepFrames(5, 0.1);
  EXPECT_EQ(image->currentFrame(), 15);
  // The version is kept so that a later difference shows the texture was redrawn, not just the
  // frame number moved on.
  auto version = image->texture()->version();
  engine.StepFrames(10, 0.1);  // 1.5 s: frame 45 wraps to 5
  EXPECT_EQ(image->currentFrame(), 5);
  EXPECT_NE(image->texture()->version(), version);

  image->SetLoop(false);
  image->Play();
  // Two seconds would be frame 60, so without looping the image holds frame 39, the last of 40
  // counted from zero, and stops playing.
  engine.StepFrames(20, 0.1);  // long past the end
  EXPECT_EQ(image->currentFrame(), 39);
  EXPECT_FALSE(image->isPlaying());

  image->Play();
  engine.StepFrames(2, 0.1);
  image->Stop();
  int stopped = image->currentFrame();
  engine.StepFrames(3, 0.1);
  EXPECT_EQ(image->currentFrame(), stopped);
}

TEST_F(LottieTest, InvalidJsonIsRefusedAndDisposeDrawsNothing) {
  // The capture has to exist before the bad JSON is built, or the message would be missed.
  eng::LogCapture log;
  image->SetJson("{\"not\": \"an animation\"}");
  EXPECT_FALSE(image->Build());
  image->Play();
  EXPECT_FALSE(image->isPlaying());
  EXPECT_TRUE(log.Contains(kLottieNotAnAnimation));
  image->SetJson("");
  EXPECT_FALSE(image->Build());

  Load("spin.json");
  image->Play();
  image->Dispose();
  EXPECT_FALSE(image->texture());
  eng::ui::MeshBuilder mesh;
  image->PopulateMesh(mesh, {0, 0, 256, 256}, {});
  EXPECT_TRUE(mesh.empty());
}

TEST_F(LottieTest, PlayingWhileInactiveBuildsButDoesNotStart) {
  Load("spin.json");
  // Play on an inactive object still does the building, but the image does not count as playing.
  image->gameObject().SetActive(false);
  image->Play();
  EXPECT_TRUE(image->isBuilt());
  EXPECT_FALSE(image->isPlaying());
}

TEST_F(LottieTest, TintAndAlphaApplyWhenDrawn) {
  Load("pulse.json");
  image->ShowFirstFrame();
  image->SetColor({0, 0, 1, 0.5f});
  std::string error;
  auto backend = eng::render::SdlBackend::Offscreen(256, 256, &error);
  ASSERT_TRUE(backend) << error;
  eng::render::UiRenderer renderer(*backend);
  // The process id keeps test processes that run at the same time from sharing one file.
  fs::path shot =
      fs::temp_directory_path() / ("brimble-lottie-" + std::to_string(::getpid()) + ".png");
  // The capture is for the next frame, so it must be requested before Render.
  renderer.CaptureNextFrame(shot.string());
  // The background is opaque black, so blending adds nothing to the tinted disc. Red 255 and green
  // 199 are multiplied by 0, and blue gives 61 * 0.5, about 31.
  renderer.Render(engine, {0, 0, 0, 255});
  ASSERT_TRUE(renderer.lastCaptureOk()) << renderer.lastCaptureError();
  auto frame = eng::render::Texture::LoadFile(shot.string());
  // Removed before the assertion, so the file does not stay behind when loading it failed.
  fs::remove(shot);
  ASSERT_TRUE(frame);
  size_t i = (static_cast<size_t>(128) * 256 + 128) * 4;
  EXPECT_NEAR(frame->pixels()[i], 0, 2);
  EXPECT_NEAR(frame->pixels()[i + 1], 0, 2);
  EXPECT_NEAR(frame->pixels()[i + 2], 31, 2);  // blue of the gold (61) at half alpha
}

}  // namespace
}  // namespace platform::lottie
