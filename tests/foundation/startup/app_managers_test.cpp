// The frame-rate setter and the match-entry manager.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "foundation/startup/scene_loader.h"
#include "foundation/startup/scene_loading_manager.h"
#include "foundation/startup/set_fps.h"
#include "foundation/startup/singleton_log_lines.h"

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

TEST_F(AppManagersTest, SetFPSAppliesItsRateToTheEngineWhenStarted) {
  struct Case {
    int rate;
    int applied;  // the engine's frame cap afterwards
  };
  // A rate that is not positive leaves the cap of the case before.
  for (const Case& c : {Case{30, 30}, Case{0, 30}, Case{60, 60}}) {
    SCOPED_TRACE(c.rate);
    engine.SetScreenNeverSleeps(false);
    {
      eng::Engine::ConstructionScope building(engine);
      engine.CreateObject("fps")->AddComponent<SetFPS>()->targetFrameRate = c.rate;
    }
    EXPECT_FALSE(engine.screenNeverSleeps());  // not before Start
    engine.Step(0.016);
    EXPECT_EQ(engine.clock().targetFrameRate(), c.applied);
    EXPECT_DOUBLE_EQ(engine.clock().targetFrameSeconds(), 1.0 / c.applied);
    EXPECT_DOUBLE_EQ(engine.clock().fixedDeltaTime(), 1.0 / c.applied);
    EXPECT_EQ(engine.screenNeverSleeps(), c.rate > 0);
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
  EXPECT_TRUE(logs.Contains(MissingInstanceLine("SceneLoader")));
  engine.Step(0.016);
  EXPECT_EQ(engine.scenes().ActiveSceneIndex(), 0);
}

}  // namespace
}  // namespace brimble
