// The friends page's tabs, search, friend options and code, as a player uses them against the
// stand-in.
#include "social/friends/friends_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "social/friends/friends_fixture.h"

namespace brimble {
namespace {

// Plays the friends page through its own buttons and tab calls, with the page, hub and server
// world built by the friends fixture. A test loads the account data with Initialize, acts, runs
// frames until the calls are done, then reads the visible rows, labels and popups. Where an action
// changes friendships, the world behind the server is checked as well, so the screen and the
// stored state must agree.
class FriendsControllerTest : public testing::FriendsFixture {
 protected:
  // The names on the shown rows of a list, top to bottom.
  template <class Row>
  std::vector<std::string> Rows(ObjectPoolingForScroll* list) {
    // Pooled rows stay in the list when they are not in use, so hidden ones are skipped; counting
    // them would report players who are no longer shown.
    std::vector<std::string> names;
    for (const ObjectPoolingData& r : list->objectIdentifier())
      if (r.Obj->gameObject().activeSelf())
        names.push_back(r.Obj->gameObject().GetComponent<Row>()->displayName->text());
    return names;
  }
  std::vector<std::string> ChatRows() {
    return Rows<FriendChatItem>(friends->chatListView->objectPooler.get());
  }
  std::vector<std::string> FriendRows() {
    return Rows<FriendItem>(friends->friendsListView->objectPooler.get());
  }
  std::vector<std::string> RequestRows() {
    return Rows<RequestFriendShipItem>(friends->pendingRequestsView->objectPooler.get());
  }
  std::vector<std::string> SearchRows() {
    return Rows<SearchUserItem>(friends->searchView->objectPooler.get());
  }
  // Which tab shows: its marker and its list, and no other.
  void ExpectTab(FriendsTab tab) {
    // All three tabs are checked, not just the expected one, so a marker or list left on from the
    // previous tab fails the test.
    const bool chat = tab == FriendsTab::Chat, list = tab == FriendsTab::FriendsList,
               requests = tab == FriendsTab::PendingRequests;
    EXPECT_EQ(friends->activeTab(), tab);
    EXPECT_EQ(friends->activeChatTab->activeSelf(), chat);
    EXPECT_EQ(friends->chatListView->gameObject().activeSelf(), chat);
    EXPECT_EQ(friends->activeFriendsTab->activeSelf(), list);
    EXPECT_EQ(friends->friendsListView->gameObject().activeSelf(), list);
    EXPECT_EQ(friends->activeRequestsTab->activeSelf(), requests);
    EXPECT_EQ(friends->pendingRequestsView->gameObject().activeSelf(), requests);
  }
  // Gives null when no visible row carries the name. It matches the row's model rather than its
  // label.
  SearchUserItem* SearchRow(const std::string& name) {
    for (const ObjectPoolingData& r : friends->searchView->objectPooler->objectIdentifier()) {
      auto* row = r.Obj->gameObject().GetComponent<SearchUserItem>();
      if (r.Obj->gameObject().activeSelf() && row->Model.DisplayName == name) return row;
    }
    return nullptr;
  }
};

TEST_F(FriendsControllerTest, TheAccountDataSetsTheDotsAndTheCodeAndOpensTheChats) {
  Initialize(2, 1);
  EXPECT_TRUE(friends->requestsNotif->activeSelf());
  EXPECT_EQ(friends->requestsNotifText->text(), "2");
  EXPECT_TRUE(barDot->activeSelf());
  EXPECT_EQ(friends->uniqueCode->text(), "BR" + std::to_string(me));
  ExpectTab(FriendsTab::Chat);
  EXPECT_EQ(ChatRows().size(), 2u);
  EXPECT_FALSE(friends->youHaveNoChats->activeSelf());

  // Fetched again with nothing waiting: the dots go, the chats tab comes back.
  friends->TabClicked(FriendsTab::FriendsList);
  ASSERT_TRUE(RunCalls());
  Initialize(0, 0);
  EXPECT_FALSE(friends->requestsNotif->activeSelf());
  EXPECT_FALSE(barDot->activeSelf());
  ExpectTab(FriendsTab::Chat);
  // A second wiring would open a chat twice from one tap.
  Tap(friends->chatListView->objectPooler->objectIdentifier()
          .front()
          .Component.get()
          ->gameObject()
          .GetComponent<FriendChatItem>()
          ->button.get());
  ASSERT_TRUE(RunCalls());
  EXPECT_TRUE(parts.chat->IsOpen());
  // Counts only requests for the first page of messages, so loading older pages does not disturb
  // the result. A query ending in "&page=10" does not match.
  size_t firstPages = 0;
  for (const standin::Request& r : server.requests("GET", "api/v1/Chats/GetChatMessages"))
    firstPages += r.query.ends_with("&page=1");
  EXPECT_EQ(firstPages, 1u);
}

TEST_F(FriendsControllerTest, EachTabLoadsItsListAndHidesItsDotAndAnEmptyListSaysSo) {
  Initialize();
  friends->TabClicked(FriendsTab::FriendsList);
  ASSERT_TRUE(RunCalls());
  ExpectTab(FriendsTab::FriendsList);
  EXPECT_EQ(FriendRows(), (std::vector<std::string>{"پارسا", "نگار"}));
  friends->TabClicked(FriendsTab::PendingRequests);
  ASSERT_TRUE(RunCalls());
  ExpectTab(FriendsTab::PendingRequests);
  EXPECT_EQ(RequestRows(), (std::vector<std::string>{"کیان", "مهسا"}));
  // Initialize set this dot with its default of two requests, so it is opening the tab that turned
  // it off.
  EXPECT_FALSE(friends->requestsNotif->activeSelf());
  EXPECT_FALSE(friends->youHaveNoRequests->activeSelf());

  // Accepting one and rejecting the other empties the tab.
  const auto& rows = friends->pendingRequestsView->objectPooler->objectIdentifier();
  // Slot 0 is tapped each time, but its player changes: once the first request is accepted the
  // second moves up into it, and later the new requester takes it.
  Tap(rows[0].Obj->gameObject().GetComponent<RequestFriendShipItem>()->acceptButton.get());
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(NoticeText(), Names::FriendAdded());
  EXPECT_EQ(RequestRows(), (std::vector<std::string>{"مهسا"}));
  Tap(rows[0].Obj->gameObject().GetComponent<RequestFriendShipItem>()->rejectButton.get());
  ASSERT_TRUE(RunCalls());
  EXPECT_TRUE(RequestRows().empty());
  // Person 2 was accepted and person 3 rejected. Looking in the world shows that each button
  // reached the server with its own row's id, not merely that the rows went away.
  EXPECT_TRUE(worlds.friends->AreFriends(me, Person(2)));
  EXPECT_FALSE(worlds.friends->HasRequest(Person(3), me));
  friends->SelectTab(FriendsTab::PendingRequests);
  ASSERT_TRUE(RunCalls());
  EXPECT_TRUE(friends->youHaveNoRequests->activeSelf());

  // A requester's row opens the profile.
  worlds.friends->RequestFriendship(Person(5), me);
  // The request comes in over the hub, not as a reply to a call. RunCalls alone could return
  // before it arrived, with no REST call yet in flight; Settle waits for the hub first, then for
  // the calls it started.
  Settle();
  EXPECT_FALSE(friends->requestsNotif->activeSelf()) << "a list on screen needs no dot";
  ASSERT_EQ(RequestRows(), (std::vector<std::string>{"ترانه"}));
  Tap(rows[0].Obj->gameObject().GetComponent<RequestFriendShipItem>()->button.get());
  ASSERT_TRUE(profile->gameObject().activeSelf());
  EXPECT_EQ(profile->RequestedUserId(), std::to_string(Person(5)));
  // The index is the one used for Person(5), so the avatar must have travelled from the tapped row
  // to the profile.
  EXPECT_EQ(profile->avatar->AvatarId, worlds.friends->population()[5].avatar);
}

TEST_F(FriendsControllerTest, SearchFindsPlayersByNameAndAddingOneAsksOnce) {
  Initialize();
  SearchView* search = friends->searchView.get();
  Tap(friends->searchButton.get());
  ASSERT_TRUE(search->gameObject().activeInHierarchy());
  Frame();
  // An empty name never searches.
  EXPECT_FALSE(search->searchButton->IsInteractable());
  // Ending the edit with an empty name must send nothing. The proof comes later, where the server
  // has seen exactly one search, the one made by the button.
  search->inputField->onEndEdit().Invoke("");
  search->inputField->SetText("نیما");
  EXPECT_TRUE(search->searchButton->IsInteractable());
  eng::GameObject* hint = search->inputField->gameObject().FindChild("Placeholder");
  ASSERT_NE(hint, nullptr);
  // The hint is hidden by disabling its text component, so the component is what gets checked.
  EXPECT_FALSE(hint->GetComponentInChildren<eng::ui::Text>()->enabled()) << "the name replaces it";
  Tap(search->searchButton.get());
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(SearchRows(), (std::vector<std::string>{"نیما"}));
  const auto searches = server.requests("GET", "api/v1/Users/Search");
  ASSERT_EQ(searches.size(), 1u);
  EXPECT_EQ(searches[0].query, "MaxLevel=1000&MinLevel=1&Name=%D9%86%DB%8C%D9%85%D8%A7");

  SearchUserItem* nima = SearchRow("نیما");
  Tap(nima->addFriendButton.get());
  ASSERT_TRUE(RunCalls());
  EXPECT_FALSE(nima->addFriendButton->gameObject().activeSelf());
  EXPECT_EQ(NoticeText(), Names::RequestSent());
  EXPECT_TRUE(worlds.friends->HasRequest(me, Person(12)));
  // Asking again is refused with the code's number, and the button comes back with a new search.
  search->inputField->onEndEdit().Invoke("نیما");
  ASSERT_TRUE(RunCalls());
  ASSERT_TRUE(nima->addFriendButton->gameObject().activeSelf());
  Tap(nima->addFriendButton.get());
  ASSERT_TRUE(RunCalls());
  // The refusal arrives as an ordinary reply with a non-zero code, so the repository stays silent
  // and the page raises the error itself, offering only to close it.
  ASSERT_EQ(errors.shown.size(), 1u);
  EXPECT_EQ(errors.shown[0].message, std::string(Names::HttpUnknownError()) + "40");
  EXPECT_EQ(errors.shown[0].type, ErrorType::Close);
  Tap(SearchRow("نیما")->profileButton.get());
  ASSERT_TRUE(profile->gameObject().activeSelf());
  EXPECT_EQ(profile->RequestedUserId(), std::to_string(Person(12)));
}

TEST_F(FriendsControllerTest, AFriendsOptionsChatRemoveAndShowTheProfile) {
  Initialize();
  friends->TabClicked(FriendsTab::FriendsList);
  ASSERT_TRUE(RunCalls());
  const auto& rows = friends->friendsListView->objectPooler->objectIdentifier();
  // Friends are listed with نگار second, so slot 1 is the row to tap.
  auto* negar = rows[1].Obj->gameObject().GetComponent<FriendItem>();
  Tap(negar->button.get());
  PlayerOptionsPopup* options = friends->playerOptions.get();
  ASSERT_TRUE(options->gameObject().activeSelf());
  EXPECT_EQ(options->usernameDisplayer->text(), "نگار");
  // Only visible buttons count. Their order matters below, where they are picked by index: 0 opens
  // the chat, 1 removes the friend and 2 shows the profile.
  std::vector<std::string> labels;
  for (const auto& b : options->generatedButtons())
    if (b->gameObject().activeSelf())
      labels.push_back(b->gameObject().GetComponentInChildren<eng::ui::Text>()->text());
  EXPECT_EQ(labels, (std::vector<std::string>{std::string(Names::SendMessage()),
                                              std::string(Names::RemoveFriend()),
                                              std::string(Names::Profile())}));
  // The box hangs from the tapped row.
  EXPECT_NEAR(options->window->position().y, rows[1].Obj->position().y, 0.5f);

  Tap(options->generatedButtons()[2].get());
  ASSERT_TRUE(profile->gameObject().activeSelf());
  EXPECT_EQ(profile->avatar->AvatarId, worlds.friends->population()[1].avatar);

  Tap(negar->button.get());
  Tap(options->generatedButtons()[0].get());
  ASSERT_TRUE(RunCalls());
  ASSERT_TRUE(parts.chat->IsOpen());
  EXPECT_EQ(parts.chat->PartnerId(), Person(1));
  EXPECT_EQ(parts.chat->title->text(), "نگار");
  parts.chat->Hide();

  Tap(negar->button.get());
  // Removal passes through the confirmation popup, and the test goes on to the server only after
  // its confirm button is tapped.
  Tap(options->generatedButtons()[1].get());
  ConfirmationPopup* confirm = friends->confirmationPopup.get();
  ASSERT_TRUE(confirm->gameObject().activeSelf());
  EXPECT_EQ(confirm->confirmationTextHolder->text(), Names::RemoveFriendConfirmation());
  Tap(confirm->confirmButton.get());
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(FriendRows(), (std::vector<std::string>{"پارسا"}));
  EXPECT_FALSE(worlds.friends->AreFriends(me, Person(1)));
}

TEST_F(FriendsControllerTest, CopyingTwiceShowsTheFeedbackForAFullSecondAfterTheSecond) {
  Initialize();
  const std::string code = "BR" + std::to_string(me);
  Tap(friends->copyButton.get());
  EXPECT_EQ(friends->uniqueCode->text(), Names::CopiedSuccessfully());
  for (int i = 0; i < 30; ++i) Frame(0.02);  // 0.6 s
  // The first copy's timer would run out 0.4 s from here. If a second copy did not restart it, the
  // code would be back by the next check, 1.2 s after the first tap.
  Tap(friends->copyButton.get());
  for (int i = 0; i < 30; ++i) Frame(0.02);  // 0.6 s after the second
  EXPECT_EQ(friends->uniqueCode->text(), Names::CopiedSuccessfully());
  // Another 0.5 s makes 1.1 s since the second copy, just past the full second, so the label must
  // show the code again.
  for (int i = 0; i < 25; ++i) Frame(0.02);
  EXPECT_EQ(friends->uniqueCode->text(), code);
  // The second tap came while the label showed the feedback text. Copying from the label would
  // have put that text on the clipboard instead of the code.
  EXPECT_EQ(copied, (std::vector<std::string>{code, code}));
}

}  // namespace
}  // namespace brimble
