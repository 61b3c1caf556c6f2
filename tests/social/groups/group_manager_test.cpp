#include "social/groups/group_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "foundation/ui/names.h"
#include "tests/social/groups/groups_fixture.h"

namespace brimble {
namespace {

using nlohmann::json;
using standin::Reply;
namespace groups = standin::groups;

class GroupManagerTest : public testing::GroupsFixture {
 protected:
  size_t Loads() const { return server.requests("GET", "/" + world->paths().userGroup).size(); }
  int64_t EventOfType(int32_t type) const {
    for (const auto& e : world->Events(groups::kDefaultGroupId))
      if (e.type == type) return e.id;
    return 0;
  }
  GroupEvent* Item(int64_t id) const {
    for (eng::ui::RectTransform* r : parts.list->objectsWithData()) {
      auto* item = r->gameObject().GetComponent<GroupEvent>();
      if (item->Id() == id) return item;
    }
    return nullptr;
  }
  // A group reply of the test's own, for scripted loads.
  static json GroupReply(std::vector<json> events) {
    return {{"Badge", {{"IconId", 2}, {"FrameId", 1}, {"color", 1}}},
            {"Events", events},
            {"Id", groups::kDefaultGroupId},
            {"OnlineMemberCount", 2},
            {"Title", "loaded"},
            {"UserRole", 2},
            {"UnseenMessageCount", 0}};
  }
};

TEST_F(GroupManagerTest, StartUpWithoutAGroupGoesOnAtOnceAndConnectsNothing) {
  auto done = StartUp(false);
  EXPECT_TRUE(*done);
  RunFor(1.5);
  EXPECT_TRUE(world->hub().connections().empty());
  EXPECT_EQ(Loads(), 0u);
  EXPECT_EQ(View(), "none");
  EXPECT_EQ(manager->state(), GroupManager::State::NoGroup);
}

TEST_F(GroupManagerTest, StartUpInAGroupGoesOnOnlyOnceTheHubIsUpAndTheGroupHasLoaded) {
  JoinGroup();
  auto done = StartUp(true);
  RunFor(0.8);  // the connect step waits a second
  EXPECT_FALSE(*done);
  EXPECT_TRUE(world->hub().connections().empty());
  EXPECT_EQ(View(), "group");
  ASSERT_TRUE(RunUntil([&] { return *done; }));
  EXPECT_EQ(Connections().size(), 1u);
  EXPECT_EQ(Loads(), 1u);
  ASSERT_NE(manager->groupData(), nullptr);
  EXPECT_EQ(parts.page->groupName->text(), "بمب‌افکن‌ها");
  EXPECT_EQ(manager->groupData()->UserRole, GroupRole::Member);
  const BadgeModel stored = prefs.GetGroupBadge();
  EXPECT_EQ(stored.IconId, 10);
  EXPECT_EQ(stored.color, BadgeColors::Purple);
  // The whole history came: the marker first, then the events oldest first.
  const std::vector<int64_t> feed = Feed();
  ASSERT_FALSE(feed.empty());
  EXPECT_EQ(feed.front(), 0);
  EXPECT_EQ(feed.back(), LastEventId());
  EXPECT_EQ(Popup(), "hidden");
}

TEST_F(GroupManagerTest, AHubRefusedOnceIsTriedAgainASecondLater) {
  JoinGroup();
  world->RefuseHub(true);
  auto done = StartUp(true);
  ASSERT_TRUE(RunUntil([&] { return world->hub().connections().size() == 1; }));
  world->RefuseHub(false);
  ASSERT_TRUE(RunUntil([&] { return *done; }));
  EXPECT_EQ(manager->state(), GroupManager::State::Member);
  EXPECT_EQ(world->hub().connections().size(), 2u);
}

TEST_F(GroupManagerTest, AHubThatKeepsRefusingDoesNotHoldStartUpAndThePageOffersTryAgain) {
  JoinGroup();
  world->RefuseHub(true);
  auto done = StartUp(true);
  ASSERT_TRUE(RunUntil([&] { return *done; }));
  EXPECT_EQ(world->hub().connections().size(), static_cast<size_t>(GroupManager::kConnectAttempts));
  EXPECT_EQ(manager->state(), GroupManager::State::Unavailable);
  EXPECT_EQ(View(), "unavailable");
  EXPECT_EQ(Loads(), 0u);
  EXPECT_EQ(Popup(), "hidden");

  world->RefuseHub(false);
  parts.page->tryAgainButton->onClick().Invoke();
  EXPECT_EQ(View(), "group");
  ASSERT_TRUE(RunUntil([&] { return manager->state() == GroupManager::State::Member; }));
  EXPECT_EQ(parts.page->groupName->text(), "بمب‌افکن‌ها");
}

TEST_F(GroupManagerTest, AGroupThatCannotLoadDoesNotHoldStartUpAndCanBeLoadedAgain) {
  struct Case {
    const char* name;
    Reply reply;
  };
  for (const Case& c :
       {Case{"refused", Reply::Envelope(2, "not now")}, Case{"server error", Reply::Status(500)}}) {
    SCOPED_TRACE(c.name);
    JoinGroup();
    world->AnswerLoads(1, c.reply);
    auto done = StartUp(true);
    ASSERT_TRUE(RunUntil([&] { return *done; }));
    EXPECT_EQ(manager->state(), GroupManager::State::Unavailable);
    EXPECT_EQ(View(), "unavailable");
    EXPECT_EQ(Popup(), "hidden");
    parts.page->tryAgainButton->onClick().Invoke();
    ASSERT_TRUE(RunUntil([&] { return manager->state() == GroupManager::State::Member; }));
    EXPECT_EQ(View(), "group");
    EXPECT_EQ(Connections().size(), 1u);  // the hub that was up is used again
    manager->KickedFromGroup();
    ASSERT_TRUE(RunUntil([&] { return Connections().empty(); }));
  }
}

TEST_F(GroupManagerTest, PushesThatComeWhileTheGroupLoadsAreAppliedAfterItOnce) {
  JoinGroup();
  const json early = {{"CreatedDate", "2026-12-26T10:00:00Z"},
                      {"Event", R"({"User":{"DisplayName":"A","Id":3104}})"},
                      {"EventType", 2},
                      {"Id", 8001}};
  world->AnswerLoads(1, Reply::Envelope(0, "", GroupReply({early})).Delayed(1.5));
  auto done = StartUp(true);
  ASSERT_TRUE(RunUntil([&] { return Loads() == 1 && !Connections().empty(); }));
  const int64_t said = world->Say(groups::kDefaultGroupId, 3102, "زودتر از همه");
  world->PushOnlineCount(groups::kDefaultGroupId, 7);
  world->Edit(groups::kDefaultGroupId, "renamed", 4, 1, 3);
  // The history's own event, pushed again while it loads, shows once.
  const std::string id = Connections().front();
  world->hub().Invoke(id, "EventReceived",
                      json::array({{{"createdDate", "2026-12-26T10:00:00Z"},
                                    {"event", early["Event"]},
                                    {"eventType", 2},
                                    {"id", 8001}}}));
  ASSERT_TRUE(RunUntil([&] { return manager->pendingPushes() == 4; }));
  EXPECT_FALSE(*done);
  ASSERT_TRUE(RunUntil([&] { return *done; }));
  Frame();
  Frame();
  RunFor(1);
  EXPECT_EQ(manager->pendingPushes(), 0u);
  EXPECT_EQ(Feed(), (std::vector<int64_t>{0, 8001, said}));
  EXPECT_EQ(parts.page->groupOnlineCount->text(), "7");
  EXPECT_EQ(parts.page->groupName->text(), "renamed");
  EXPECT_EQ(prefs.GetGroupBadge().IconId, 4);  // the edit came after the load's badge
}

TEST_F(GroupManagerTest, TheChatGoesToTheServerAndComesBackWithAMembersAnswer) {
  StartInGroup();
  const int64_t seeded = LastEventId();
  manager->SendGroupMessage("سلام <b>بچه‌ها</b>");
  ASSERT_TRUE(RunUntil([&] { return LastEventId() != seeded && Item(LastEventId()) != nullptr; }));
  GroupEvent* mine = Item(LastEventId());
  EXPECT_TRUE(mine->myMessage->activeSelf());
  EXPECT_EQ(mine->myMessageText->text(), "سلام <b>بچه‌ها</b>");
  const auto sent = server.requests("POST", "/" + world->paths().sendMessage);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(json::parse(sent[0].body),
            json({{"Message", "سلام <b>بچه‌ها</b>"}, {"Type", 0}}));

  const int64_t before = LastEventId();
  EXPECT_GT(world->Step(), 0);
  ASSERT_TRUE(RunUntil([&] { return LastEventId() != before && Item(LastEventId()) != nullptr; }));
  GroupEvent* answer = Item(LastEventId());
  EXPECT_TRUE(answer->otherUserMessage->activeSelf());
  EXPECT_FALSE(answer->otherMessageText->text().empty());
}

TEST_F(GroupManagerTest, TheUnseenBadgeCountsOthersEventsOnlyAndClearsOnTheGroupsPage) {
  StartInGroup();
  const std::string unseen = std::to_string(world->Events(groups::kDefaultGroupId).size());
  EXPECT_EQ(Unseen(), unseen);
  manager->SendGroupMessage("mine");
  const size_t events = manager->groupData()->Events.size();
  ASSERT_TRUE(RunUntil([&] { return manager->groupData()->Events.size() == events + 1; }));
  EXPECT_EQ(Unseen(), unseen);  // the player's own message is never unread
  world->Say(groups::kDefaultGroupId, 3101, "theirs");
  ASSERT_TRUE(RunUntil([&] { return Unseen() != unseen; }));
  EXPECT_EQ(Unseen(), std::to_string(std::stoi(unseen) + 1));

  bar->ChangePage(GroupManager::MenuPageId);
  EXPECT_EQ(Unseen(), "hidden");
  ASSERT_TRUE(RunUntil([&] { return world->hub().invocations("MarkMessagesAsSeen").size() == 1; }));
  world->Say(groups::kDefaultGroupId, 3101, "while looking");
  ASSERT_TRUE(RunUntil([&] { return world->hub().invocations("MarkMessagesAsSeen").size() == 2; }));
  EXPECT_EQ(Unseen(), "hidden");
  EXPECT_EQ(manager->groupData()->UnseenMessageCount, 0);
}

TEST_F(GroupManagerTest, TheUnseenBadgeShowsNinetyNineAtMost) {
  for (int i = 0; i < 150; ++i) world->Say(groups::kDefaultGroupId, 3101, "x");
  StartInGroup();
  EXPECT_EQ(Unseen(), "99");
}

TEST_F(GroupManagerTest, AKickOrTheGroupsDeletionEndsInTheNoGroupStateOfALeave) {
  struct Case {
    const char* name;
    std::function<void()> end;
    std::string popup;
    bool toast;
  };
  const std::vector<Case> cases = {
      {"kicked", [this] { manager->KickedFromGroup(); }, "hidden", true},
      {"deleted", [this] { world->DeleteGroup(groups::kDefaultGroupId, "گروه حذف شد"); },
       "گروه حذف شد:return", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunFor(toast->holdSeconds + toast->openAnimation.Duration + toast->closeAnimation.Duration);
    StartInGroup();
    c.end();
    ASSERT_TRUE(RunUntil([&] { return manager->state() == GroupManager::State::NoGroup; }));
    ASSERT_TRUE(RunUntil([&] { return Connections().empty(); }));
    EXPECT_EQ(manager->groupHub(), nullptr);
    EXPECT_EQ(manager->groupData(), nullptr);
    EXPECT_TRUE(Feed().empty());
    EXPECT_EQ(View(), "none");
    EXPECT_EQ(Unseen(), "hidden");
    EXPECT_EQ(prefs.GetGroupBadge().IconId, 1);  // the default again
    EXPECT_EQ(Popup(), c.popup);
    EXPECT_EQ(toast->IsOnScreen(), c.toast);
    if (c.toast) {
      EXPECT_EQ(toast->message->text(), Names::YouWereKicked());
    }
  }
}

TEST_F(GroupManagerTest, LeavingAsksFirstAndDropsTheHubOnlyOnceTheServerLetsGo) {
  StartInGroup();
  std::atomic<int> openAtRequest{-1};
  std::atomic<int> code{40};
  server.Route("POST", "/" + world->paths().leaveGroup, [&](const standin::Request&) {
    openAtRequest = static_cast<int>(world->hub().openConnectionIds().size());
    return Reply::Envelope(code);
  });
  manager->LeaveGroup();
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(openAtRequest, 1);
  EXPECT_EQ(Popup(), std::string(Names::HttpUnknownError()) + "40:return");
  EXPECT_EQ(Connections().size(), 1u);  // a refused leave keeps it all
  EXPECT_NE(manager->groupData(), nullptr);
  EXPECT_EQ(View(), "group");

  popup->returnButton->onClick().Invoke();
  code = 0;
  manager->LeaveGroup();
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(openAtRequest, 1);
  ASSERT_TRUE(RunUntil([&] { return Connections().empty(); }));
  EXPECT_EQ(manager->groupData(), nullptr);
  EXPECT_EQ(View(), "none");
}

TEST_F(GroupManagerTest, AnAcceptedRequestConnectsLoadsAndItsToastLeadsToTheGroupsPage) {
  StartUp(false);
  world->Join(me, groups::kDefaultGroupId);
  manager->JoinRequestAccepted();
  EXPECT_TRUE(toast->IsOnScreen());
  EXPECT_EQ(toast->message->text(), Names::GroupRequestAccepted());
  ASSERT_TRUE(RunUntil([&] { return manager->state() == GroupManager::State::Member; }));
  EXPECT_EQ(View(), "group");
  RunFor(toast->openAnimation.Duration + 0.1);
  toast->button->onClick().Invoke();
  EXPECT_EQ(bar->CurrentPage(), GroupManager::MenuPageId);
}

TEST_F(GroupManagerTest, AJoinRequestIsAnsweredFromTheFeedOnlyWhileTheGroupHoldsIt) {
  StartInGroup(groups::kCoLeader);
  const int64_t request = EventOfType(groups::kRequestJoining);
  ASSERT_NE(Item(request), nullptr);
  EXPECT_TRUE(Item(request)->accept->gameObject().activeSelf());
  Item(request)->accept->onClick().Invoke();
  ASSERT_TRUE(RunCalls());
  const auto sent = server.requests("POST", "/" + world->paths().setJoinRequestResult);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(json::parse(sent[0].body), json({{"Accepted", true}, {"GroupEventId", request}}));
  const auto& events = manager->groupData()->Events;
  EXPECT_TRUE(std::none_of(events.begin(), events.end(),
                           [request](const GroupEventModel& e) { return e.Id == request; }));
  EXPECT_NE(Item(request), nullptr);  // the item stays; the result follows it
  ASSERT_TRUE(RunUntil([&] { return Item(LastEventId()) != nullptr; }));

  manager->AccpetJoinRequest(request);  // settled already
  manager->RejectJoinRequest(424242);   // never held
  RunFor(0.3);
  EXPECT_EQ(server.requests("POST", "/" + world->paths().setJoinRequestResult).size(), 1u);
}

TEST_F(GroupManagerTest, ARoleChangeOfThePlayerGivesTheFeedItsNewPrivileges) {
  StartInGroup(groups::kMember);
  const int64_t request = EventOfType(groups::kRequestJoining);
  EXPECT_FALSE(Item(request)->accept->gameObject().activeSelf());
  world->Post(
      groups::kDefaultGroupId, groups::kChangedRole,
      {{"NewGroupRole", 1}, {"User", {{"DisplayName", "من"}, {"GroupRole", 1}, {"Id", me}}}});
  ASSERT_TRUE(RunUntil([&] { return manager->groupData()->UserRole == GroupRole::CoLeader; }));
  EXPECT_TRUE(Item(request)->accept->gameObject().activeSelf());
}

TEST_F(GroupManagerTest, TheStoredBadgeChangesOnlyWithAnEditTheServerTook) {
  StartInGroup(groups::kLeader);
  EditGroupRequestModel edit;
  edit.Badge = {7, 2, BadgeColors::Cyan};
  edit.Title = "new";
  server.Route("POST", "/" + world->paths().editGroup, Reply::Envelope(40, "no"));
  manager->EditGroupDetails(edit);
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(prefs.GetGroupBadge().IconId, 10);
  server.Route("POST", "/" + world->paths().editGroup, Reply::Envelope(0));
  manager->EditGroupDetails(edit);
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(prefs.GetGroupBadge().IconId, 7);
}

TEST_F(GroupManagerTest, ANewGroupCostsItsGemsOnlyOnceTheServerMadeIt) {
  StartUp(false);
  CreateGroupRequestModel model;
  model.Title = "تازه";
  model.Badge = {2, 1, BadgeColors::Green};
  manager->CreateGroup(model);
  EXPECT_EQ(data->Gems(), 120);
  ASSERT_TRUE(RunUntil([&] { return manager->state() == GroupManager::State::Member; }));
  EXPECT_EQ(data->Gems(), 70);
  EXPECT_EQ(View(), "group");
  EXPECT_EQ(parts.page->groupName->text(), "تازه");
  EXPECT_EQ(manager->groupData()->UserRole, GroupRole::Leader);
  ASSERT_TRUE(RunUntil([&] { return Connections().size() == 1; }));
}

TEST_F(GroupManagerTest, DisposingCallsBackAtOnceWithoutAHubAndAfterTheCloseWithOne) {
  bool disposed = false;
  manager->DisposeSignalR([&] { disposed = true; });
  EXPECT_TRUE(disposed);
  StartInGroup();
  disposed = false;
  manager->DisposeSignalR([&] { disposed = true; });
  ASSERT_TRUE(RunUntil([&] { return disposed; }));
  EXPECT_EQ(manager->groupHub(), nullptr);
  ASSERT_TRUE(RunUntil([&] { return Connections().empty(); }));
  EXPECT_EQ(Popup(), "hidden");  // the player's own disposal is no disconnection
}

TEST_F(GroupManagerTest, AHubTheServerClosesOffersTheRestart) {
  StartInGroup();
  world->hub().Close(Connections().front());
  ASSERT_TRUE(RunUntil([&] { return popup->IsShown(); }));
  EXPECT_EQ(Popup(), std::string(Names::SignalDisconnectedError()) + ":restart");
}

}  // namespace
}  // namespace brimble
