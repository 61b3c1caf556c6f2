// The frame-rate setter and the match-entry manager.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "foundation/startup/scene_loader.h"
#include "foundation/startup/scene_loading_manager.h"
#include "foundation/startup/set_fps.h"

namespace brimble {
namespace {

class AppManagersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.scenes().Register(0, [](eng::Scene& s) { s.CreateObject("menu"); });
    engine.scenes().Register(1, [](eng::Scene& s) { s.CreateObject("match"); });
    engine.scenes().LoadScene(0);
    engine.Step(0.016);
  }
  eng::Engine engine;
  AppServices::Scope services{AppServices{&engine}};
};

TEST_F(AppManagersTest, SetFPSAppliesItsRateWhenStarted) {
  struct Case {
    int rate;
    bool applied;
  };
  for (const Case& c : {Case{60, true}, Case{30, true}, Case{0, false}}) {
    SCOPED_TRACE(c.rate);
    std::vector<FrameRateSettings> seen;
    {
      eng::Engine::ConstructionScope building(engine);
      auto* fps = engine.CreateObject("fps")->AddComponent<SetFPS>();
      fps->targetFrameRate = c.rate;
      fps->apply = [&](const FrameRateSettings& s) { seen.push_back(s); };
    }
    EXPECT_TRUE(seen.empty());  // not before Start
    engine.Step(0.016);
    ASSERT_EQ(seen.size(), c.applied ? 1u : 0u);
    if (c.applied) {
      EXPECT_EQ(seen[0].targetFrameRate, c.rate);
      EXPECT_DOUBLE_EQ(seen[0].fixedTimeStep, 1.0 / c.rate);
      EXPECT_TRUE(seen[0].screenNeverSleeps);
    }
    SetFPS::InstanceOrNull()->gameObject().Destroy();
    engine.Step(0.016);
  }
}

TEST_F(AppManagersTest, TheEntryAnimationShowsItsPlayerAndItsEndLoadsTheMatch) {
  SceneLoader* loader = engine.CreateObject("loader")->AddComponent<SceneLoader>();
  ASSERT_TRUE(loader->IsInstance());
  eng::GameObject* menu = engine.scenes().ActiveScene()->roots().front().get();
  eng::GameObject* assets = engine.CreateObject("remote assets");
  eng::GameObject* animation = menu->CreateChild("entry");
  eng::Component* player = animation->AddComponent<eng::Component>();
  player->SetEnabled(false);
  animation->SetActive(false);
  auto* manager = menu->AddComponent<SceneLoadingManager>();
  manager->animationEnter = player;
  manager->remoteAssets = assets;

  manager->LoadSceneWithAnimation();
  EXPECT_TRUE(animation->activeSelf());
  EXPECT_TRUE(player->enabled());

  manager->LoadScene();
  for (int i = 0; i < 10 && loader->busy(); ++i) engine.Step(0.016);
  EXPECT_EQ(engine.scenes().ActiveSceneIndex(), 1);
  EXPECT_EQ(assets->scene(), &engine.scenes().PersistentScene());
}

TEST_F(AppManagersTest, WithoutASceneLoaderTheEntryManagerReportsItAndReturnsToTheMenu) {
  engine.scenes().LoadScene(1);
  engine.Step(0.016);
  auto* manager = engine.CreateObject("entry")->AddComponent<SceneLoadingManager>();
  eng::LogCapture logs;
  manager->LoadScene();
  EXPECT_TRUE(logs.Contains("an instance of SceneLoader should be created in editor"));
  engine.Step(0.016);
  EXPECT_EQ(engine.scenes().ActiveSceneIndex(), 0);
}

}  // namespace
}  // namespace brimble
