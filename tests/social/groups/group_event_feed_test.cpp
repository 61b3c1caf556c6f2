/*
 * Tests the group feed from the events handed in to the items drawn, their taps and their later
 * updates. Histories go in newest first and are shown oldest first, topped by a creation marker
 * when they reach back to the group's beginning. Most tests build a history and read the items by
 * event id; others then push single events, remove some, or move the device clock. Role changes,
 * taps and answers to join requests come back through callbacks, which record them in vectors for
 * comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/ui/names.h"
#include "tests/social/groups/feed_fixture.h"

namespace brimble {
namespace {

class GroupEventFeedTest : public testing::FeedFixture {};

// An event and what its item should show. tapName and tapId are the user that a tap stands for;
// where the payload names two users, as for a kick or a joining result, it is the first of them.
struct Drawn {
  GroupEventModel event;
  std::string box;
  std::string text;    // the action text, or the message text
  std::string ground;  // for one-line events
  std::string tapName;
  int64_t tapId;
};

TEST_F(GroupEventFeedTest, EveryEventTypeDrawsItsBoxTextAndGround) {
  using R = GroupJoiningResult;
  // One name carries tags, so the expected texts are made from it by the same Names functions
  // rather than typed out.
  const GroupEventUserData ali{"Ali <b>x</b>", 31}, boss{"Boss", 32};
  const std::vector<Drawn> cases = {
      {JoinRequest(1, "Parisa"), "join", "سلام، منم بیام؟", "", "Parisa", 7001},
      {Event(2, GroupEventType::JoiningResult, GroupJoiningResultEventData{R::Accepted, ali, boss}),
       "action", Names::JoinResultMessage(R::Accepted, ali.DisplayName, "Boss"), "green",
       ali.DisplayName, 31},
      {Event(3, GroupEventType::JoiningResult,
             GroupJoiningResultEventData{R::UserIsInAnotherGroup, ali, boss}),
       "action", Names::JoinResultMessage(R::UserIsInAnotherGroup, ali.DisplayName, "Boss"), "blue",
       ali.DisplayName, 31},
      {Event(4, GroupEventType::Joined, GroupActionEventData{ali}), "action",
       Names::GetUserActionMessage(ali, GroupEventType::Joined), "green", ali.DisplayName, 31},
      {Event(5, GroupEventType::Left, GroupActionEventData{ali}), "action",
       Names::GetUserActionMessage(ali, GroupEventType::Left), "blue", ali.DisplayName, 31},
      {Event(6, GroupEventType::GroupEdited, GroupActionEventData{boss}), "action",
       Names::GetUserActionMessage(boss, GroupEventType::GroupEdited), "blue", "Boss", 32},
      {Message(7, kMe, "me", GroupRole::CoLeader, "<color=red>hi</color>"), "mine",
       "<color=red>hi</color>", "", "me", kMe},
      {Message(8, 31, "Ali", GroupRole::Member, "سلام"), "other", "سلام", "", "Ali", 31},
      {Event(9, GroupEventType::ChangedRole,
             GroupChangeRoleEventData{GroupRole::CoLeader, {"Ali", GroupRole::CoLeader, 31}}),
       "action", Names::RoleUpgradedMessage(GroupRole::CoLeader, "Ali"), "green", "Ali", 31},
      {Event(10, GroupEventType::ChangedRole,
             GroupChangeRoleEventData{GroupRole::Member, {"Ali", GroupRole::Member, 31}}),
       "action", Names::RoleDowngradedMessage(GroupRole::Member, "Ali"), "blue", "Ali", 31},
      {Event(11, GroupEventType::Kicked, GroupKickEventData{ali, boss}), "action",
       Names::GroupMemberKicked("Boss", ali.DisplayName), "blue", ali.DisplayName, 31},
      {Event(12, GroupEventType::Notification, GroupActionEventData{ali}), "none", "", "", "", 0},
  };
  std::vector<GroupEventModel> newestFirst;
  // The cases are listed oldest first while the feed takes the newest first, hence the reverse
  // walk.
  for (auto it = cases.rbegin(); it != cases.rend(); ++it) newestFirst.push_back(it->event);
  Build(newestFirst);

  for (const Drawn& c : cases) {
    SCOPED_TRACE(c.event.Id);
    GroupEvent* item = ItemOf(c.event.Id);
    // Fatal, as the item is dereferenced next. Even the notification, which shows no box, must
    // have an item.
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(Box(*item), c.box);
    if (c.box == "action") {
      EXPECT_EQ(item->actionText->text(), c.text);
      // Green goes with joining, an accepted request and a promotion; blue with leaving, kicks,
      // edits, demotions and a request that came to nothing.
      EXPECT_EQ(Ground(*item), c.ground);
    } else if (c.box == "join") {
      EXPECT_EQ(item->requestBody->text(), c.text);
      EXPECT_EQ(item->requesterName->text(), c.tapName);
      EXPECT_EQ(item->joinRequestElapsedTime->text(), "لحظاتی پیش");
    } else if (c.box == "mine" || c.box == "other") {
      const bool mine = c.box == "mine";
      // Shown as written: the message's own tags are not read.
      EXPECT_EQ((mine ? item->myMessageText : item->otherMessageText)->text(), c.text);
      EXPECT_FALSE((mine ? item->myMessageText : item->otherMessageText)->style().richText);
      EXPECT_EQ((mine ? item->myName : item->otherUserName)->text(), c.tapName);
      EXPECT_EQ((mine ? item->myAvatarHolder : item->otherAvatarHolder)->PlayerId, c.tapId);
    }
    // Checked for every box, so an item that shows none has to name nobody: an empty name and id
    // 0.
    EXPECT_EQ(item->displayName(), c.tapName);
    EXPECT_EQ(item->userId(), c.tapId);
  }
  // Roles are the author's when the message was sent.
  EXPECT_EQ(ItemOf(7)->myRole->text(), Names::GetRoleName(GroupRole::CoLeader));
  EXPECT_EQ(ItemOf(8)->otherRole->text(), Names::GetRoleName(GroupRole::Member));
  // The history reaches the creation: the marker heads the feed.
  GroupEvent* marker = Shown().front();
  // The marker is told from real events by its lack of an id.
  EXPECT_FALSE(marker->Id().has_value());
  EXPECT_EQ(marker->actionText->text(), Names::GroupCreated());
  EXPECT_EQ(Ground(*marker), "green");
}

TEST_F(GroupEventFeedTest, TheCreationMarkerTopsOnlyAHistoryThatReachesIt) {
  // A history under 100 events counts as complete. None gives the marker alone, 99 give 99 + 1 =
  // 100 items, and 100 stay 100 without a marker, as older events may exist.
  struct Case {
    int events;
    size_t items;
    bool marker;
  };
  for (const Case& c : {Case{0, 1, true}, Case{99, 100, true}, Case{100, 100, false}}) {
    SCOPED_TRACE(c.events);
    std::vector<GroupEventModel> history;
    // Counts down so that the newest, with the highest id, comes first.
    for (int i = c.events; i >= 1; --i)
      history.push_back(Message(i, 31, "Ali", GroupRole::Member, "x"));
    const std::vector<GroupEventModel> given = history;
    Build(history);
    EXPECT_EQ(Shown().size(), c.items);
    EXPECT_EQ(!Shown().front()->Id().has_value(), c.marker);
    // The marker is the feed's own: the caller's history is left as it was.
    EXPECT_EQ(history.size(), given.size());
    ASSERT_TRUE(feed->events().has_value());
    // The feed's own list includes the marker, so it is as long as the list on screen.
    EXPECT_EQ(feed->events()->size(), c.items);
    if (c.events > 0) {
      EXPECT_EQ(feed->events()->back().Id, c.events);  // oldest first
    }
    // The next case must start from an empty feed, or its counts would include these events.
    feed->ClearEvents();
  }
}

TEST_F(GroupEventFeedTest, JoinRequestButtonsFollowThePlayersRoleAlsoOnItemsDrawnLater) {
  Build({JoinRequest(2, "B"), JoinRequest(1, "A")});
  for (GroupRole role : {GroupRole::Leader, GroupRole::CoLeader, GroupRole::Member}) {
    // Items already drawn follow at once; no frame runs between setting the role and reading the
    // buttons.
    feed->SetUserRole(role);
    EXPECT_EQ(Answers(*ItemOf(1)), role != GroupRole::Member);
    EXPECT_EQ(Answers(*ItemOf(2)), role != GroupRole::Member);
  }
  // A request that comes after the role was set is drawn for that role too.
  feed->GetNewEvent(JoinRequest(3, "C"));
  // The loop ended on Member, so the new request must come up without its answer buttons.
  Run(1);
  ASSERT_NE(ItemOf(3), nullptr);
  EXPECT_FALSE(Answers(*ItemOf(3)));
}

TEST_F(GroupEventFeedTest, TapsNameTheUserAndOnlyChatMessagesCarryTheirIdAndAuthorsRole) {
  std::vector<GroupPlayerData> taps;
  std::vector<std::string> answers;
  ShowGroupView();
  // The order is reject, accept, tap. The first two have the same signature, so swapping them
  // would compile and turn the answers round.
  feed->Setup([&](int64_t id) { answers.push_back("reject " + std::to_string(id)); },
              [&](int64_t id) { answers.push_back("accept " + std::to_string(id)); },
              [&](const GroupPlayerData& d) { taps.push_back(d); });
  Fill({Message(3, 31, "Ali", GroupRole::CoLeader, "hi"), JoinRequest(2, "Parisa"),
        Event(1, GroupEventType::Joined, GroupActionEventData{{"Sara", 40}})});
  ItemOf(3)->otherUserMessage->GetComponent<CustomButton>()->onClick().Invoke();
  ItemOf(2)->joinRequest->GetComponent<CustomButton>()->onClick().Invoke();
  ItemOf(1)->action->GetComponent<CustomButton>()->onClick().Invoke();
  Shown().front()->action->GetComponent<CustomButton>()->onClick().Invoke();  // the marker
  // Four taps but three records: the marker has no user, so its tap is not passed on.
  ASSERT_EQ(taps.size(), 3u);
  EXPECT_EQ(taps[0].UserId, 31);
  EXPECT_EQ(taps[0].DisplayName, "Ali");
  EXPECT_EQ(taps[0].MessageId, 3);
  EXPECT_EQ(taps[0].Role, GroupRole::CoLeader);
  EXPECT_TRUE(taps[0].IsGroupMessage);
  EXPECT_FALSE(taps[0].AvatarId.has_value());
  // The tapped item's own transform comes along with the data.
  EXPECT_EQ(taps[0].transform.get(), eng::ui::RectTransform::Of(ItemOf(3)->gameObject()));
  // A join request names the requester, 7000 + 2, and carries neither a message id nor a role.
  EXPECT_EQ(taps[1].UserId, 7002);
  EXPECT_FALSE(taps[1].MessageId.has_value());
  EXPECT_FALSE(taps[1].Role.has_value());
  EXPECT_EQ(taps[2].DisplayName, "Sara");

  ItemOf(2)->accept->onClick().Invoke();
  ItemOf(2)->reject->onClick().Invoke();
  // Answers carry the event's id, 2, not the requester's 7002.
  EXPECT_EQ(answers, (std::vector<std::string>{"accept 2", "reject 2"}));
}

TEST_F(GroupEventFeedTest, ARoleChangeOfTheLocalPlayerIsToldEachTimeItIsDrawn) {
  std::vector<GroupRole> told;
  feed->onMyRoleChanged = [&](GroupRole role) { told.push_back(role); };
  Build({Event(2, GroupEventType::ChangedRole,
               GroupChangeRoleEventData{GroupRole::CoLeader, {"me", GroupRole::CoLeader, kMe}}),
         Event(1, GroupEventType::ChangedRole,
               GroupChangeRoleEventData{GroupRole::Leader, {"Ali", GroupRole::Leader, 31}})});
  // Ali's change is drawn as well but not told; only the one whose user is the local player
  // reaches the callback.
  EXPECT_EQ(told, std::vector<GroupRole>{GroupRole::CoLeader});
}

TEST_F(GroupEventFeedTest, ElapsedTimesRefreshEveryFiveSecondsWhileTheFeedShows) {
  Build({Message(2, 31, "Ali", GroupRole::Member, "hi"), JoinRequest(1, "Parisa")});
  GroupEvent* message = ItemOf(2);
  GroupEvent* request = ItemOf(1);
  EXPECT_EQ(message->otherMessageElapsedTime->text(), "لحظاتی پیش");
  // Moves the device clock alone. The texts stay old until the engine has run long enough for a
  // refresh.
  now = platform::DateTime(now.Ticks() + 3 * kTicksPerMinute, platform::DateTimeKind::Utc);
  // With the four short frames of building, about 4.87 seconds have passed, just under the period.
  // The 0.4 below goes past it.
  Run(4.8, 0.1);
  EXPECT_EQ(message->otherMessageElapsedTime->text(), "لحظاتی پیش");
  Run(0.4, 0.1);
  EXPECT_EQ(message->otherMessageElapsedTime->text(), "3 دقیقه پیش");
  EXPECT_EQ(request->joinRequestElapsedTime->text(), "3 دقیقه پیش");

  // Hidden, the feed keeps still; shown again, the first refresh is a full period later.
  feed->gameObject().SetActive(false);
  now = platform::DateTime(now.Ticks() + 10 * kTicksPerMinute, platform::DateTimeKind::Utc);
  // Longer than a period, so a feed that refreshed while hidden would show 13 minutes by now.
  Run(6, 0.1);
  EXPECT_EQ(message->otherMessageElapsedTime->text(), "3 دقیقه پیش");
  feed->gameObject().SetActive(true);
  Run(4.8, 0.1);
  // Had the hidden time counted, or had showing the feed refreshed it, the text would have changed
  // already.
  EXPECT_EQ(message->otherMessageElapsedTime->text(), "3 دقیقه پیش");
  Run(0.4, 0.1);
  // 3 + 10 minutes, counted from the message's own time.
  EXPECT_EQ(message->otherMessageElapsedTime->text(), "13 دقیقه پیش");
}

TEST_F(GroupEventFeedTest, TheFeedRisesWithTheKeyboardOnlyPastFifteenUnits) {
  Build({});
  eng::ui::RectTransform* view = eng::ui::RectTransform::Of(parts.list->gameObject());
  const float start = view->anchoredPosition().y;
  feed->KeyboardSizeChanged(10);
  // 10 is below the threshold and moves nothing.
  EXPECT_FLOAT_EQ(view->anchoredPosition().y, start);
  feed->KeyboardSizeChanged(20);
  // Past the threshold the whole height counts: 20 lifts the feed by 20, not by the 5 above
  // fifteen.
  EXPECT_FLOAT_EQ(view->anchoredPosition().y, start + 20);
  feed->KeyboardSizeChanged(0);
  // Height 0 brings it back to where it started, so the moves don't add up.
  EXPECT_FLOAT_EQ(view->anchoredPosition().y, start);
}

TEST_F(GroupEventFeedTest, ARemovedEventLeavesLaterItemsOnTheirOwnEvents) {
  Build({Message(3, 31, "Ali", GroupRole::Member, "three"),
         Message(2, 31, "Ali", GroupRole::Member, "two"),
         Message(1, 31, "Ali", GroupRole::Member, "one")});
  // Taking out the middle one moves "three" up a place; it must still show its own text
  // afterwards.
  feed->RemoveEvent(2);
  Run(1);
  feed->GetNewEvent(Message(4, 31, "Ali", GroupRole::Member, "four"));
  Run(1);
  // Now the newest goes, and the next message takes the place it had. "five" must not show what
  // was left of "four".
  feed->RemoveEvent(4);
  Run(1);
  feed->GetNewEvent(Message(5, 31, "Ali", GroupRole::Member, "five"));
  Run(1);
  std::vector<std::string> texts;
  for (GroupEvent* item : Shown())
    texts.push_back(item->Id() ? item->otherMessageText->text() : "marker");
  // Checks order and content together: the marker still on top, the removed 2 and 4 gone, and the
  // rest oldest first.
  EXPECT_EQ(texts, (std::vector<std::string>{"marker", "one", "three", "five"}));
}

}  // namespace
}  // namespace brimble
