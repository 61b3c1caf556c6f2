/*
 * Checks rectangle geometry against values worked out by hand: how anchors, pivot, position and
 * size become a rect, a local position and world corners, and how screen points map back into a
 * rectangle. The placement rules are a table run through one parameterized test; canvas scaling,
 * turning, reparenting, sibling order and edge insets have tests of their own. Y points up
 * throughout, and of the four world corners, index 0 is the lower left and index 2 the upper
 * right.
 */
#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.h"

namespace eng::ui {
namespace {

using testing::UiFixture;

// An absolute tolerance, in canvas units, pixels or degrees depending on the check.
constexpr float kEps = 1e-3f;

void ExpectVec2(Vec2 got, Vec2 want) {
  EXPECT_NEAR(got.x, want.x, kEps);
  EXPECT_NEAR(got.y, want.y, kEps);
}

// The cases fill this by position, so the order of the fields is part of the table: five inputs
// first, then the two expected results.
struct PlacementCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect rect;           // expected own rect
  Vec2 localPosition;  // expected pivot position in the parent (parent rect -200..200, -100..100)
};

class Placement : public UiFixture, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(Placement, RectLocalPositionAndWorldCorners) {
  const PlacementCase& c = GetParam();
  // Parent: 400 x 200, centred at canvas point (0, 100), scaled by 2.
  GameObject* parent = Node(nullptr, "parent", {0, 100}, {400, 200});
  // The scale shows in the world corners and world position but not in the child's rect or
  // localPosition, which are in the parent's own units.
  R(parent).SetLocalScale(2);
  GameObject* child = parent->CreateChild("child");
  RectTransform& rt = R(child);
  rt.SetAnchors(c.anchorMin, c.anchorMax);
  rt.SetPivot(c.pivot);
  rt.SetAnchoredPosition(c.anchoredPosition);
  rt.SetSizeDelta(c.sizeDelta);

  // Compared exactly, which works because the inputs are whole numbers, halves and quarters that a
  // float holds without rounding.
  EXPECT_EQ(rt.rect(), c.rect) << c.name;
  ExpectVec2(rt.localPosition().xy(), c.localPosition);
  Vec3 corners[4];
  rt.GetWorldCorners(corners);
  Vec2 parentPivot = Screen({0, 100});
  // The scale of 2 is about the parent's pivot, so that point stays put and distances from it
  // double. In the "lower-left" case the child's corner at (-190, -80) lands 380 left of and 160
  // below it. No other factor is applied, so this counts on one canvas unit being one pixel in the
  // fixture.
  ExpectVec2(corners[0].xy(), parentPivot + (c.localPosition + c.rect.min()) * 2);
  ExpectVec2(corners[2].xy(), parentPivot + (c.localPosition + c.rect.max()) * 2);
  ExpectVec2(rt.position().xy(), parentPivot + c.localPosition * 2);
}

// Size is the anchor span times the parent size plus sizeDelta, and the rect starts at minus pivot
// times size. For "stretch with insets" that is 400 - 20 = 380 by 200 - 40 = 160, starting at
// (-190, -80). The position is measured from the pivot's place within the anchor span: "top bar"
// sits at 100 - 10 = 90.
INSTANTIATE_TEST_SUITE_P(
    Anchors, Placement,
    ::testing::Values(
        PlacementCase{"centre",
                      {0.5f, 0.5f},
                      {0.5f, 0.5f},
                      {0.5f, 0.5f},
                      {0, 0},
                      {100, 50},
                      {-50, -25, 100, 50},
                      {0, 0}},
        PlacementCase{"lower-left",
                      {0, 0},
                      {0, 0},
                      {0, 0},
                      {10, 20},
                      {100, 50},
                      {0, 0, 100, 50},
                      {-190, -80}},
        PlacementCase{"stretch with insets",
                      {0, 0},
                      {1, 1},
                      {0.5f, 0.5f},
                      {0, 0},
                      {-20, -40},
                      {-190, -80, 380, 160},
                      {0, 0}},
        PlacementCase{"upper-right",
                      {1, 1},
                      {1, 1},
                      {1, 1},
                      {-5, -5},
                      {50, 50},
                      {-50, -50, 50, 50},
                      {195, 95}},
        PlacementCase{
            "top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 30}, {-200, -30, 400, 30}, {0, 90}},
        PlacementCase{"partial span, pivot lower-left",
                      {0.25f, 0},
                      {0.75f, 0.5f},
                      {0, 0},
                      {0, 0},
                      {0, 0},
                      {0, 0, 200, 100},
                      {-100, -100}},
        PlacementCase{"partial span, pivot upper-right",
                      {0.25f, 0},
                      {0.75f, 0.5f},
                      {1, 1},
                      {0, 0},
                      {0, 0},
                      {-200, -100, 200, 100},
                      {100, 0}}),
    [](const auto& info) {
      std::string n = info.param.name;
      // Test names may hold only letters, digits and underscores, so "top bar" becomes "top_bar".
      // The cast matters because isalnum is undefined for negative char values.
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

// A match of 1 fits the height and 0 the width. At 1080 x 1920 with match 1 the scale is 1920 /
// 2520, about 0.762, and the canvas becomes 1417.5 units wide so that it still fills the screen.
// The world corners are in pixels, whatever the scale.
TEST_F(UiFixture, CanvasScalesReferenceResolutionToScreen) {
  struct Case {
    int w, h;
    float match;
    float scale;
    Vec2 size;
  };
  const Case cases[] = {
      {1080, 2520, 1, 1, {1080, 2520}},
      {540, 1260, 1, 0.5f, {1080, 2520}},
      {1080, 1920, 1, 1920.0f / 2520, {1080 * 2520.0f / 1920, 2520}},  // wider: more width
      {1080, 1920, 0, 1, {1080, 1920}},
  };
  for (const Case& c : cases) {
    events->SetScreen(ScreenInfo::Full(c.w, c.h));
    canvas->SetMatchWidthOrHeight(c.match);
    canvas->Refresh();
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f) << c.w << "x" << c.h;
    ExpectVec2(canvas->size(), c.size);
    Vec3 corners[4];
    canvas->rectTransform().GetWorldCorners(corners);
    ExpectVec2(corners[0].xy(), Vec2(0, 0));
    ExpectVec2(corners[2].xy(), Vec2(c.w, c.h));
  }
}

TEST_F(UiFixture, ScreenPointsMapIntoRotatedAndScaledRectangles) {
  GameObject* box = Node(nullptr, "box", {100, 0}, {200, 100});
  R(box).SetLocalRotationZ(90);  // counter-clockwise: local +x points up the screen
  R(box).SetLocalScale(2);
  Vec2 centre = Screen({100, 0});
  Vec2 local;
  // Fatal on failure, since the value of "local" is checked next. 150 pixels up, divided by the
  // scale of 2, is 75 along local x.
  ASSERT_TRUE(ScreenPointToLocalPointInRectangle(R(box), centre + Vec2{0, 150}, &local));
  ExpectVec2(local, Vec2(75, 0));
  EXPECT_TRUE(RectangleContainsScreenPoint(R(box), centre + Vec2{0, 190}));   // local x 95
  EXPECT_FALSE(RectangleContainsScreenPoint(R(box), centre + Vec2{0, 210}));  // local x 105
  EXPECT_TRUE(RectangleContainsScreenPoint(R(box), centre + Vec2{-90, 0}));   // local y 45
  // Local y is 55 here, past the half height of 50.
  EXPECT_FALSE(RectangleContainsScreenPoint(R(box), centre + Vec2{-110, 0}));
  ExpectVec2(R(box).TransformPoint({75, 0}).xy(), centre + Vec2{0, 150});
  ExpectVec2(R(box).InverseTransformPoint(centre + Vec2{0, 150}).xy(), Vec2(75, 0));
}

// Turning by 60 degrees halves the width, as cos 60 is 0.5, and leaves the height alone. At 90
// degrees no area is left on screen, so even the centre point must miss.
TEST_F(UiFixture, TurningAboutYNarrowsOnScreenAndEdgeOnCannotBeHit) {
  GameObject* card = Node(nullptr, "card", {0, 0}, {200, 300});
  R(card).SetLocalEulerAngles({0, 60, 0});
  EXPECT_NEAR(R(card).WorldRect().width, 100, kEps);
  EXPECT_NEAR(R(card).WorldRect().height, 300, kEps);
  R(card).SetLocalEulerAngles({0, 90, 0});
  EXPECT_FALSE(RectangleContainsScreenPoint(R(card), Screen({0, 0})));
}

TEST_F(UiFixture, ReparentingKeepsWorldPoseUnlessAskedNot) {
  GameObject* a = Node(nullptr, "a", {-300, 0}, {100, 100});
  GameObject* b = Node(nullptr, "b", {200, 400}, {300, 300});
  R(b).SetLocalRotationZ(30);
  R(b).SetLocalScale(0.5f);
  GameObject* item = Node(a, "item", {10, 20}, {40, 40});
  R(item).SetLocalRotationZ(10);
  Vec3 before[4];
  R(item).GetWorldCorners(before);

  R(item).SetParent(b);
  EXPECT_EQ(item->parent(), b);
  Vec3 after[4];
  R(item).GetWorldCorners(after);
  for (int i = 0; i < 4; ++i) ExpectVec2(after[i].xy(), before[i].xy());
  // The item stood at 10 degrees in the world, and under a parent at 30 it needs 10 - 30 = -20 to
  // look the same. Likewise its local scale becomes 2 to make up for the parent's 0.5.
  EXPECT_NEAR(R(item).localEulerAngles().z, -20, kEps);
  EXPECT_NEAR(R(item).lossyScale().x, 1, kEps);

  R(item).SetParent(a, false);
  ExpectVec2(R(item).lossyScale().xy(), Vec2(2, 2));  // the local scale came along
}

// The children go from a, b, c to b, c, a, then to c, b, a, and last to c, a, b.
TEST_F(UiFixture, SiblingIndexIsDrawOrder) {
  GameObject* p = Node(nullptr, "p", {}, {10, 10});
  GameObject* a = Node(p, "a", {}, {1, 1});
  GameObject* b = Node(p, "b", {}, {1, 1});
  GameObject* c = Node(p, "c", {}, {1, 1});
  R(a).SetAsLastSibling();
  EXPECT_EQ(p->GetChild(0), b);
  EXPECT_EQ(p->GetChild(2), a);
  R(c).SetAsFirstSibling();
  EXPECT_EQ(p->GetChild(0), c);
  R(a).SetSiblingIndex(1);
  EXPECT_EQ(R(a).siblingIndex(), 1);
  EXPECT_EQ(p->GetChild(2), b);
}

TEST_F(UiFixture, EdgeInsetsAndSizeWithCurrentAnchors) {
  GameObject* p = Node(nullptr, "p", {}, {400, 200});
  GameObject* c = p->CreateChild("c");
  RectTransform& rt = R(c);
  rt.SetPivot({0.5f, 0.5f});
  rt.SetInsetAndSizeFromParentEdge(Edge::Top, 30, 50);
  rt.SetInsetAndSizeFromParentEdge(Edge::Left, 10, 100);
  // The lower-left corner in the parent's space, as the rect itself is relative to the pivot.
  Vec2 lo = rt.localPosition().xy() + rt.rect().min();
  ExpectVec2(lo, Vec2(-200 + 10, 100 - 30 - 50));
  rt.SetAnchors({0, 0}, {1, 1});
  // Asks for a total width: with anchors spanning the 400-unit parent, the size delta has to
  // become -150 to give 250.
  rt.SetSizeWithCurrentAnchors(Axis::Horizontal, 250);
  EXPECT_NEAR(rt.rect().width, 250, kEps);
  // The insets go left, bottom, right, top: -200 + 5, -100 + 6, 200 - 7 and 100 - 8 give the
  // corners below.
  rt.Stretch({5, 6, 7, 8});
  lo = rt.localPosition().xy() + rt.rect().min();
  Vec2 hi = rt.localPosition().xy() + rt.rect().max();
  ExpectVec2(lo, Vec2(-195, -94));
  ExpectVec2(hi, Vec2(193, 92));
}

}  // namespace
}  // namespace eng::ui
