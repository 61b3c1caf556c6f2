/*
 * Drives the overlay through one engine with hand-picked time steps to check its show delay, its
 * count of holders and what is left once its object is destroyed.
 */
#include "foundation/ui/loading_screen.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "foundation/startup/app_services.h"

namespace brimble {
namespace {

class LoadingScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen = engine.CreateObject("loading")->AddComponent<LoadingScreen>();
    screen->delay = 0.5;
    engine.Step(0.1);
  }
  eng::Engine engine;
  // Declared after the engine it points to, so the scope is torn down first.
  AppServices::Scope services{AppServices{&engine}};
  LoadingScreen* screen = nullptr;
};

TEST_F(LoadingScreenTest, AppearsAfterItsDelayAndStaysWhileAnyShowHolds) {
  EXPECT_EQ(LoadingScreen::Instance(), screen);
  screen->ShowLoadingScreen();
  screen->HideLoadingScreen();
  engine.Step(1);
  EXPECT_FALSE(screen->IsShown());  // a quick call shows nothing

  screen->ShowLoadingScreen();
  LoadingScreen::Share second = screen->Hold();
  // 0.3 s is under the 0.5 s delay; the next 0.3 s brings the wait to 0.6 s and past it.
  engine.Step(0.3);
  EXPECT_FALSE(screen->IsShown());
  engine.Step(0.3);
  EXPECT_TRUE(screen->IsShown());
  screen->HideLoadingScreen();
  engine.Step(0.1);
  EXPECT_TRUE(screen->IsShown());  // the second call still holds it
  // The hold goes with the moved share, and releasing that share twice must count once.
  LoadingScreen::Share moved = std::move(second);
  moved.Release();
  moved.Release();
  screen->HideLoadingScreen();  // more hides than shows change nothing
  EXPECT_FALSE(screen->IsShown());
  EXPECT_EQ(screen->shows(), 0);

  LoadingScreen::Share orphan = screen->Hold();
  screen->gameObject().Destroy();
  engine.Step(0.1);
  EXPECT_EQ(LoadingScreen::Instance(), nullptr);
  orphan.Release();  // the overlay is gone: nothing to do
}

}  // namespace
}  // namespace brimble
