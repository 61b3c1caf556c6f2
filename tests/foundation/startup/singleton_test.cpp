#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "foundation/startup/singleton.h"
#include "foundation/startup/singleton_log_lines.h"

namespace brimble {
namespace {

class SetFPSProbe : public Singleton<SetFPSProbe> {};

class SingletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.scenes().Register(0, [this](eng::Scene& s) {
      ++builds;
      s.CreateObject("managers")->AddComponent<SetFPSProbe>();
    });
    engine.scenes().Register(1, [](eng::Scene& s) { s.CreateObject("match"); });
  }
  eng::Engine engine;
  AppServices::Scope services{AppServices{&engine}};
  int builds = 0;
};

TEST_F(SingletonTest, FirstInstanceStaysInChargeAcrossReloads) {
  engine.scenes().LoadScene(0);
  engine.Step(0.016);
  SetFPSProbe* first = SetFPSProbe::Instance();
  ASSERT_NE(first, nullptr);
  engine.scenes().LoadScene(0);
  engine.Step(0.016);
  EXPECT_EQ(SetFPSProbe::Instance(), first);
  auto all = engine.FindObjectsOfType<SetFPSProbe>();
  ASSERT_EQ(all.size(), 2u);  // the reload's copy lives on in its scene, never the instance
  for (auto* p : all) EXPECT_EQ(p->IsInstance(), p == first);
}

TEST_F(SingletonTest, DestroyedInstanceClearsAndAMissingOneLogsAndLoadsSceneZero) {
  engine.scenes().LoadScene(1);
  engine.Step(0.016);
  eng::LogCapture logs;
  EXPECT_EQ(SetFPSProbe::Instance(), nullptr);
  EXPECT_TRUE(logs.Contains(MissingInstanceLine("SetFPSProbe")));
  engine.Step(0.016);
  EXPECT_EQ(engine.scenes().ActiveSceneIndex(), 0);
  SetFPSProbe* instance = SetFPSProbe::Instance();
  ASSERT_NE(instance, nullptr);
  instance->gameObject().Destroy();
  engine.Step(0.016);
  EXPECT_EQ(SetFPSProbe::InstanceOrNull(), nullptr);
}

}  // namespace
}  // namespace brimble
