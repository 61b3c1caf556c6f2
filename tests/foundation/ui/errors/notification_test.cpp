#include "foundation/ui/errors/notification.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ui_tree.h"
#include "foundation/ui/errors/error_views.h"
#include "tests/foundation/ui/popups/popup_fixture.h"

namespace brimble {
namespace {

class NotificationTest : public testing::PopupFixture {
 protected:
  NotificationTest() { toast = BuildNotification(screen(), style); }

  float width() const { return toast->rect->rect().width; }
  float fullWidth() const { return toast->canvas->rect().width; }
  std::string shown() const { return toast->message->text(); }
  void Click() {
    eng::ui::PointerEventData e;
    toast->button->OnPointerClick(e);
  }
  // Runs until `seconds` after the start of the test.
  void RunTo(double seconds) {
    Wait(seconds - elapsed);
    elapsed = seconds;
  }

  Notification* toast = nullptr;
  double elapsed = 0;
};

TEST_F(NotificationTest, OpensHoldsFiveSecondsAndCloses) {
  ASSERT_GT(fullWidth(), 0);
  toast->ShowNotification("saved", NotificationType::Positive);
  EXPECT_TRUE(toast->IsOnScreen());
  EXPECT_EQ(shown(), "saved");
  RunTo(0.3);
  EXPECT_GT(width(), 0);
  EXPECT_LT(width(), fullWidth());
  RunTo(0.7);
  EXPECT_FLOAT_EQ(width(), fullWidth());
  RunTo(5.6);
  EXPECT_FLOAT_EQ(width(), fullWidth());  // held
  RunTo(6.0);
  EXPECT_LT(width(), fullWidth());  // closing
  RunTo(6.5);
  EXPECT_FLOAT_EQ(width(), 0);
  EXPECT_FALSE(toast->IsOnScreen());
}

TEST_F(NotificationTest, AFoldedToastLetsTapsThroughToWhatIsUnderIt) {
  // A button under the middle of the strip, where the folded toast leaves its line; built
  // first, so the toast is drawn over it.
  eng::GameObject* under = eng::ui::CreateUiObject(screen(), "Under");
  under->SetAsFirstSibling();
  auto* rect = eng::ui::RectTransform::Of(*under);
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  under->AddComponent<eng::ui::Image>();
  auto* button = AddPopupButton(*under);
  int taps = 0;
  ClickEvent(*button).AddListener([&taps] { ++taps; });
  eng::ui::Vec3 c[4];
  toast->canvas->GetWorldCorners(c);
  // Canvas points have their origin at the centre of the 1080 x 2520 screen.
  const eng::ui::Vec2 middle{(c[0].x + c[2].x) / 2 - 540, (c[0].y + c[2].y) / 2 - 1260};
  Tap(middle);
  EXPECT_EQ(taps, 1);  // before any toast
  toast->ShowNotification("saved", NotificationType::Positive);
  RunTo(1);
  Tap(middle);
  EXPECT_EQ(taps, 1);  // the open toast takes it
  RunTo(7);
  ASSERT_FALSE(toast->IsOnScreen());
  Tap(middle);
  EXPECT_EQ(taps, 2);
}

TEST_F(NotificationTest, ToastsRaisedTogetherFollowOneAnother) {
  toast->ShowNotification("one", NotificationType::Negative);
  RunTo(0.5);
  toast->ShowNotification("two", NotificationType::Neutral);
  toast->ShowNotification("three", NotificationType::Positive);
  EXPECT_EQ(toast->waitingCount(), 2u);
  // One cycle: 0.6 s opening, 5 s held, 0.6 s closing, 1 s before the next.
  RunTo(6.5);
  EXPECT_EQ(shown(), "one");
  EXPECT_FLOAT_EQ(width(), 0);
  RunTo(7.1);
  EXPECT_FLOAT_EQ(width(), 0);  // the pause between two toasts
  EXPECT_EQ(toast->waitingCount(), 2u);
  RunTo(7.6);
  EXPECT_EQ(shown(), "two");
  EXPECT_EQ(toast->background->color(), NotificationColor(NotificationType::Neutral));
  EXPECT_GT(width(), 0);
  RunTo(13.0);
  EXPECT_EQ(shown(), "two");
  RunTo(15.0);
  EXPECT_EQ(shown(), "three");
  EXPECT_EQ(toast->waitingCount(), 0u);
  RunTo(23.0);
  EXPECT_FALSE(toast->IsOnScreen());
  EXPECT_FLOAT_EQ(width(), 0);
}

TEST_F(NotificationTest, ATapWorksOnlyOnceTheToastHasOpened) {
  int taps = 0;
  toast->ShowNotification("gift", NotificationType::Positive, [&] { ++taps; });
  RunTo(0.3);
  Click();
  EXPECT_EQ(taps, 0);
  RunTo(1.0);
  Click();
  EXPECT_EQ(taps, 1);
  RunTo(1.7);
  EXPECT_FLOAT_EQ(width(), 0);  // closed early
  EXPECT_FALSE(toast->IsOnScreen());

  // The next toast brings its own action, and a toast without one only closes.
  toast->ShowNotification("plain", NotificationType::Neutral);
  RunTo(2.5);
  Click();
  RunTo(3.2);
  EXPECT_EQ(taps, 1);
  EXPECT_FALSE(toast->IsOnScreen());
}

TEST_F(NotificationTest, TintsByType) {
  struct Case {
    NotificationType type;
    int r, g, b;
  };
  const Case cases[] = {{NotificationType::Negative, 230, 60, 60},
                        {NotificationType::Neutral, 60, 207, 230},
                        {NotificationType::Positive, 60, 230, 90},
                        {static_cast<NotificationType>(5), 0, 0, 0}};
  for (const Case& c : cases) {
    eng::ui::Color32 color = NotificationColor(c.type).To32();
    EXPECT_EQ(color, (eng::ui::Color32{static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.g),
                                       static_cast<uint8_t>(c.b), 255}))
        << static_cast<int>(c.type);
  }
  toast->ShowNotification("odd", static_cast<NotificationType>(5));
  EXPECT_EQ(toast->background->color(), eng::ui::Color::Black());
}

}  // namespace
}  // namespace brimble
