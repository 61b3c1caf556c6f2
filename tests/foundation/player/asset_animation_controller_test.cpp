// The reward fly-in: icon counts, the growing pool, overlapping bursts and their sounds.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "foundation/player/player_log_lines.h"
#include "player_fixture.h"

namespace brimble::testing {
namespace {

TEST(AssetAnimationCount, GrowsWithTheAmountBetweenItsBounds) {
  AssetAnimationController controller;  // the initial values: 5 to 25 icons over 100 to 5000
  const std::pair<int32_t, int32_t> cases[] = {
      {-10, 5},   {0, 5},     {99, 5},      {100, 5},   {345, 6},   {2550, 15},
      {4877, 24}, {5000, 25}, {100000, 25}, {1225, 10}, {1347, 10}, {1470, 11},
  };
  for (auto [amount, icons] : cases) {
    SCOPED_TRACE(amount);
    EXPECT_EQ(controller.CalculateObjectCount(amount), icons);
  }
  // Halves go to the even neighbour: 5.5 icons make 6, 6.5 make 6.
  controller.minObjectCount = 5;
  controller.maxObjectCount = 7;
  controller.minAssetValue = 0;
  controller.maxAssetValue = 4;
  EXPECT_EQ(controller.CalculateObjectCount(1), 6);  // 5.5
  EXPECT_EQ(controller.CalculateObjectCount(3), 6);  // 6.5
}

class FlyInTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    controller = manager->coinController.get();
    controller->playSound = [this](RewardSound sound, bool overlap) {
      sounds.emplace_back(sound, overlap);
    };
    start = eng::ui::RectTransform::Of(eng::ui::CreateUiObject(*menu, "start"));
    target = manager->coinIcon.get();
    target->SetAnchoredPosition({300, 800});
  }
  int Count(RewardSound sound) const {
    int n = 0;
    for (const auto& s : sounds) n += s.first == sound;
    return n;
  }

  AssetAnimationController* controller = nullptr;
  eng::ui::RectTransform* start = nullptr;
  eng::ui::RectTransform* target = nullptr;
  std::vector<std::pair<RewardSound, bool>> sounds;
};

TEST_F(FlyInTest, OverlappingBurstsTakeTheirOwnIconsAndAllReturn) {
  eng::LogCapture log;  // 25 spots may not all keep their distance
  int done = 0;
  manager->StartTask(controller->AddAssetsAnimation(start, target, 5000, [&] { ++done; }));
  EXPECT_EQ(controller->allObjects().size(), 25u);
  EXPECT_EQ(controller->busyObjects().size(), 25u);
  // Start sounds for icons 0, 4, 8, ... 24, together, overlapping allowed.
  EXPECT_EQ(Count(RewardSound::CoinPop), 7);
  Frame();
  manager->StartTask(controller->AddAssetsAnimation(start, target, 5000, [&] { ++done; }));
  EXPECT_EQ(controller->allObjects().size(), 50u);  // every icon of the first is still busy
  EXPECT_EQ(controller->busyObjects().size(), 50u);
  Run(1);
  EXPECT_EQ(done, 0);
  Run(4);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(controller->IdleCount(), 50);
  EXPECT_TRUE(controller->busyObjects().empty());
  for (const auto& icon : controller->allObjects()) EXPECT_FALSE(icon->activeSelf());
  // One end sound per burst, never overlapping.
  EXPECT_EQ(Count(RewardSound::CoinReceived), 2);
  for (const auto& s : sounds) {
    if (s.first == RewardSound::CoinReceived) {
      EXPECT_FALSE(s.second);
    }
  }
  // The pool is reused: a third burst makes nothing new.
  manager->StartTask(controller->AddAssetsAnimation(start, target, 100, [&] { ++done; }));
  EXPECT_EQ(controller->allObjects().size(), 50u);
  Run(3);
  EXPECT_EQ(done, 3);
}

TEST_F(FlyInTest, IconsPopOutAroundTheStartAndLandOnTheTarget) {
  controller->minimumDistanceFromEachOther = 0;
  controller->moveStartDelay = 1;
  int done = 0;
  manager->StartTask(controller->AddAssetsAnimation(start, target, 0, [&] { ++done; }));
  Frame();
  // After the pop-out every icon sits within r = 30 * sqrt(5) of the start, at 0.75 scale.
  Run(0.8);
  const float r = 30 * std::sqrt(5.0f);
  for (const auto& icon : controller->allObjects()) {
    eng::ui::Vec3 p = eng::ui::RectTransform::Of(icon.get())->position();
    eng::ui::Vec3 s = start->position();
    EXPECT_LE(std::abs(p.x - s.x), r + 0.01f);
    EXPECT_LE(std::abs(p.y - s.y), r + 0.01f);
    EXPECT_NEAR(eng::ui::RectTransform::Of(icon.get())->localScale().x, 0.75f, 1e-4);
  }
  Run(2);
  ASSERT_EQ(done, 1);
  for (const auto& icon : controller->allObjects()) {
    eng::ui::Vec3 p = eng::ui::RectTransform::Of(icon.get())->position();
    EXPECT_NEAR(p.x, target->position().x, 0.01f);
    EXPECT_NEAR(p.y, target->position().y, 0.01f);
  }
}

TEST_F(FlyInTest, WithoutATemplateTheBurstFliesNoIconsAndStillEnds) {
  controller->objectToSpawn = {};
  eng::LogCapture log;
  int done = 0;
  manager->StartTask(controller->AddAssetsAnimation(start, target, 500, [&] { ++done; }));
  EXPECT_TRUE(log.Contains(kNoObjectToSpawn));
  Run(1);
  EXPECT_EQ(done, 1);
  // Spots too close for the distance rule are kept, with a log.
  controller->objectToSpawn = [](eng::GameObject& parent) {
    return eng::ui::CreateUiObject(parent, "icon");
  };
  controller->radiusMultiplier = 0;
  manager->StartTask(controller->AddAssetsAnimation(start, target, 0, [&] { ++done; }));
  EXPECT_TRUE(log.Contains(kNoSpawnLocation));
  Run(2);
  EXPECT_EQ(done, 2);
}

}  // namespace
}  // namespace brimble::testing
