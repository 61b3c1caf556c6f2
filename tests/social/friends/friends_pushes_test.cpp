// What the other players do reaches the page over the real main hub: messages for the open
// chat and for others, friend requests, acceptances and deletions.
#include "social/friends/friends_controller.h"

#include <gtest/gtest.h>

#include <string>

#include "social/friends/friends_fixture.h"

namespace brimble {
namespace {

class FriendsPushesTest : public testing::FriendsFixture {
 protected:
  FriendChatItem* ChatRow(int64_t partner) {
    for (const ObjectPoolingData& r : friends->chatListView->objectPooler->objectIdentifier()) {
      auto* row = r.Obj->gameObject().GetComponent<FriendChatItem>();
      if (r.Obj->gameObject().activeSelf() && row->Model.UserId == partner) return row;
    }
    return nullptr;
  }
  int64_t FirstChat() {
    return friends->chatListView->objectPooler->objectIdentifier()
        .front()
        .Obj->gameObject()
        .GetComponent<FriendChatItem>()
        ->Model.UserId;
  }
  void Open(size_t person) {
    friends->RequestChatMessages(Person(person), worlds.friends->population()[person].displayName);
    ASSERT_TRUE(RunCalls());
  }
};

TEST_F(FriendsPushesTest, AMessageForTheOpenChatIsShownSeenAndMovesItsChatUp) {
  Initialize(0, 0);
  Open(1);
  const size_t bubbles = parts.chat->messages().size(), marks = SeenMarks();
  const int32_t unseen = ChatRow(Person(1))->Model.UnseenMessageCount;
  worlds.friends->SendMessage(Person(1), me, "کجایی؟");
  Settle();
  EXPECT_EQ(parts.chat->messages().size(), bubbles + 1);
  EXPECT_EQ(SeenMarks(), marks + 1);
  EXPECT_EQ(FirstChat(), Person(1));
  EXPECT_EQ(ChatRow(Person(1))->Model.UnseenMessageCount, unseen);
  EXPECT_EQ(ChatRow(Person(1))->lastMessage->text(), "کجایی؟");
  EXPECT_FALSE(friends->chatNotif->activeSelf());
  EXPECT_FALSE(barDot->activeSelf());
}

TEST_F(FriendsPushesTest, AMessageForAnotherChatCountsThereAndMarksNothing) {
  Initialize();
  Open(1);
  const size_t bubbles = parts.chat->messages().size(), marks = SeenMarks();
  const int32_t unseen = ChatRow(Person(0))->Model.UnseenMessageCount;
  worlds.friends->SendMessage(Person(0), me, "یه دست بازی؟");
  Settle();
  EXPECT_EQ(parts.chat->messages().size(), bubbles);
  EXPECT_EQ(SeenMarks(), marks);
  EXPECT_EQ(FirstChat(), Person(0));
  EXPECT_EQ(ChatRow(Person(0))->Model.UnseenMessageCount, unseen + 1);
  EXPECT_TRUE(ChatRow(Person(0))->unseenMessagesObject->activeSelf());

  // From a friend without a chat yet, with the list on screen: it is fetched again.
  parts.chat->Hide();
  worlds.friends->MakeFriends(me, Person(9));
  const size_t fetches = server.requests("GET", "api/v1/Chats/GetChats").size();
  worlds.friends->SendMessage(Person(9), me, "سلام");
  Settle();
  EXPECT_EQ(server.requests("GET", "api/v1/Chats/GetChats").size(), fetches + 1);
  EXPECT_NE(ChatRow(Person(9)), nullptr);

  // With another tab on screen only the chats tab's dot tells of it.
  friends->TabClicked(FriendsTab::FriendsList);
  ASSERT_TRUE(RunCalls());
  worlds.friends->SendMessage(Person(9), me, "هستی؟");
  Settle();
  EXPECT_TRUE(friends->chatNotif->activeSelf());
  EXPECT_EQ(friends->chatNotifText->text(), "");
}

TEST_F(FriendsPushesTest, RequestsAndAcceptancesLightTheDotsOfTabsNotOnScreen) {
  Initialize(0, 0);
  worlds.friends->RequestFriendship(Person(7), me);
  Settle();
  EXPECT_TRUE(friends->requestsNotif->activeSelf());
  EXPECT_EQ(friends->requestsNotifText->text(), "");
  EXPECT_FALSE(barDot->activeSelf()) << "the page is on screen";

  // On the requests tab, a request reloads it instead.
  friends->TabClicked(FriendsTab::PendingRequests);
  ASSERT_TRUE(RunCalls());
  const size_t fetches = server.requests("GET", "api/v1/Users/GetFriendshipRequests").size();
  worlds.friends->RequestFriendship(Person(8), me);
  Settle();
  EXPECT_FALSE(friends->requestsNotif->activeSelf());
  EXPECT_EQ(server.requests("GET", "api/v1/Users/GetFriendshipRequests").size(), fetches + 1);
  ASSERT_TRUE(friends->pendingRequestsView->Model);
  EXPECT_EQ(friends->pendingRequestsView->Model->Requests.size(), 4u);
  // Under the search panel the list is not on screen: the tab's dot tells instead.
  Tap(friends->searchButton.get());
  worlds.friends->RequestFriendship(Person(10), me);
  Settle();
  EXPECT_TRUE(friends->requestsNotif->activeSelf());
  EXPECT_EQ(server.requests("GET", "api/v1/Users/GetFriendshipRequests").size(), fetches + 1);

  // The player asked someone who accepts: the friends tab's dot, and the bar's off the page.
  bar->ChangePage(2);
  friends->repository().RequestFriendship(Person(13), [](const ApiResultModel<bool>&) {}, {});
  ASSERT_TRUE(RunCalls());
  worlds.friends->Step();
  Settle();
  EXPECT_TRUE(friends->friendsNotif->activeSelf());
  EXPECT_TRUE(barDot->activeSelf());
}

TEST_F(FriendsPushesTest, ADeletedChatClosesItsWindowAndADeletedMessageLeavesIt) {
  Initialize();
  Open(0);
  const int64_t last = parts.chat->messages().back().MessageId;
  const size_t bubbles = parts.chat->messages().size();
  ASSERT_TRUE(worlds.friends->DeleteMessage(Person(0), last));
  Settle();
  EXPECT_EQ(parts.chat->messages().size(), bubbles - 1);
  for (const ChatMessageModel& m : parts.chat->messages()) EXPECT_NE(m.MessageId, last);

  worlds.friends->DeleteChat(Person(0), me);
  Settle();
  EXPECT_FALSE(parts.chat->IsOpen());
  EXPECT_EQ(ChatRow(Person(0)), nullptr);

  // Deleting one's own: the server says so and the page treats it as if pushed.
  Open(1);
  Tap(parts.chat->deleteChatButton.get());
  ASSERT_TRUE(friends->confirmationPopup->gameObject().activeSelf());
  Tap(friends->confirmationPopup->confirmButton.get());
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(NoticeText(), Names::ChatDeletedSuccessfully());
  EXPECT_FALSE(parts.chat->IsOpen());
  EXPECT_EQ(ChatRow(Person(1)), nullptr);
  EXPECT_EQ(worlds.friends->MessageCount(me, Person(1)), 0);
}

TEST_F(FriendsPushesTest, OffThePageAMessageLightsTheBarsDot) {
  Initialize(0, 0);
  bar->ChangePage(0);
  worlds.friends->SendMessage(Person(1), me, "سلام");
  Settle();
  EXPECT_TRUE(barDot->activeSelf());
  EXPECT_TRUE(friends->chatNotif->activeSelf());
  // Back on the page: the bar's dot goes and the tab is fetched again.
  const size_t fetches = server.requests("GET", "api/v1/Chats/GetChats").size();
  bar->ChangePage(1);
  ASSERT_TRUE(RunCalls());
  EXPECT_FALSE(barDot->activeSelf());
  EXPECT_EQ(server.requests("GET", "api/v1/Chats/GetChats").size(), fetches + 1);
}

}  // namespace
}  // namespace brimble
