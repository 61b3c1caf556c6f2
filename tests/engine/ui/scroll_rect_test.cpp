#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "tests/engine/ui/ui_fixture.h"

namespace eng::ui {
namespace {

constexpr double kFrame = 1.0 / 60;

// A 400 x 400 vertical list whose content (1000 tall) hangs from the top of the viewport.
class ScrollRectTest : public testing::UiFixture {
 protected:
  void SetUp() override {
    GameObject* view = Node(nullptr, "scroll", {0, 0}, {400, 400});
    view->AddComponent<Image>();
    view->AddComponent<RectMask>();
    scroll = view->AddComponent<ScrollRect>();
    GameObject* c = Node(view, "content", {0, 0}, {0, 1000}, {0.5f, 1}, {0.5f, 1});
    R(c).SetAnchors({0, 1}, {1, 1});
    content = &R(c);
    scroll->SetContent(content);
    scroll->SetAxes(false, true);
    engine.Step(kFrame);
  }
  float y() const { return content->anchoredPosition().y; }
  // Drags the finger by `dy` canvas units in `steps` frames.
  void Drag(float dy, int steps, bool release = true) {
    Vec2 p = Screen({0, 0});
    events->PointerDown(0, p);
    for (int i = 1; i <= steps; ++i) {
      events->PointerMove(0, p + Vec2{0, dy * i / steps});
      engine.Step(kFrame);
    }
    if (release) events->PointerUp(0, p + Vec2{0, dy});
  }
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, NormalizedPositionMapsTheScrollRange) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);  // top
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(y(), 600, 1e-3f);
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(y(), 300, 1e-3f);
  content->SetAnchoredPosition({0, 150});
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f, 1e-5f);
  EXPECT_NEAR(scroll->normalizedPosition().x, 0, 1e-5f);  // no horizontal range
}

TEST_F(ScrollRectTest, ValueChangedReportsMoves) {
  std::vector<float> seen;
  scroll->onValueChanged().AddListener([&](Vec2 p) { seen.push_back(p.y); });
  engine.Step(kFrame);
  EXPECT_TRUE(seen.empty());
  content->SetAnchoredPosition({0, 300});
  engine.Step(kFrame);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NEAR(seen[0], 0.5f, 1e-5f);
}

TEST_F(ScrollRectTest, ClampedDragStopsAtTheEdges) {
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  Drag(-300, 10, false);  // pull the top down
  EXPECT_NEAR(y(), 0, 1e-3f);
  events->PointerUp(0, Screen({0, -300}));
  Drag(2000, 10, false);  // push far past the bottom
  EXPECT_NEAR(y(), 600, 1e-3f);
  events->PointerUp(0, Screen({0, 2000}));
  engine.StepFrames(60);
  EXPECT_NEAR(y(), 600, 1e-3f);
}

TEST_F(ScrollRectTest, ElasticPullGivesLessThanTheFingerAndSpringsBack) {
  scroll->SetInertia(false);
  // The drag begins 10 px into the move (the threshold), so the content follows 210 - 10.
  Drag(-210, 21, false);
  // (1 - 1 / (200 * 0.55 / 400 + 1)) * 400 = 86.27 below the top.
  EXPECT_NEAR(y(), -86.27f, 0.05f);
  events->PointerUp(0, Screen({0, -210}));
  engine.StepFrames(3);
  EXPECT_GT(y(), -86.27f);
  EXPECT_LT(y(), 0);
  engine.StepFrames(120);
  EXPECT_NEAR(y(), 0, 0.5f);
  EXPECT_EQ(scroll->velocity(), Vec2(0, 0));
}

TEST_F(ScrollRectTest, FlingGlidesSlowsDownAndSettlesAtTheEnd) {
  Drag(400, 8);  // 50 units a frame upwards, then release
  float atRelease = y();
  float v0 = scroll->velocity().y;
  EXPECT_GT(v0, 1000);
  engine.Step(kFrame);
  EXPECT_GT(y(), atRelease);  // still moving after the finger is gone
  EXPECT_LT(scroll->velocity().y, v0);
  engine.StepFrames(300);
  EXPECT_NEAR(y(), 600, 0.5f);  // ran past the bottom and sprang back to it
  EXPECT_EQ(scroll->velocity(), Vec2(0, 0));

  // A new press stops a glide at once.
  scroll->SetVerticalNormalizedPosition(1);
  scroll->SetVelocity({0, 2000});
  engine.Step(kFrame);
  events->PointerDown(0, Screen({0, 0}));
  EXPECT_EQ(scroll->velocity(), Vec2(0, 0));
  events->PointerUp(0, Screen({0, 0}));
}

TEST_F(ScrollRectTest, CodeCanDragItWithoutAPointer) {
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  PointerEventData e;
  e.position = Screen({0, 0});
  scroll->OnBeginDrag(e);
  e.position = Screen({0, 120});
  scroll->OnDrag(e);
  EXPECT_NEAR(y(), 120, 1e-3f);
  scroll->OnEndDrag(e);
  EXPECT_FALSE(scroll->dragging());
  e.position = Screen({0, 300});
  scroll->OnDrag(e);  // not dragging any more: ignored
  EXPECT_NEAR(y(), 120, 1e-3f);
}

TEST_F(ScrollRectTest, WheelScrollsBySensitivity) {
  scroll->SetScrollSensitivity(50);
  events->Scroll(Screen({0, 0}), {0, -2});  // towards the user: further down the list
  EXPECT_NEAR(y(), 100, 1e-3f);
}

}  // namespace
}  // namespace eng::ui
