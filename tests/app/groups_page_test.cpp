// Menu page 3 in the real start scene, against the stand-in's default world: start-up's group
// step and the main hub's membership messages.
#include <gtest/gtest.h>

#include "app_run.h"
#include "social/groups/group_manager.h"
#include "standin/hub.h"
#include "standin/world/groups_world.h"

namespace brimble::testing {
namespace {

namespace groups = standin::groups;

standin::WorldOptions InGroup() {
  standin::WorldOptions options;
  options.newAccountsGroup = groups::kDefaultGroupId;
  return options;
}

TEST(GroupsPage, StartUpWaitsForThePlayersGroupAndTheMainHubTellsOfAKick) {
  AppRun run({}, InGroup());
  const int64_t me = run.SignedIn();
  run.Start();
  ASSERT_TRUE(run.RunUntil([&] { return run.MenuUsable(); }));
  auto* manager = run.Find<GroupManager>();
  ASSERT_NE(manager, nullptr);
  // The chain went on only once the group had loaded.
  EXPECT_EQ(manager->state(), GroupManager::State::Member);
  ASSERT_NE(manager->groupData(), nullptr);
  EXPECT_EQ(manager->groupData()->Id, groups::kDefaultGroupId);
  EXPECT_EQ(run.world.groups->hub().openConnectionIds().size(), 1u);

  run.world.groups->Kick(me);
  ASSERT_TRUE(run.RunUntil([&] { return manager->state() == GroupManager::State::NoGroup; }));
  ASSERT_TRUE(run.RunUntil([&] { return run.world.groups->hub().openConnectionIds().empty(); }));

  // An accepted request comes the same way and brings the group back.
  run.world.groups->Accept(me, groups::kDefaultGroupId);
  ASSERT_TRUE(run.RunUntil([&] { return manager->state() == GroupManager::State::Member; }));
}

TEST(GroupsPage, APlayerWithoutAGroupReachesTheMenuWithoutTheGroupHub) {
  AppRun run;
  run.SignedIn();
  run.Start();
  ASSERT_TRUE(run.RunUntil([&] { return run.MenuUsable(); }));
  auto* manager = run.Find<GroupManager>();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->state(), GroupManager::State::NoGroup);
  EXPECT_EQ(manager->groupHub(), nullptr);
  EXPECT_TRUE(run.world.groups->hub().connections().empty());
}

}  // namespace
}  // namespace brimble::testing
