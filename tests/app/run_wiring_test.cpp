// What the app sets up once per run: the revenue service's activation and the frame rate.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app_run.h"
#include "engine/render/backend.h"
#include "engine/render/ui_renderer.h"
#include "engine/ui/graphic.h"
#include "foundation/startup/scene_loader.h"
#include "platform/analytics/json_lines_sink.h"
#include "social/groups/badge.h"

namespace brimble::testing {
namespace {

// How many records of the analytics file hold `text`.
int Records(AppRun& run, const std::string& text) {
  std::ifstream in(run.runtime->dataFolder() /
                   platform::analytics::JsonLinesAnalyticsSink::kFileName);
  int n = 0;
  for (std::string line; std::getline(in, line);) n += line.find(text) != std::string::npos;
  return n;
}

TEST(RunWiring, RevenueAnalyticsIsActivatedOncePerRunBeforeTheFirstScene) {
  AppRun run;
  const std::string activation = R"("service":"revenue","call":"activate",)";
  // A fresh device: no first start yet, so the activation is not an update.
  EXPECT_EQ(Records(run, activation + R"("keyGiven":true,"firstActivationAsUpdate":false)"), 1);
  run.SignedIn();
  run.Start();
  ASSERT_TRUE(run.RunUntil([&] { return run.MenuUsable(); }));
  eng::Handle<StartUp> firstStart(run.Find<StartUp>());
  ChangeScene(0);  // the app's restart
  ASSERT_TRUE(run.RunUntil([&] { return !firstStart && run.MenuUsable(); }));
  EXPECT_EQ(Records(run, activation), 1);
  EXPECT_EQ(Records(run, R"("service":"revenue","call":"activateReporter")"), 1);
}

// The start-up screen covers the whole screen: a frame of the load bar draws the screen itself
// and nothing of the menu built beneath it, which shows once the menu is usable.
TEST(RunWiring, NothingBehindTheStartUpScreenIsDrawnWhileItShows) {
  AppRun run;
  run.SignedIn();
  run.Start();
  run.Frame();
  StartUp* start = run.Find<StartUp>();
  ASSERT_TRUE(start && start->stage() == StartUp::Stage::Running);
  eng::render::NullBackend backend;
  eng::render::UiRenderer renderer(backend);
  renderer.Render(run.engine, {0, 0, 0, 255});
  const int whileStarting = renderer.stats().graphics;
  const auto screen = start->gameObject().GetComponentsInChildren<eng::ui::Graphic>(false);
  EXPECT_LE(whileStarting, static_cast<int>(screen.size()));
  EXPECT_GT(whileStarting, 0);

  ASSERT_TRUE(run.RunUntil([&] { return run.MenuUsable(); }));
  renderer.Render(run.engine, {0, 0, 0, 255});
  EXPECT_GT(renderer.stats().graphics, 4 * whileStarting) << "the menu shows once usable";
}

// The pictures drawn in code come from the run's one painting: every badge of the menu (the
// groups page's, its popups', the profile's) holds the same set, complete.
TEST(RunWiring, EveryBadgeOfTheMenuHoldsTheRunsOnePaintedSet) {
  AppRun run;
  run.SignedIn();
  run.Start();
  run.Frame();
  const auto badges = run.engine.FindObjectsOfType<Badge>(true);
  ASSERT_GE(badges.size(), 2u);
  const std::shared_ptr<const BadgeSprites> painted = run.runtime->art().badges();
  ASSERT_TRUE(painted);
  EXPECT_EQ(painted->iconSprites.size(), 10u);
  EXPECT_EQ(painted->frameSprites.size(), 3u);
  for (const Badge* badge : badges) EXPECT_EQ(badge->badgeSprites, painted);
  EXPECT_EQ(run.runtime->art().packPictures()->StarterPackSprites.size(), 4u);
}

TEST(RunWiring, TheFrameRateSettingCapsTheEngine) {
  AppRun run([](AppConfig& config) { config.targetFrameRate = 30; });
  EXPECT_FALSE(run.engine.screenNeverSleeps());
  run.Start();
  run.RunFor(0.1);
  EXPECT_EQ(run.engine.clock().targetFrameRate(), 30);
  EXPECT_DOUBLE_EQ(run.engine.clock().fixedDeltaTime(), 1.0 / 30);
  EXPECT_TRUE(run.engine.screenNeverSleeps());
}

}  // namespace
}  // namespace brimble::testing
