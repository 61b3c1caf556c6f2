/*
 * Moves a node to another parent and back, checking that its recorded place survives until the
 * sibling index is restored. The order matters: the parent comes first, because restoring the
 * index too early only logs a message and keeps the record.
 */
#include "match/engine/hierarchy_position.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/ui_tree.h"
#include "foundation/ui/extensions/transform_extension.h"

namespace brimble {
namespace {

TEST(HierarchyPosition, TheFirstRecordStandsUntilTheIndexIsBack) {
  eng::Engine engine;
  eng::GameObject* root = engine.CreateObject("Root");
  eng::GameObject* home = eng::ui::CreateUiObject(*root, "Home");
  eng::GameObject* away = eng::ui::CreateUiObject(*root, "Away");
  eng::ui::CreateUiObject(*home, "A");
  eng::GameObject* node = eng::ui::CreateUiObject(*home, "Node");
  // With A before it and B after it, the node's index is 1, which neither appending nor prepending
  // would give.
  eng::ui::CreateUiObject(*home, "B");

  StoreHierarchyPosition(*node);
  node->SetParent(away);
  StoreHierarchyPosition(*node);  // ignored: the first record stands
  eng::LogCapture log;
  RestoreSiblingIndex(*node);  // not back under its parent yet
  EXPECT_TRUE(log.Contains(kReassignToOriginalParent));
  EXPECT_TRUE(HasHierarchyPosition(*node));
  RestoreParent(*node);
  EXPECT_EQ(node->parent(), home);
  EXPECT_TRUE(HasHierarchyPosition(*node));
  RestoreSiblingIndex(*node);
  EXPECT_EQ(node->siblingIndex(), 1);
  EXPECT_FALSE(HasHierarchyPosition(*node));
  // Without a record nothing moves.
  node->SetParent(away);
  RestoreParent(*node);
  EXPECT_EQ(node->parent(), away);
}

}  // namespace
}  // namespace brimble
