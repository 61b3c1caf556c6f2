/*
 * Checks the hierarchy, scale and raycast helpers on a small tree of UI nodes. A node's parent and
 * sibling index are recorded before it is lifted elsewhere; RestoreParent then brings it back, and
 * RestoreSiblingIndex puts it in its place and drops the record, so the two must run in that
 * order. The other tests cover moves among siblings, local scales worked out from a wanted world
 * scale, and which graphic is on top at a screen point.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_fixture.h"
#include "foundation/ui/extensions/transform_extension.h"

namespace brimble {
namespace {

using eng::GameObject;
using eng::ui::Vec2;
using eng::ui::Vec3;

// Three rows stand 100 apart in the panel, the first centred at (100, 50). The overlay is made
// after the panel and so is drawn over it; centred at x -200 and 700 wide, it reaches x 150 and
// covers that first row's centre.
class ViewTreeTest : public eng::ui::testing::UiFixture {
 protected:
  ViewTreeTest() {
    panel = Node(nullptr, "Panel", {100, 50}, {400, 400});
    for (int i = 0; i < 3; ++i) rows.push_back(Node(panel, "Row", {0, 100.0f * i}, {80, 80}));
    overlay = Node(nullptr, "Overlay", {-200, 0}, {700, 700});
  }
  Vec3 World(GameObject* o) { return R(o).position(); }

  GameObject* panel = nullptr;
  GameObject* overlay = nullptr;
  std::vector<GameObject*> rows;
};

TEST_F(ViewTreeTest, ALiftedNodeGoesBackToItsParentAndPlace) {
  GameObject* card = rows[1];
  Vec3 before = World(card);
  TransformExtension::StoreHierarchyPosition(*card);
  R(card).SetParent(overlay, true);
  // If this replaced the record, the overlay would become the stored parent and RestoreParent
  // would leave the card there.
  TransformExtension::StoreHierarchyPosition(*card);  // the first record stands
  R(card).SetAnchoredPosition({10, 10});              // moved about while lifted
  Vec3 lifted = World(card);

  TransformExtension::RestoreParent(*card);
  EXPECT_EQ(card->parent(), panel);
  EXPECT_EQ(card->siblingIndex(), 2);  // last, until its index is restored
  Vec3 back = World(card);
  EXPECT_NEAR(back.x, lifted.x, 1e-3);
  EXPECT_NEAR(back.y, lifted.y, 1e-3);
  EXPECT_TRUE(TransformExtension::HasHierarchyPosition(*card));
  // Until the index is restored the record stands: a new store is ignored.
  R(card).SetSiblingIndex(0);
  // The card is at index 0 now, so a store that overwrote the record would make the restore below
  // end at 0 instead of 1.
  TransformExtension::StoreHierarchyPosition(*card);
  TransformExtension::RestoreSiblingIndex(*card);
  EXPECT_EQ(card->siblingIndex(), 1);
  EXPECT_FALSE(TransformExtension::HasHierarchyPosition(*card));
  EXPECT_NE(before.x, back.x);  // the world position is the lifted one, not the stored one

  // With the record gone, a new store records afresh.
  TransformExtension::StoreHierarchyPosition(*card);
  R(card).SetParent(overlay, true);
  TransformExtension::RestoreParent(*card);
  TransformExtension::RestoreSiblingIndex(*card);
  EXPECT_EQ(card->siblingIndex(), 1);
}

// A sibling index means something only under the parent it was recorded with. Called too early,
// the restore logs and changes nothing, and since the record survives, the correct order still
// works afterwards.
TEST_F(ViewTreeTest, RestoringTheIndexUnderAnotherParentFailsAndKeepsTheRecord) {
  GameObject* card = rows[0];
  TransformExtension::StoreHierarchyPosition(*card);
  R(card).SetParent(overlay, true);
  {
    eng::LogCapture log;
    TransformExtension::RestoreSiblingIndex(*card);
    EXPECT_TRUE(log.Contains(kReassignToOriginalParent));
  }
  EXPECT_EQ(card->parent(), overlay);
  EXPECT_TRUE(TransformExtension::HasHierarchyPosition(*card));
  TransformExtension::RestoreParent(*card);
  TransformExtension::RestoreSiblingIndex(*card);
  EXPECT_EQ(card->parent(), panel);
  EXPECT_EQ(card->siblingIndex(), 0);
}

TEST_F(ViewTreeTest, ARecordGoesWithItsNode) {
  // A new node must never inherit a record of a destroyed one.
  GameObject* card = rows[2];
  TransformExtension::StoreHierarchyPosition(*card);
  card->Destroy();
  engine.Step(0.01);
  // Were records kept by address alone, a new node could reuse the memory of the destroyed one and
  // pick up its record.
  GameObject* fresh = Node(overlay, "Fresh", {}, {10, 10});
  EXPECT_FALSE(TransformExtension::HasHierarchyPosition(*fresh));
  TransformExtension::RestoreParent(*fresh);  // nothing recorded: nothing happens
  EXPECT_EQ(fresh->parent(), overlay);
}

// Up means a lower index. Writing the rows by number, the order goes from 0,1,2 to 1,0,2 and then
// to 1,2,0; the first two calls, made at the ends, change nothing.
TEST_F(ViewTreeTest, MovingUpAndDownStopsAtTheEnds) {
  TransformExtension::MoveUpInHierarchy(*rows[0]);
  EXPECT_EQ(rows[0]->siblingIndex(), 0);
  TransformExtension::MoveDownInHierarchy(*rows[2]);
  EXPECT_EQ(rows[2]->siblingIndex(), 2);
  TransformExtension::MoveDownInHierarchy(*rows[0]);
  EXPECT_EQ(rows[0]->siblingIndex(), 1);
  TransformExtension::MoveUpInHierarchy(*rows[2]);
  EXPECT_EQ(rows[2]->siblingIndex(), 1);
  EXPECT_EQ(panel->GetChild(0), rows[1]);
}

TEST_F(ViewTreeTest, ScalesForAWantedWorldScale) {
  R(panel).SetLocalScale({2, 0.5f, 1});
  R(rows[0]).SetLocalScale({1.5f, 1, 1});
  // The wanted scale is divided by the parent's world scale: 1 / 2 = 0.5 and 1 / 0.5 = 2. The
  // row's own 1.5 plays no part.
  Vec3 local = TransformExtension::GetLocalScaleMultiplierForDesiredLossyScale(*rows[0], {1, 1, 1});
  EXPECT_FLOAT_EQ(local.x, 0.5f);
  EXPECT_FLOAT_EQ(local.y, 2);
  R(overlay).SetLocalScale({3, 3, 1});
  // To match the overlay's 3 under a panel scaled (2, 0.5), the local scale has to be 1.5 and 6.
  R(rows[0]).SetLocalScale(TransformExtension::CopyScaleFromObject(*rows[0], *overlay));
  Vec3 world = R(rows[0]).lossyScale();
  EXPECT_FLOAT_EQ(world.x, 3);
  EXPECT_FLOAT_EQ(world.y, 3);
}

TEST_F(ViewTreeTest, RaycastHitThisSeesOnlyWhatIsOnTop) {
  auto* under = rows[0]->AddComponent<eng::ui::Image>();
  // The icon lies over the row's centre, so the topmost graphic there is the child, not the row's
  // own image.
  Node(rows[0], "Icon", {}, {40, 40})->AddComponent<eng::ui::Image>();
  Vec2 at = Screen({100, 50});
  EXPECT_TRUE(GraphicExtension::RaycastHitThis(*under, at));  // its child counts as itself
  // This is the centre of the second row, which has no image and so nothing to hit.
  EXPECT_FALSE(GraphicExtension::RaycastHitThis(*under, Screen({100, 150})));  // nothing there
  overlay->AddComponent<eng::ui::Image>();  // drawn later: on top
  EXPECT_FALSE(GraphicExtension::RaycastHitThis(*under, at));
}

}  // namespace
}  // namespace brimble
