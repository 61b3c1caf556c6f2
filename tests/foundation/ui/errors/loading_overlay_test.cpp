/*
 * Checks a loading screen's counted show and hide calls, the delay before its panel appears, and
 * the turning of its spinner. The tests move engine time on and read the panel, the spinner and
 * its z angle.
 */
#include <gtest/gtest.h>

#include "foundation/startup/app_services.h"
#include "foundation/ui/errors/error_views.h"
#include "tests/foundation/ui/popups/popup_fixture.h"

namespace brimble {
namespace {

class LoadingOverlayTest : public testing::PopupFixture {
 protected:
  LoadingOverlayTest() {
    screen_ = BuildLoadingScreen(screen(), style);
    screen_->delay = 0.5;
  }
  bool panelShown() const { return screen_->loadingPanel->activeSelf(); }
  bool spinnerShown() const { return screen_->loadingImage->activeSelf(); }
  float turn() const { return R(screen_->loadingImage.get()).localEulerAngles().z; }

  // Members are initialised before the constructor body, so the services are in place when
  // BuildLoadingScreen runs.
  AppServices::Scope services{AppServices{&engine}};
  LoadingScreen* screen_ = nullptr;
};

TEST_F(LoadingOverlayTest, ThePanelAndSpinnerFollowTheCountedShows) {
  EXPECT_FALSE(panelShown());
  EXPECT_FALSE(spinnerShown());
  screen_->ShowLoadingScreen();
  screen_->ShowLoadingScreen();
  Wait(0.3);
  EXPECT_FALSE(panelShown());  // within the delay
  Wait(0.3);
  EXPECT_TRUE(panelShown());
  EXPECT_TRUE(spinnerShown());
  screen_->HideLoadingScreen();
  EXPECT_TRUE(panelShown());  // one call still holds it
  screen_->HideLoadingScreen();
  EXPECT_FALSE(panelShown());
  EXPECT_FALSE(spinnerShown());
}

TEST_F(LoadingOverlayTest, TheSpinnerTurnsClockwiseOnceASecondWhileShown) {
  // With no delay the turn starts at once, so the angles below follow from the stepped time alone.
  screen_->delay = 0;
  screen_->ShowLoadingScreen();
  engine.tweens().SetDefaultEase(eng::EaseType::OutQuad);  // the turn is linear regardless
  // 5 frames of 0.05 s make 0.25 s, a quarter turn, and clockwise is negative: -90.
  engine.StepFrames(5, 0.05);
  EXPECT_NEAR(turn(), -90, 0.01f);
  engine.StepFrames(20, 0.05);
  EXPECT_NEAR(turn(), -90, 0.01f);  // still turning, a whole turn later
  screen_->HideLoadingScreen();
  screen_->ShowLoadingScreen();
  EXPECT_FLOAT_EQ(turn(), 0);  // starts upright again
  engine.StepFrames(10, 0.05);
  EXPECT_NEAR(turn(), -180, 0.01f);
}

}  // namespace
}  // namespace brimble
