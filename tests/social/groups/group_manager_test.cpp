/*
 * Drives a group manager through start-up, hub pushes, requests and the ways out of a group, with
 * an in-process server on the other end. A test changes the server's side through groupsWorld or
 * server.Route, steps the engine with RunUntil, RunFor or RunCalls, then reads the manager's
 * state, the page and the requests the server recorded. A check placed right after a call, before
 * the next step, looks at what that call did synchronously. Where a test expects no traffic, it
 * first runs time or transfers forward, so that a request sent by mistake would have been
 * recorded.
 */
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
namespace wg = standin::groups;

class GroupManagerTest : public testing::GroupsFixture {
 protected:
  // Counts requests as the server receives them, not as it answers, so a load whose reply is still
  // held back is already included.
  size_t Loads() const {
    return server.requests("GET", "/" + groupsWorld->paths().userGroup).size();
  }
  // Takes the id from the server's history, not from the client's feed. The first match wins, and
  // 0 means that no event has that type; 0 is also the id that Feed lists for the marker.
  int64_t EventOfType(int32_t type) const {
    for (const auto& e : groupsWorld->Events(wg::kDefaultGroupId))
      if (e.type == type) return e.id;
    return 0;
  }
  // Looks an event up among the list's live items, each of which must carry a GroupEvent. A null
  // result means that the event is not in the feed (yet), which is why the tests poll it inside
  // RunUntil.
  GroupEvent* Item(int64_t id) const {
    for (eng::ui::RectTransform* r : parts.list->objectsWithData()) {
      auto* item = r->gameObject().GetComponent<GroupEvent>();
      if (item->Id() == id) return item;
    }
    return nullptr;
  }
  // A group reply of the test's own, for scripted loads.
  static json GroupReply(std::vector<json> events) {
    // The title and icon differ from those of the edit pushed later ("renamed", icon 4), so a test
    // can tell which of the two was applied last.
    return {{"Badge", {{"IconId", 2}, {"FrameId", 1}, {"color", 1}}},
            {"Events", events},
            {"Id", wg::kDefaultGroupId},
            {"OnlineMemberCount", 2},
            {"Title", "loaded"},
            {"UserRole", 2},
            {"UnseenMessageCount", 0}};
  }
};

TEST_F(GroupManagerTest, StartUpWithoutAGroupGoesOnAtOnceAndConnectsNothing) {
  // The flag is read before any frame runs: without a group, start-up must finish inside the call
  // itself.
  auto done = StartUp(false);
  EXPECT_TRUE(*done);
  // Longer than the one-second wait before a connect, so a connection begun by mistake would be
  // listed by the checks below.
  RunFor(1.5);
  EXPECT_EQ(groups->groupHub(), nullptr);
  ASSERT_TRUE(RunTransfers());
  EXPECT_TRUE(groupsWorld->hub().connections().empty());
  EXPECT_EQ(Loads(), 0u);
  EXPECT_EQ(View(), "none");
  EXPECT_EQ(groups->state(), GroupManager::State::NoGroup);
}

TEST_F(GroupManagerTest, StartUpInAGroupGoesOnOnlyOnceTheHubIsUpAndTheGroupHasLoaded) {
  JoinGroup();
  auto done = StartUp(true);
  RunFor(0.8);  // the connect step waits a second
  EXPECT_FALSE(*done);
  EXPECT_FALSE(HubToldToStart());
  EXPECT_TRUE(groupsWorld->hub().connections().empty());
  EXPECT_EQ(View(), "group");
  // Done has to wait for both the hub and the load; the two counts below show that one of each was
  // enough.
  ASSERT_TRUE(RunUntil([&] { return *done; }));
  EXPECT_EQ(Connections().size(), 1u);
  EXPECT_EQ(Loads(), 1u);
  ASSERT_NE(groups->groupData(), nullptr);
  EXPECT_EQ(parts.page->groupName->text(), "بمب‌افکن‌ها");
  EXPECT_EQ(groups->groupData()->UserRole, GroupRole::Member);
  // The load also writes the group's badge to the preferences; icon 10 is what the server's group
  // has before any edit.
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
  groupsWorld->RefuseHub(true);
  auto done = StartUp(true);
  // Until the first socket is refused and closed: the hub takes its handshake mode when a socket
  // opens, after the negotiate that lists the connection.
  ASSERT_TRUE(RunUntil([&] {
    // Non-empty headers tell a socket that opened and closed again from a connection that has been
    // negotiated but has no socket yet. Without that test the refusal could be lifted too early
    // and the first attempt would succeed.
    const auto connections = groupsWorld->hub().connections();
    return connections.size() == 1 && !connections[0].headers.empty() && !connections[0].open;
  }));
  groupsWorld->RefuseHub(false);
  ASSERT_TRUE(RunUntil([&] { return *done; }));
  EXPECT_EQ(groups->state(), GroupManager::State::Member);
  // One refused connection and one accepted: the retry opens a new connection instead of reviving
  // the first.
  EXPECT_EQ(groupsWorld->hub().connections().size(), 2u);
}

TEST_F(GroupManagerTest, AHubThatKeepsRefusingDoesNotHoldStartUpAndThePageOffersTryAgain) {
  JoinGroup();
  groupsWorld->RefuseHub(true);
  auto done = StartUp(true);
  // Start-up reports done even though no hub came up, after the attempts have been used up.
  ASSERT_TRUE(RunUntil([&] { return *done; }));
  EXPECT_EQ(groupsWorld->hub().connections().size(),
            static_cast<size_t>(GroupManager::kConnectAttempts));
  EXPECT_EQ(groups->state(), GroupManager::State::Unavailable);
  EXPECT_EQ(View(), "unavailable");
  // The group is not requested without a hub, so the failure costs no load.
  EXPECT_EQ(Loads(), 0u);
  EXPECT_EQ(Popup(), "hidden");

  groupsWorld->RefuseHub(false);
  parts.page->tryAgainButton->onClick().Invoke();
  // The page returns to the group view within the tap, before the new connect and load have
  // finished.
  EXPECT_EQ(View(), "group");
  ASSERT_TRUE(RunUntil([&] { return groups->state() == GroupManager::State::Member; }));
  EXPECT_EQ(parts.page->groupName->text(), "بمب‌افکن‌ها");
}

// Both kinds of failed load, a refusal inside an envelope and a plain HTTP 500, must end in the
// same unavailable state with no popup.
TEST_F(GroupManagerTest, AGroupThatCannotLoadDoesNotHoldStartUpAndCanBeLoadedAgain) {
  struct Case {
    const char* name;
    Reply reply;
  };
  for (const Case& c :
       {Case{"refused", Reply::Envelope(2, "not now")}, Case{"server error", Reply::Status(500)}}) {
    SCOPED_TRACE(c.name);
    JoinGroup();
    // The scripted failure covers one load, so the tap on try again below gets the group's
    // ordinary answer.
    groupsWorld->AnswerLoads(1, c.reply);
    auto done = StartUp(true);
    ASSERT_TRUE(RunUntil([&] { return *done; }));
    EXPECT_EQ(groups->state(), GroupManager::State::Unavailable);
    EXPECT_EQ(View(), "unavailable");
    EXPECT_EQ(Popup(), "hidden");
    parts.page->tryAgainButton->onClick().Invoke();
    ASSERT_TRUE(RunUntil([&] { return groups->state() == GroupManager::State::Member; }));
    EXPECT_EQ(View(), "group");
    EXPECT_EQ(Connections().size(), 1u);  // the hub that was up is used again
    // Ends the membership so that the next case starts without a hub. The wait matters: a
    // connection still closing would be counted in that case's check for exactly one.
    groups->KickedFromGroup();
    ASSERT_TRUE(RunUntil([&] { return Connections().empty(); }));
  }
}

// Holds the load's reply behind a gate while four pushes come in, then opens it and checks that
// the pushes were kept, applied on top of the loaded data and not shown twice.
TEST_F(GroupManagerTest, PushesThatComeWhileTheGroupLoadsAreAppliedAfterItOnce) {
  JoinGroup();
  const json early = {{"CreatedDate", "2026-12-26T10:00:00Z"},
                      {"Event", R"({"User":{"DisplayName":"A","Id":3104}})"},
                      {"EventType", 2},
                      {"Id", 8001}};
  // The load's reply waits until the pushes below are in.
  auto loaded = std::make_shared<standin::ReplyGate>();
  groupsWorld->AnswerLoads(1, Reply::Envelope(0, "", GroupReply({early})).HeldBy(loaded));
  auto done = StartUp(true);
  // Both conditions are needed before pushing: the load must be under way for the pushes to be
  // early, and a connection must exist to receive them and for front() to be valid below.
  ASSERT_TRUE(RunUntil([&] { return Loads() == 1 && !Connections().empty(); }));
  const int64_t said = groupsWorld->Say(wg::kDefaultGroupId, 3102, "زودتر از همه");
  groupsWorld->PushOnlineCount(wg::kDefaultGroupId, 7);
  groupsWorld->Edit(wg::kDefaultGroupId, "renamed", 4, 1, 3);
  // The history's own event, pushed again while it loads, shows once.
  const std::string id = Connections().front();
  // Hub pushes spell the members in lower camel case, while the load's reply capitalises them; the
  // shared id 8001 is what marks the two as the same event.
  groupsWorld->hub().Invoke(id, "EventReceived",
                            json::array({{{"createdDate", "2026-12-26T10:00:00Z"},
                                          {"event", early["Event"]},
                                          {"eventType", 2},
                                          {"id", 8001}}}));
  // The message, the online count, the edit and the repeated event make four. The gate opens only
  // when they are all queued, otherwise some could arrive after the load and prove nothing.
  ASSERT_TRUE(RunUntil([&] { return groups->pendingPushes() == 4; }));
  EXPECT_FALSE(*done);
  loaded->Open();
  ASSERT_TRUE(RunUntil([&] { return *done; }));
  Frame();
  Frame();
  // Extra time after start-up, so that a second copy of an event added late would still show up in
  // the feed.
  RunFor(1);
  EXPECT_EQ(groups->pendingPushes(), 0u);
  // The marker, the loaded event and the message said during the load. The repeat of 8001 adds
  // nothing, and neither the count nor the edit makes an item.
  EXPECT_EQ(Feed(), (std::vector<int64_t>{0, 8001, said}));
  EXPECT_EQ(parts.page->groupOnlineCount->text(), "7");
  EXPECT_EQ(parts.page->groupName->text(), "renamed");
  EXPECT_EQ(prefs.GetGroupBadge().IconId, 4);  // the edit came after the load's badge
}

TEST_F(GroupManagerTest, TheChatGoesToTheServerAndComesBackWithAMembersAnswer) {
  StartInGroup();
  const int64_t seeded = LastEventId();
  groups->SendGroupMessage("سلام <b>بچه‌ها</b>");
  // The first condition waits for a new event to exist, the second for it to reach the client's
  // feed; the newest event alone could still be the seeded one.
  ASSERT_TRUE(RunUntil([&] { return LastEventId() != seeded && Item(LastEventId()) != nullptr; }));
  GroupEvent* mine = Item(LastEventId());
  EXPECT_TRUE(mine->myMessage->activeSelf());
  EXPECT_EQ(mine->myMessageText->text(), "سلام <b>بچه‌ها</b>");
  const auto sent = server.requests("POST", "/" + groupsWorld->paths().sendMessage);
  ASSERT_EQ(sent.size(), 1u);
  // The message travels and returns with its markup characters untouched. The bodies are compared
  // as parsed JSON, so the order of members does not matter.
  EXPECT_EQ(json::parse(sent[0].body),
            json({{"Message", "سلام <b>بچه‌ها</b>"}, {"Type", 0}}));

  const int64_t before = LastEventId();
  // Lets the server's group act once, which here brings another member's message.
  EXPECT_GT(groupsWorld->Step(), 0);
  ASSERT_TRUE(RunUntil([&] { return LastEventId() != before && Item(LastEventId()) != nullptr; }));
  GroupEvent* answer = Item(LastEventId());
  EXPECT_TRUE(answer->otherUserMessage->activeSelf());
  EXPECT_FALSE(answer->otherMessageText->text().empty());
}

TEST_F(GroupManagerTest, TheUnseenBadgeCountsOthersEventsOnlyAndClearsOnTheGroupsPage) {
  StartInGroup();
  // A fresh start counts the whole history as unseen, so the badge begins at the number of events
  // on the server.
  const std::string unseen = std::to_string(groupsWorld->Events(wg::kDefaultGroupId).size());
  EXPECT_EQ(Unseen(), unseen);
  groups->SendGroupMessage("mine");
  // The growth of this list is the sign that the player's message has come back through the hub;
  // checking the badge sooner would pass without testing anything.
  const size_t events = groups->groupData()->Events.size();
  ASSERT_TRUE(RunUntil([&] { return groups->groupData()->Events.size() == events + 1; }));
  EXPECT_EQ(Unseen(), unseen);  // the player's own message is never unread
  groupsWorld->Say(wg::kDefaultGroupId, 3101, "theirs");
  ASSERT_TRUE(RunUntil([&] { return Unseen() != unseen; }));
  EXPECT_EQ(Unseen(), std::to_string(std::stoi(unseen) + 1));

  // Opening the page hides the badge at once and tells the server through the hub, which the wait
  // below picks up.
  bar->ChangePage(GroupManager::MenuPageId);
  EXPECT_EQ(Unseen(), "hidden");
  ASSERT_TRUE(
      RunUntil([&] { return groupsWorld->hub().invocations("MarkMessagesAsSeen").size() == 1; }));
  // A message that comes while the page is open is marked as seen by a second invocation, and the
  // badge stays hidden.
  groupsWorld->Say(wg::kDefaultGroupId, 3101, "while looking");
  ASSERT_TRUE(
      RunUntil([&] { return groupsWorld->hub().invocations("MarkMessagesAsSeen").size() == 2; }));
  EXPECT_EQ(Unseen(), "hidden");
  EXPECT_EQ(groups->groupData()->UnseenMessageCount, 0);
}

TEST_F(GroupManagerTest, TheUnseenBadgeShowsNinetyNineAtMost) {
  // 150 messages exceed the cap whatever the seeded history holds.
  for (int i = 0; i < 150; ++i) groupsWorld->Say(wg::kDefaultGroupId, 3101, "x");
  StartInGroup();
  EXPECT_EQ(Unseen(), "99");
}

TEST_F(GroupManagerTest, AKickOrTheGroupsDeletionEndsInTheNoGroupStateOfALeave) {
  struct Case {
    const char* name;
    // Ends the membership from outside; run once the player is in the group.
    std::function<void()> end;
    // What Popup() must give: "hidden", or the text followed by a colon and the button offered.
    std::string popup;
    bool toast;
  };
  const std::vector<Case> cases = {
      // Through the main hub, as the main menu passes it on.
      {"kicked",
       [this] {
         Connect();
         mainHub->Invoke(connection, "KickedFromGroup");
       },
       "hidden", true},
      {"deleted", [this] { groupsWorld->DeleteGroup(wg::kDefaultGroupId, "گروه حذف شد"); },
       "گروه حذف شد:return", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Waits out the whole life of a toast, opening, holding and closing, so the one from the
    // kicked case is off screen when the deleted case checks that none is shown.
    RunFor(toast->holdSeconds + toast->openAnimation.Duration + toast->closeAnimation.Duration);
    StartInGroup();
    c.end();
    ASSERT_TRUE(RunUntil([&] { return groups->state() == GroupManager::State::NoGroup; }));
    ASSERT_TRUE(RunUntil([&] { return Connections().empty(); }));
    EXPECT_EQ(groups->groupHub(), nullptr);
    EXPECT_EQ(groups->groupData(), nullptr);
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
  // Starts at -1 so that a route that was never called cannot pass for one called with no
  // connection open.
  std::atomic<int> openAtRequest{-1};
  std::atomic<int> code{40};
  // Counts the open hub connections at the moment the leave request arrives; 1 shows that the hub
  // was not dropped ahead of the answer. The code is read on each call, so one route refuses first
  // and accepts later.
  server.Route("POST", "/" + groupsWorld->paths().leaveGroup, [&](const standin::Request&) {
    openAtRequest = static_cast<int>(groupsWorld->hub().openConnectionIds().size());
    return Reply::Envelope(code);
  });
  groups->LeaveGroup();
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(openAtRequest, 1);
  // The envelope has code 40 and no text, so the popup falls back to the unknown-error name with
  // the code appended.
  EXPECT_EQ(Popup(), std::string(Names::HttpUnknownError()) + "40:return");
  EXPECT_EQ(Connections().size(), 1u);  // a refused leave keeps it all
  EXPECT_NE(groups->groupData(), nullptr);
  EXPECT_EQ(View(), "group");

  popup->returnButton->onClick().Invoke();
  code = 0;
  groups->LeaveGroup();
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(openAtRequest, 1);
  ASSERT_TRUE(RunUntil([&] { return Connections().empty(); }));
  EXPECT_EQ(groups->groupData(), nullptr);
  EXPECT_EQ(View(), "none");
}

TEST_F(GroupManagerTest, AnAcceptedRequestConnectsLoadsAndItsToastLeadsToTheGroupsPage) {
  StartUp(false);
  Connect();
  // The server must have the player in the group before the push is sent, because the push makes
  // the client load that group.
  groupsWorld->Join(me, wg::kDefaultGroupId);
  mainHub->Invoke(connection, "JoinedGroup");
  ASSERT_TRUE(RunUntil([&] { return toast->IsOnScreen(); }));
  EXPECT_EQ(toast->message->text(), Names::GroupRequestAccepted());
  ASSERT_TRUE(RunUntil([&] { return groups->state() == GroupManager::State::Member; }));
  EXPECT_EQ(View(), "group");
  // The tap comes once the opening animation is over, with a small margin.
  RunFor(toast->openAnimation.Duration + 0.1);
  toast->button->onClick().Invoke();
  EXPECT_EQ(bar->CurrentPage(), GroupManager::MenuPageId);
}

TEST_F(GroupManagerTest, AJoinRequestIsAnsweredFromTheFeedOnlyWhileTheGroupHoldsIt) {
  // Started as co-leader, since a plain member does not get the accept button.
  StartInGroup(wg::kCoLeader);
  const int64_t request = EventOfType(wg::kRequestJoining);
  ASSERT_NE(Item(request), nullptr);
  EXPECT_TRUE(Item(request)->accept->gameObject().activeSelf());
  Item(request)->accept->onClick().Invoke();
  ASSERT_TRUE(RunCalls());
  const auto sent = server.requests("POST", "/" + groupsWorld->paths().setJoinRequestResult);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(json::parse(sent[0].body), json({{"Accepted", true}, {"GroupEventId", request}}));
  // Settling a request removes its event from the held data, and that removal is what makes a
  // second answer to it a no-op.
  const auto& events = groups->groupData()->Events;
  EXPECT_TRUE(std::none_of(events.begin(), events.end(),
                           [request](const GroupEventModel& e) { return e.Id == request; }));
  EXPECT_NE(Item(request), nullptr);  // the item stays; the result follows it
  ASSERT_TRUE(RunUntil([&] { return Item(LastEventId()) != nullptr; }));

  groups->AccpetJoinRequest(request);  // settled already
  groups->RejectJoinRequest(424242);   // never held
  // Gives a request sent by mistake time to reach the server; the count must still be the one from
  // the tap above.
  RunFor(0.3);
  ASSERT_TRUE(RunTransfers());
  EXPECT_EQ(server.requests("POST", "/" + groupsWorld->paths().setJoinRequestResult).size(), 1u);
}

TEST_F(GroupManagerTest, ARoleChangeOfThePlayerGivesTheFeedItsNewPrivileges) {
  StartInGroup(wg::kMember);
  const int64_t request = EventOfType(wg::kRequestJoining);
  EXPECT_FALSE(Item(request)->accept->gameObject().activeSelf());
  // The event names the player's own id, so it changes the player's role: 1 is CoLeader.
  groupsWorld->Post(
      wg::kDefaultGroupId, wg::kChangedRole,
      {{"NewGroupRole", 1}, {"User", {{"DisplayName", "من"}, {"GroupRole", 1}, {"Id", me}}}});
  ASSERT_TRUE(RunUntil([&] { return groups->groupData()->UserRole == GroupRole::CoLeader; }));
  // The item was already in the feed, so the new role has to reach existing items and not just
  // later ones.
  EXPECT_TRUE(Item(request)->accept->gameObject().activeSelf());
}

TEST_F(GroupManagerTest, TheStoredBadgeChangesOnlyWithAnEditTheServerTook) {
  StartInGroup(wg::kLeader);
  EditGroupRequestModel edit;
  edit.Badge = {7, 2, BadgeColors::Cyan};
  edit.Title = "new";
  server.Route("POST", "/" + groupsWorld->paths().editGroup, Reply::Envelope(40, "no"));
  // Refused with code 40, the edit must leave icon 10 in the preferences; the same edit accepted
  // below stores 7.
  groups->EditGroupDetails(edit);
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(prefs.GetGroupBadge().IconId, 10);
  server.Route("POST", "/" + groupsWorld->paths().editGroup, Reply::Envelope(0));
  groups->EditGroupDetails(edit);
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(prefs.GetGroupBadge().IconId, 7);
}

TEST_F(GroupManagerTest, ANewGroupCostsItsGemsOnlyOnceTheServerMadeIt) {
  StartUp(false);
  CreateGroupRequestModel model;
  model.Title = "تازه";
  model.Badge = {2, 1, BadgeColors::Green};
  groups->CreateGroup(model);
  // Still the full 120: sending the request charges nothing. After the server's success the
  // balance is 70, a price of 50.
  EXPECT_EQ(data->Gems(), 120);
  ASSERT_TRUE(RunUntil([&] { return groups->state() == GroupManager::State::Member; }));
  EXPECT_EQ(data->Gems(), 70);
  EXPECT_EQ(View(), "group");
  EXPECT_EQ(parts.page->groupName->text(), "تازه");
  EXPECT_EQ(groups->groupData()->UserRole, GroupRole::Leader);
  // The new group's hub gets a wait of its own, as the Member state above does not by itself show
  // that a connection is open.
  ASSERT_TRUE(RunUntil([&] { return Connections().size() == 1; }));
}

TEST_F(GroupManagerTest, DisposingCallsBackAtOnceWithoutAHubAndAfterTheCloseWithOne) {
  bool disposed = false;
  groups->DisposeSignalR([&] { disposed = true; });
  // With no hub to close, the callback runs inside the call, so no frame is needed.
  EXPECT_TRUE(disposed);
  StartInGroup();
  disposed = false;
  groups->DisposeSignalR([&] { disposed = true; });
  ASSERT_TRUE(RunUntil([&] { return disposed; }));
  EXPECT_EQ(groups->groupHub(), nullptr);
  ASSERT_TRUE(RunUntil([&] { return Connections().empty(); }));
  EXPECT_EQ(Popup(), "hidden");  // the player's own disposal is no disconnection
}

TEST_F(GroupManagerTest, AHubTheServerClosesOffersTheRestart) {
  StartInGroup();
  // A close from the server's side, unlike the client's own disposal, must bring up the popup with
  // the restart button.
  groupsWorld->hub().Close(Connections().front());
  ASSERT_TRUE(RunUntil([&] { return popup->IsShown(); }));
  EXPECT_EQ(Popup(), std::string(Names::SignalDisconnectedError()) + ":restart");
}

}  // namespace
}  // namespace brimble
