// The start-up screen's progress bar.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tree.h"
#include "foundation/startup/load_bar.h"

namespace brimble {
namespace {

class LoadBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.random().Seed(7);
    eng::Engine::ConstructionScope building(engine);
    eng::GameObject* root = engine.CreateObject("bar");
    eng::ui::RectTransform::Of(*root);
    eng::GameObject* track = eng::ui::CreateUiObject(*root, "track");
    track->AddComponent<eng::ui::Image>();
    slider = track->AddComponent<eng::ui::Slider>();
    slider->SetRange(0, 100);
    slider->SetWholeNumbers(true);
    label = eng::ui::CreateUiObject(*root, "label")->AddComponent<eng::ui::Text>();
    bar = root->AddComponent<LoadBar>();
    bar->slider = slider;
    bar->text = label;
    bar->Loaded = [this] { ++loaded; };
  }
  // Frames until the bar's running moves end; the slider value after each frame.
  std::vector<int> RunMoves(int maxFrames = 200) {
    std::vector<int> values;
    for (int i = 0; i < maxFrames && bar->RunningTaskCount() > 0; ++i) {
      engine.Step(1.0 / 60);
      values.push_back(static_cast<int>(slider->value()));
    }
    return values;
  }

  eng::Engine engine;
  eng::ui::Slider* slider = nullptr;
  eng::ui::Text* label = nullptr;
  LoadBar* bar = nullptr;
  int loaded = 0;
};

TEST_F(LoadBarTest, AMoveStepsUpSeveralPercentAFrameAndStopsAtItsTarget) {
  bar->StartTask(bar->MoveTheBarAsync(50));
  EXPECT_EQ(bar->LoadedPercent, 50);
  std::vector<int> values = RunMoves();
  ASSERT_FALSE(values.empty());
  EXPECT_EQ(values.back(), 50);
  EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
  // One step in five waits a frame: about five steps a frame, never the whole way at once.
  EXPECT_GE(values.size(), 3u);
  EXPECT_LE(values.size(), 40u);
  EXPECT_EQ(label->text(), "50%");
  EXPECT_EQ(loaded, 0);  // only a move that ends at 100 completes the bar
}

TEST_F(LoadBarTest, AMoveToAHundredCompletesTheBarOnce) {
  bar->MoveTheBar(90);
  EXPECT_EQ(slider->value(), 90);
  EXPECT_EQ(label->text(), "90%");
  bar->StartTask(bar->MoveTheBarAsync(100));
  RunMoves();
  EXPECT_EQ(slider->value(), 100);
  EXPECT_EQ(loaded, 1);
}

TEST_F(LoadBarTest, ALaterMoveRaisesTheGoalOfOneStillRunning) {
  bar->StartTask(bar->MoveTheBarAsync(30));
  bar->StartTask(bar->MoveTheBarAsync(60));
  RunMoves();
  EXPECT_EQ(slider->value(), 60);
  EXPECT_EQ(bar->LoadedPercent, 60);
  // A move to a lower target does not move the bar back.
  bar->StartTask(bar->MoveTheBarAsync(40));
  RunMoves();
  EXPECT_EQ(slider->value(), 60);
}

TEST_F(LoadBarTest, BecomingInvisibleClearsEveryGraphicUnderTheBar) {
  bar->BecomeInvisible();
  for (eng::ui::Graphic* g : bar->gameObject().GetComponentsInChildren<eng::ui::Graphic>(true))
    EXPECT_EQ(g->color().a, 0);
}

}  // namespace
}  // namespace brimble
