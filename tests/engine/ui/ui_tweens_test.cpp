/*
 * Runs the UI tween helpers on nodes of a real canvas, stepping the engine by fixed times and
 * reading the nodes back. Each test starts tweens through a helper, advances the engine in 0.1 s
 * steps and compares properties midway, at the end or after a kill. The expected midway values
 * hold only because the fixture makes linear easing the default before a tween starts.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "tests/engine/ui/ui_fixture.h"

namespace eng::ui {
namespace {

class UiTweens : public testing::UiFixture {
 protected:
  // With linear easing the share of time passed is the share of the way moved, so expected values
  // can be worked out by hand.
  UiTweens() { engine.tweens().SetDefaultEase(EaseType::Linear); }
};

TEST_F(UiTweens, RectanglePropertiesMoveToTheirEnds) {
  RectTransform& r = R(Node(nullptr, "box", {0, 0}, {100, 100}));
  DoAnchorPos(r, {200, -100}, 1.0f);
  DoSizeDelta(r, {300, 50}, 1.0f);
  DoScale(r, 0.5f, 1.0f);
  DoLocalRotate(r, {0, 0, 90}, 1.0f);
  // Half of the one second: height goes from 100 towards 50 and stands at 75, scale from 1 towards
  // 0.5 and stands at 0.75.
  engine.StepFrames(5, 0.1);
  EXPECT_NEAR(r.anchoredPosition().x, 100, 1e-3f);
  EXPECT_NEAR(r.sizeDelta().y, 75, 1e-3f);
  EXPECT_NEAR(r.localScale().x, 0.75f, 1e-4f);
  EXPECT_NEAR(r.localEulerAngles().z, 45, 1e-3f);
  // Eleven steps in all, one more than the duration needs, so rounding in the summed time cannot
  // leave a tween just short of the exact ends compared below.
  engine.StepFrames(6, 0.1);
  EXPECT_EQ(r.anchoredPosition(), Vec2(200, -100));
  EXPECT_EQ(r.sizeDelta(), Vec2(300, 50));
  EXPECT_EQ(r.localScale(), Vec3(0.5f, 0.5f, 0.5f));
  EXPECT_NEAR(r.localEulerAngles().z, 90, 1e-4f);
}

TEST_F(UiTweens, WorldMoveAndRotationUnderATransformedParent) {
  GameObject* parent = Node(nullptr, "parent", {100, 0}, {400, 400});
  R(parent).SetLocalScale(2);
  R(parent).SetLocalRotationZ(30);
  RectTransform& r = R(Node(parent, "child", {0, 0}, {10, 10}));
  DoMove(r, {700, 900, 0}, 0.5f);
  DoRotateZ(r, 0, 0.5f);  // straight on screen, whatever the parent's turn
  // A world angle of 0 under a parent turned by 30 needs a local angle of -30, which the last
  // check reads.
  engine.StepFrames(6, 0.1);
  EXPECT_NEAR(r.position().x, 700, 1e-2f);
  EXPECT_NEAR(r.position().y, 900, 1e-2f);
  EXPECT_NEAR(r.eulerAngles().z, 0, 1e-3f);
  EXPECT_NEAR(r.localEulerAngles().z, -30, 1e-3f);
}

TEST_F(UiTweens, GraphicsFadeRecolourAndFill) {
  auto* image = Node(nullptr, "img", {}, {10, 10})->AddComponent<Image>();
  image->SetType(Image::Type::Filled);
  DoFade(*image, 0, 1.0f);
  DoFillAmount(*image, 0.2f, 1.0f);
  auto* other = Node(nullptr, "other", {}, {10, 10})->AddComponent<Image>();
  DoColor(*other, {1, 0, 0, 1}, 1.0f);
  auto* group = Node(nullptr, "group", {}, {10, 10})->AddComponent<CanvasGroup>();
  DoFade(*group, 0.25f, 1.0f);
  // Halfway: fill 1 to 0.2 gives 0.6, and group alpha 1 to 0.25 gives 0.625.
  engine.StepFrames(5, 0.1);
  EXPECT_NEAR(image->color().a, 0.5f, 1e-4f);
  EXPECT_NEAR(image->fillAmount(), 0.6f, 1e-4f);
  EXPECT_NEAR(other->color().g, 0.5f, 1e-4f);
  EXPECT_NEAR(group->alpha(), 0.625f, 1e-4f);
}

TEST_F(UiTweens, KillingByComponentStopsOnlyItsTweensWhereTheyAre) {
  RectTransform& a = R(Node(nullptr, "a", {}, {10, 10}));
  RectTransform& b = R(Node(nullptr, "b", {}, {10, 10}));
  bool completed = false;
  DoScale(a, 2.0f, 1.0f).OnComplete([&] { completed = true; });
  DoScale(b, 2.0f, 1.0f);
  engine.StepFrames(3, 0.1);
  // The count covers the tween on `a` alone, though the one on `b` is running too; after three
  // steps `a` stands at 1.3.
  EXPECT_EQ(KillTweens(a), 1);
  engine.StepFrames(10, 0.1);
  EXPECT_NEAR(a.localScale().x, 1.3f, 1e-4f);  // left where it was
  EXPECT_FALSE(completed);
  EXPECT_EQ(b.localScale().x, 2.0f);

  DoScale(a, 3.0f, 1.0f).OnComplete([&] { completed = true; });
  // Killed before a frame runs, so both the jump to 3 and the callback must happen inside this
  // call.
  EXPECT_EQ(KillTweens(a, /*complete=*/true), 1);
  EXPECT_TRUE(completed);
  EXPECT_EQ(a.localScale().x, 3.0f);
}

TEST_F(UiTweens, TweenOfADestroyedNodeDiesQuietly) {
  GameObject* o = Node(nullptr, "gone", {}, {10, 10});
  bool completed = false;
  DoAnchorPos(R(o), {500, 500}, 1.0f).OnComplete([&] { completed = true; });
  engine.Step(0.1);
  o->Destroy();
  // Two seconds, twice the duration, so a tween that outlived its node would have completed by
  // now.
  engine.StepFrames(20, 0.1);
  EXPECT_FALSE(completed);
  EXPECT_EQ(engine.tweens().ActiveCount(), 0);
}

}  // namespace
}  // namespace eng::ui
