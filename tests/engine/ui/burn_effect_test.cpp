/*
 * Checks a burn effect that turns a picture into a copy with holes and a tinted rim, and a tweener
 * that moves its progress over time. The fixture puts an Image on a node and keeps a flat grey
 * source, so a pixel that differs from the source must come from the effect. The tests set
 * progress, pass the source through Filter and then read either the pixels or the texture's
 * version. Others look at which filter the Image holds as effects are added, disabled, destroyed
 * or replicated. The Image has to be on the node before the effect is added, the order used
 * throughout.
 */
#include "engine/ui/burn_effect.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace eng::ui {
namespace {

class BurnEffectTest : public ::testing::Test {
 protected:
  // Four bytes per pixel, all 200, so Shares can tell a changed pixel without keeping a second
  // copy of the picture.
  BurnEffectTest() : source(64, 96, std::vector<uint8_t>(64 * 96 * 4, 200)) {
    node = engine.CreateObject("Card");
    RectTransform::Of(*node);
    image = node->AddComponent<Image>();
  }
  // Shares of the filtered picture: holes (transparent) and rim (tinted towards the edge).
  std::pair<float, float> Shares(BurnEffect& burn) {
    const render::Texture& out = burn.Filter(source);
    int holes = 0, rim = 0;
    const auto& px = out.pixels();
    for (size_t i = 0; i < px.size(); i += 4) {
      // Alpha is tested first, so a fully transparent pixel counts as a hole whatever its colour
      // and the two shares cannot overlap. Blue is not looked at: a tint has to move red or green
      // away from 200 to count as rim.
      if (px[i + 3] == 0)
        ++holes;
      else if (px[i] != 200 || px[i + 1] != 200)
        ++rim;
    }
    float n = static_cast<float>(px.size() / 4);
    return {holes / n, rim / n};
  }

  Engine engine;
  render::Texture source;
  GameObject* node = nullptr;
  Image* image = nullptr;
};

TEST_F(BurnEffectTest, ProgressOpensHolesWithAGlowingRim) {
  auto* burn = node->AddComponent<BurnEffect>();
  burn->preset.edgeColor = Color{1, 0.5f, 0, 1};
  struct Row {
    float progress;
    float holesMin, holesMax;
    bool rim;
  };
  // The bounds are loose because the noise decides the exact share, while the ends are exact: no
  // hole at 0, nothing but holes at 1, and no rim at either.
  const std::vector<Row> rows = {
      {0, 0, 0, false}, {0.3f, 0.01f, 0.5f, true}, {0.7f, 0.4f, 0.99f, true}, {1, 1, 1, false}};
  // Starts below any possible share, so the first row passes the growth check.
  float lastHoles = -1;
  for (const Row& row : rows) {
    burn->SetProgress(row.progress);
    auto [holes, rim] = Shares(*burn);
    EXPECT_GE(holes, row.holesMin) << row.progress;
    EXPECT_LE(holes, row.holesMax) << row.progress;
    EXPECT_EQ(rim > 0, row.rim) << row.progress;
    EXPECT_GT(holes, lastHoles - 1e-6f) << "holes only grow";
    lastHoles = holes;
  }
}

TEST_F(BurnEffectTest, ThePictureIsRemadeOnlyWhenProgressOrSourceChanges) {
  auto* burn = node->AddComponent<BurnEffect>();
  burn->SetProgress(0.5f);
  const render::Texture* first = &burn->Filter(source);
  uint32_t version = first->version();
  EXPECT_EQ(burn->Filter(source).version(), version);
  source.MarkChanged();
  EXPECT_NE(burn->Filter(source).version(), version);
  // Nothing has changed since the call above, so this reads the version of the picture already
  // remade and becomes the new baseline for the progress change.
  version = burn->Filter(source).version();
  burn->SetProgress(0.6f);
  EXPECT_NE(burn->Filter(source).version(), version);
}

TEST_F(BurnEffectTest, TheGraphicHoldsTheEffectOnlyWhileItIsOn) {
  auto* burn = node->AddComponent<BurnEffect>();
  EXPECT_EQ(image->textureFilter(), burn);
  burn->SetEnabled(false);
  EXPECT_EQ(image->textureFilter(), nullptr);
  burn->SetEnabled(true);
  burn->Destroy();
  // The filter is looked at only after a step has followed Destroy.
  engine.Step(0.1);
  EXPECT_EQ(image->textureFilter(), nullptr);
}

TEST_F(BurnEffectTest, TweenerDrivesProgressAndCompletesOnceOrLoops) {
  struct Row {
    int loops;
    int frames;  // quarter seconds
    float progress;
    int completions;
    bool playing;
  };
  // With a duration of 1, six frames are 1.5 seconds: one full loop and half of the second, hence
  // 0.5 and no completion yet. Eight frames of a single loop run a second past the end, and
  // progress stays at 1 with the one completion.
  const std::vector<Row> rows = {
      {1, 1, 0.25f, 0, true}, {1, 4, 1, 1, false}, {1, 8, 1, 1, false},
      {2, 6, 0.5f, 0, true},  {2, 8, 1, 1, false},
  };
  for (const Row& row : rows) {
    GameObject* o = engine.CreateObject("Icon");
    RectTransform::Of(*o);
    o->AddComponent<Image>();
    auto* burn = o->AddComponent<BurnEffect>();
    auto* tweener = o->AddComponent<EffectTweener>();
    tweener->duration = 1;
    tweener->loops = row.loops;
    int completions = 0;
    tweener->onComplete = [&completions] { ++completions; };
    tweener->Play();
    engine.StepFrames(row.frames, 0.25);
    EXPECT_FLOAT_EQ(burn->progress(), row.progress) << row.loops << "/" << row.frames;
    EXPECT_EQ(completions, row.completions) << row.loops << "/" << row.frames;
    EXPECT_EQ(tweener->playing(), row.playing);
    // The callback refers to this row's counter, and some rows are still playing here, so the
    // object is destroyed and a step run before the counter goes out of scope.
    o->Destroy();
    engine.Step(0.01);
  }
}

// The target has its own Image, and that Image must hold the replica, not the effect it was made
// from.
TEST_F(BurnEffectTest, AReplicaBurnsBesideTheOriginal) {
  auto* burn = node->AddComponent<BurnEffect>();
  burn->preset.noiseScale = 0.1f;
  burn->SetProgress(0.4f);
  GameObject* copied = engine.CreateObject("Copied");
  RectTransform::Of(*copied);
  auto* copiedImage = copied->AddComponent<Image>();
  BurnEffect* replica = burn->Replicate(*copied);
  EXPECT_EQ(copiedImage->textureFilter(), replica);
  EXPECT_FLOAT_EQ(replica->progress(), 0.4f);
  EXPECT_FLOAT_EQ(replica->preset.noiseScale, 0.1f);
}

}  // namespace
}  // namespace eng::ui
