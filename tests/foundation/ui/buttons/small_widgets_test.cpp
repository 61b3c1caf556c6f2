/*
 * Tests the tooltip, the link button and the scrolling background. The widgets get their
 * references by hand and are then driven by taps, direct calls or frames. Their effects are read
 * from the fake device, an error sink that keeps its messages, the captured log and the image's
 * texture offset, which the quarter-second frames move by round amounts.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "foundation/ui/buttons/button_fixture.h"
#include "foundation/ui/buttons/link_button.h"
#include "foundation/ui/buttons/moving_background.h"
#include "foundation/ui/buttons/tool_tip.h"
#include "foundation/ui/error_sink.h"
#include "foundation/ui/names.h"
#include "platform/device/fake_device.h"

namespace brimble {
namespace {

using eng::ui::Vec2;

using SmallWidgets = testing::ButtonFixture;

TEST_F(SmallWidgets, TheProfileButtonDoesWhatTheAvatarDoes) {
  eng::GameObject* row = Node(nullptr, "Profile", {}, {800, 200});
  auto* tip = row->AddComponent<ToolTip>();
  tip->avatarHolder = MakeButton(row, "Avatar", {-300, 0}, {150, 150});
  tip->profile = MakeButton(row, "ProfileButton", {100, 0});
  tip->tooltip = Node(row, "Bubble", {0, 150}, {200, 80});
  tip->tooltip->SetActive(false);
  int opened = 0;
  // The listener hangs on the avatar alone, so the count of 2 is one click passed on from the
  // profile button and one made directly.
  tip->avatarHolder->onClick().AddListener([&] { ++opened; });
  Frames(1);
  Press({100, 0});
  Release({100, 0});
  Press({-300, 0});
  Release({-300, 0});
  EXPECT_EQ(opened, 2);

  tip->OpenTooltips();
  EXPECT_TRUE(tip->tooltip->activeSelf());
  tip->CloseToolTips();
  EXPECT_FALSE(tip->tooltip->activeSelf());
}

// The popup a refused link is told in.
struct ShownErrors : ErrorSink {
  // Both overloads add to this list, and the one that takes an ErrorType also expects Close. The
  // text is copied because a string_view does not own it.
  std::vector<std::string> shown;
  void ShowErrorMessage(std::string_view message, ErrorType type, std::function<void()>,
                        std::function<void()>) override {
    EXPECT_EQ(type, ErrorType::Close);
    shown.emplace_back(message);
  }
  void ShowErrorMessage(std::string_view message, HttpErrorCode, std::function<void()>,
                        std::function<void()>) override {
    shown.emplace_back(message);
  }
};

TEST_F(SmallWidgets, LinksOpenOnlyWhenTheyAreLinksTheAppOpensAndARefusalIsTold) {
  platform::device::FakeDevice device;
  ShownErrors errors;
  auto* link = Node(nullptr, "Link", {}, {10, 10})->AddComponent<LinkButton>(device);
  link->errorSink = [&errors]() -> ErrorSink* { return &errors; };
  link->link = "https://example.com/support";
  link->OpenLink();
  EXPECT_EQ(device.openedUrls, std::vector<std::string>{"https://example.com/support"});
  EXPECT_TRUE(errors.shown.empty());

  link->link = "file:///etc/passwd";
  link->OpenLink();
  EXPECT_EQ(device.openedUrls.size(), 1u);
  // The link does reach the device, which refuses it; the user is then told once.
  EXPECT_EQ(device.refusedUrls, std::vector<std::string>{"file:///etc/passwd"});
  EXPECT_EQ(errors.shown, std::vector<std::string>{std::string(Names::LinkNotSafe())});
}

TEST_F(SmallWidgets, TheBackgroundScrollsAndStartsOverAfterTwoSeconds) {
  auto* image = Node(nullptr, "Background", {}, {1080, 2520})->AddComponent<eng::ui::RawImage>();
  // An offset other than 0, to show below that scrolling does not go on from the scene's value.
  image->SetUvRect({0.3f, 0.3f, 1, 1});
  auto* bg = image->gameObject().AddComponent<MovingBackground>();
  bg->backgroundMaterial = image;
  bg->scrollDirection = {1, 0.5f};
  bg->scrollSpeed = 0.2f;
  Frames(2, 0.25);
  // Starts from no offset, then moves with the frame time.
  EXPECT_NEAR(image->uvRect().x, 0.1f, 1e-5);
  EXPECT_NEAR(image->uvRect().y, 0.05f, 1e-5);
  Frames(1, 0.25);
  EXPECT_NEAR(image->uvRect().x, 0.15f, 1e-5);
  EXPECT_FLOAT_EQ(image->uvRect().width, 1);

  eng::LogCapture log;
  bg->DoItAgain();
  EXPECT_TRUE(log.Contains(kBackgroundRestarting));
  EXPECT_EQ(image->uvRect().x, 0);
  bg->DoItAgain();  // a second call restarts the wait
  // From the end of the 2 s wait the endless tween sets the offset (it moves in the frame it
  // starts in): a quarter of a loop, then three quarters, then two loops on, each going on
  // from where the last ended.
  Frames(8, 0.25);
  // Eight frames are 2 s. The wait ends in the last of them, whose 0.25 s already counts: 0.25 *
  // 0.2 = 0.05. Scrolling on through the wait would have given 0.4.
  EXPECT_NEAR(image->uvRect().x, 0.05f, 1e-3);
  Frames(2, 0.25);
  EXPECT_NEAR(image->uvRect().x, 0.15f, 1e-3);
  Frames(6, 0.25);
  // The tween has now run 0.25 + 0.5 + 1.5 = 2.25 s, and 2.25 * 0.2 = 0.45. Loops that each began
  // again from 0 would show 0.05.
  EXPECT_NEAR(image->uvRect().x, 0.45f, 1e-3);
  EXPECT_NEAR(image->uvRect().y, 0.225f, 1e-3);
}

TEST_F(SmallWidgets, RestartingWithoutAMaterialOnlyLogs) {
  auto* bg = Node(nullptr, "Background", {}, {10, 10})->AddComponent<MovingBackground>();
  Frames(1);
  eng::LogCapture log;
  bg->DoItAgain();
  // 2.5 s runs past the 2 s wait, so a restart that went on to use the unset image would come up
  // within these frames.
  Frames(10, 0.25);
  EXPECT_TRUE(log.Contains(kBackgroundWithoutMaterial));
}

}  // namespace
}  // namespace brimble
