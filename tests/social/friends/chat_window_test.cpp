// The one-to-one chat window against the stand-in: paging back through a long history, seen
// ticks and seen marks, each message shown once, texts shown as written, and reports.
#include "social/friends/chat_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/text/text_engine.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "social/friends/friends_fixture.h"

namespace brimble {
namespace {

class ChatWindowTest : public testing::FriendsFixture {
 protected:
  ChatView& chat() { return *parts.chat; }
  // The list reuses a limited set of bubbles, so messages() can hold more than is on screen. Tests
  // check the history through messages() and the view through Bubbles.
  ObjectPoolingForScroll& list() { return *chat().chatParent; }

  // Takes an index into the world's population, which Person turns into a user id. A failed ASSERT
  // leaves only this helper, so the calling test goes on.
  void Open(size_t person) {
    friends->RequestChatMessages(Person(person), worlds.friends->population()[person].displayName);
    ASSERT_TRUE(RunCalls());
    ASSERT_TRUE(chat().IsOpen());
  }
  // The bubbles on screen, top to bottom.
  std::vector<ChatMessage*> Bubbles() {
    // The pool also holds bubbles that are not in use, so inactive ones are skipped.
    std::vector<ChatMessage*> out;
    for (const ObjectPoolingData& r : list().objectIdentifier())
      if (r.Obj->gameObject().activeSelf())
        out.push_back(r.Obj->gameObject().GetComponent<ChatMessage>());
    return out;
  }
  // Where each shown message's bubble stands on the screen, by message id.
  std::map<int64_t, float> Places() {
    // Keyed by message and not by bubble, because scrolling can give the same bubble to another
    // message. The top edge is measured in world space, so it takes in the scroll offset and shows
    // what the player would see move.
    std::map<int64_t, float> at;
    for (ChatMessage* b : Bubbles())
      at[b->Model().MessageId] = eng::ui::RectTransform::Of(b->gameObject())->WorldRect().yMax();
    return at;
  }
  int Count(int64_t messageId) {
    // Counts in the chat's own messages and not among the bubbles, so a second copy that is
    // scrolled out of view is found as well.
    int n = 0;
    for (const ChatMessageModel& m : chat().messages()) n += m.MessageId == messageId;
    return n;
  }
  // The player's own message, sent as the chat box sends it, back from the hub.
  int64_t Send(const std::string& text) {
    chat().chatBox->OnSubmitMessage(text);
    RunCalls();
    // The message joins the chat when the hub sends it back, so the id can be read only after
    // this. It is taken from the last message, so nothing else may arrive in between.
    Settle();
    return chat().messages().back().MessageId;
  }
  void ScrollBy(float dy) {
    eng::ui::RectTransform& content = *list().content;
    // The offset is zero at the top of the list and grows downwards. A negative step moves towards
    // older messages and stops at zero.
    content.SetAnchoredPosition({0, std::max(0.0f, content.anchoredPosition().y + dy)});
    Frame();
  }
};

// The history has 65 messages in pages of 20. Older pages are added above the view, so the
// content's offset must be corrected by their height or the bubbles would jump.
TEST_F(ChatWindowTest, ScrollingUpLoadsOlderPagesAboveWithoutMovingWhatIsOnScreen) {
  Initialize();
  Open(0);
  ASSERT_EQ(chat().messages().size(), 20u);
  EXPECT_EQ(Bubbles().back()->Model().Message.substr(0, 3), "65.");
  EXPECT_EQ(chat().messages().back().MessageId, Bubbles().back()->Model().MessageId);
  // More messages than bubbles: a new one still comes in at the bottom, under the one before.
  worlds.friends->SendMessage(Person(0), me, "اول");
  Settle();
  ASSERT_EQ(Bubbles().back()->Model().Message, "اول");
  EXPECT_EQ(Bubbles()[Bubbles().size() - 2]->Model().Message.substr(0, 3), "65.");
  // The server's pages have moved on by one: the next page begins with one already shown.
  for (int guard = 0; guard < 400 && !chat().historyComplete(); ++guard) {
    ScrollBy(-60);
    // Whatever arrives now must leave the bubbles where they are.
    const std::map<int64_t, float> before = Places();
    ASSERT_TRUE(RunCalls());
    // Only messages on screen both before and after are compared, as a message that has just come
    // into view has no earlier place.
    for (const auto& [id, y] : Places()) {
      auto was = before.find(id);
      if (was != before.end()) {
        ASSERT_NEAR(y, was->second, 0.5f) << "message " << id << " jumped";
      }
    }
  }
  ASSERT_TRUE(chat().historyComplete());
  // The 65 old messages and the new one. The overlap between the first two pages has not added a
  // copy.
  ASSERT_EQ(chat().messages().size(), 66u);
  // Strictly rising ids prove the order and also that no message is in the list twice.
  for (size_t i = 1; i < chat().messages().size(); ++i)
    ASSERT_LT(chat().messages()[i - 1].MessageId, chat().messages()[i].MessageId) << i;
  std::vector<std::string> pages;
  for (const standin::Request& r : server.requests("GET", "api/v1/Chats/GetChatMessages"))
    pages.push_back(r.query.substr(r.query.find("page=")));
  // 66 messages fill three pages and leave six for the fourth. That short page does not end the
  // history; the empty fifth one does. Each page is asked for once.
  EXPECT_EQ(pages, (std::vector<std::string>{"page=1", "page=2", "page=3", "page=4", "page=5"}));
  EXPECT_EQ(Bubbles().front()->Model().Message.substr(0, 2), "1.");

  // Scrolled up, a new message waits below; the view stays where it is.
  const std::map<int64_t, float> before = Places();
  worlds.friends->SendMessage(Person(0), me, "تازه");
  Settle();
  EXPECT_EQ(chat().messages().back().Message, "تازه");
  // at() throws for an id that was not on screen before, so this also fails if the new message
  // brings others into view.
  for (const auto& [id, y] : Places()) EXPECT_NEAR(y, before.at(id), 0.5f);
}

TEST_F(ChatWindowTest, TheOwnMessageShowsOnceUnseenUntilThePartnerHasSeenIt) {
  Initialize();
  Open(1);
  // Baseline, because opening the chat may already have marked messages as seen.
  const size_t marks = SeenMarks();
  const int64_t id = Send("سلام <b>دوست</b>");
  ASSERT_EQ(Count(id), 1);
  ChatMessage* mine = Bubbles().back();
  EXPECT_EQ(mine->Model().MessageId, id);
  EXPECT_TRUE(mine->myHolder->gameObject().activeSelf());
  EXPECT_TRUE(mine->myIsNotSeen->activeSelf());
  EXPECT_FALSE(mine->myIsSeen->activeSelf());
  // The tags the player typed must show as plain characters and not turn the word bold.
  EXPECT_EQ(mine->myMessage->text(), eng::text::EscapeRichText("سلام <b>دوست</b>"));
  EXPECT_EQ(SeenMarks(), marks) << "the player's own message is no reason to mark anything seen";

  // The same message again, from the hub or a page, is not shown twice.
  const nlohmann::json again =
      nlohmann::json::array({me, id, "سلام <b>دوست</b>", "2024-01-01T00:00:00Z"});
  // The copy goes to every open connection with the same id but its own time, so the chat has to
  // recognise it by the id.
  for (const std::string& c : server.hub("hubs/main")->openConnectionIds())
    server.hub("hubs/main")->Invoke(c, "MessageReceived", again);
  Settle();
  EXPECT_EQ(Count(id), 1);

  worlds.friends->Step();  // the partner sees it
  Settle();
  // The bubble is looked up again rather than read through mine, because the list may have given
  // that bubble to another message.
  EXPECT_TRUE(Bubbles().back()->myIsSeen->activeSelf());
  EXPECT_FALSE(Bubbles().back()->myIsNotSeen->activeSelf());
  worlds.friends->Step();  // and answers
  Settle();
  EXPECT_EQ(chat().messages().back().SenderUserId, Person(1));
  EXPECT_TRUE(Bubbles().back()->friendHolder->gameObject().activeSelf());
  EXPECT_EQ(SeenMarks(), marks + 1) << "the answer was on screen";

  // Opening the chat again fetches a page that holds the same message, the other way a second copy
  // could come in.
  friends->RequestChatMessages(Person(1), "نگار");
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(Count(id), 1);
  EXPECT_TRUE(chat().messages().back().SenderUserId == Person(1));
}

TEST_F(ChatWindowTest, AChatThatCouldNotBeFetchedMarksNothingAndClosesWithThePopup) {
  Initialize();
  Open(1);
  // Three messages leave the oldest on screen: the page before it is asked for, and is empty.
  ASSERT_TRUE(RunUntil([&] { return chat().historyComplete(); }));
  ASSERT_TRUE(RunCalls());
  // Set only after the first chat has finished loading. Otherwise its request for an older page
  // could meet this failure and raise a popup of its own.
  server.Route("GET", "api/v1/Chats/GetChatMessages", standin::Reply::Status(500));
  friends->RequestChatMessages(Person(0), "پارسا");
  ASSERT_TRUE(RunCalls());
  ASSERT_EQ(errors.shown.size(), 1u);
  EXPECT_EQ(errors.shown[0].failure, HttpErrorCode::ServerError);
  EXPECT_TRUE(chat().IsOpen());
  // The window stays open behind the popup, and closing the popup closes it too.
  errors.shown[0].onClose();
  EXPECT_FALSE(chat().IsOpen());
  Settle();
  EXPECT_EQ(SeenMarks(), 1u) << "only the chat that opened";
}

TEST_F(ChatWindowTest, MessagesCountAsSeenOnlyOnceTheyWereOnScreen) {
  Initialize();
  Open(0);
  Settle();
  EXPECT_EQ(SeenMarks(), 1u);

  // Off the friends page the open chat takes the message but nobody has read it yet.
  bar->ChangePage(2);
  worlds.friends->SendMessage(Person(0), me, "هستی؟");
  Settle();
  EXPECT_EQ(chat().messages().back().Message, "هستی؟");
  EXPECT_EQ(SeenMarks(), 1u);
  EXPECT_TRUE(barDot->activeSelf());
  bar->ChangePage(1);
  Settle();
  EXPECT_EQ(SeenMarks(), 2u);
  EXPECT_FALSE(barDot->activeSelf());
  const auto marks = server.hub("hubs/main")->invocations("MarkMessagesAsSeen");
  // Searches from the newest call backwards and skips those whose argument is -1, to find the
  // latest mark that names a user.
  const auto mark = std::find_if(marks.rbegin(), marks.rend(), [](const standin::Invocation& i) {
    return i.arguments != nlohmann::json::array({-1});
  });
  ASSERT_NE(mark, marks.rend());
  EXPECT_EQ(mark->arguments, nlohmann::json::array({Person(0)}));
}

TEST_F(ChatWindowTest, NamesAndMessagesOfOtherPlayersShowAsWritten) {
  const int64_t mani = Person(18);
  // The friendship and the message are set up before Initialize, so that the first fetch already
  // brings them.
  worlds.friends->MakeFriends(me, mani);
  worlds.friends->SendMessage(mani, me, "<color=red>برنده</color> <sprite name=Coin>");
  Initialize();
  auto* row = friends->chatListView->objectPooler->objectIdentifier()
                  .front()
                  .Obj->gameObject()
                  .GetComponent<FriendChatItem>();
  EXPECT_EQ(row->displayName->text(), eng::text::EscapeRichText("<b>Mani</b>"));
  // Cut to length first and escaped afterwards. The other way round, the cut could fall inside an
  // escape, and the added characters would use up the limit.
  EXPECT_EQ(row->lastMessage->text(), eng::text::EscapeRichText(UiExtensions::TruncateAtWord(
                                          "<color=red>برنده</color> <sprite name=Coin>", 20)));
  Open(18);
  EXPECT_EQ(chat().title->text(), eng::text::EscapeRichText("<b>Mani</b>"));
  EXPECT_EQ(Bubbles().back()->friendMessage->text(),
            eng::text::EscapeRichText("<color=red>برنده</color> <sprite name=Coin>"));
  friends->TabClicked(FriendsTab::FriendsList);
  ASSERT_TRUE(RunCalls());
  bool shown = false;
  // The position in the friends list does not matter here; one matching row is enough.
  for (const ObjectPoolingData& r : friends->friendsListView->objectPooler->objectIdentifier())
    shown |= r.Obj->gameObject().GetComponent<FriendItem>()->displayName->text() ==
             eng::text::EscapeRichText("<b>Mani</b>");
  EXPECT_TRUE(shown);
}

TEST_F(ChatWindowTest, AReportSaysSuccessOnlyWhenTheServerTookIt) {
  Initialize();
  Open(0);
  ChatMessage* theirs = nullptr;
  // Ends with the lowest bubble on screen that came from the partner, since the player's own
  // messages are not the ones to report.
  for (ChatMessage* b : Bubbles())
    if (b->Model().SenderUserId == Person(0)) theirs = b;
  ASSERT_NE(theirs, nullptr);
  const int64_t id = theirs->Model().MessageId;
  // The row without a code must come first: the later rows put a fixed reply on the route, and
  // nothing restores the world's own answer. An unknown code such as 7 is shown after the general
  // error text.
  struct Case {
    std::optional<int> code;  // none: the world's own answer
    std::string notice, error;
  } cases[] = {
      {std::nullopt, std::string(Names::SuccessfullyReported()), ""},
      {2, "", std::string(Names::MessageAlreadyDeleted())},
      {7, "", std::string(Names::HttpUnknownError()) + "7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code.value_or(0));
    errors.shown.clear();
    // Hides the notice of the row before, so its success text is not taken for this row's result.
    notice->notice->SetActive(false);
    if (c.code)
      server.Route("POST", "api/v1/Chats/ReportMessage", standin::Reply::Envelope(*c.code));
    Tap(theirs->friendButton.get());
    PlayerOptionsPopup* options = chat().playerOptionsPopup.get();
    ASSERT_TRUE(options->gameObject().activeSelf());
    Tap(options->generatedButtons()[0].get());
    ASSERT_TRUE(RunCalls());
    EXPECT_EQ(NoticeText(), c.notice);
    EXPECT_EQ(errors.shown.empty() ? "" : errors.shown[0].message, c.error);
  }
  // Only the first report reached the world. The fixed replies answer in its place, so they add
  // nothing to its list.
  EXPECT_EQ(worlds.friends->reports(), (std::vector<int64_t>{id}));
}

TEST_F(ChatWindowTest, OpeningAndClosingAddsNoListenerTwiceAndTheHubsGoWithThePage) {
  Initialize();
  Open(0);
  Frame();  // the window's first start binds its buttons
  const int chatButton = chat().chatButton->onClick().listenerCount();
  ASSERT_EQ(chatButton, 1);
  // Alternates between two chats (0, 1, 0), so both a change of partner and a reopening are
  // covered. A listener added on each opening would make one tap act several times.
  for (int i = 0; i < 3; ++i) {
    Open(i % 2);
    Tap(chat().closeButton.get());
    EXPECT_FALSE(chat().IsOpen());
  }
  EXPECT_EQ(chat().chatButton->onClick().listenerCount(), chatButton);
  // A second start of the page must replace or keep its listeners, not add to them.
  Initialize();
  EXPECT_EQ(friends->chatListView->OnChatClicked.listenerCount(), 1);

  auto counts = [this] {
    return std::vector<int>{hub->MessageReceived.listenerCount(),
                            hub->MessagesSeen.listenerCount(),
                            hub->ChatDeleted.listenerCount(),
                            hub->MessageDeleted.listenerCount(),
                            hub->MessageEdited.listenerCount(),
                            hub->FriendshipAccepted.listenerCount(),
                            hub->FriendshipRequestReceived.listenerCount()};
  };
  // Hands over the same hub again; every event must still have exactly one listener.
  friends->SetSignalR(*hub);
  EXPECT_EQ(counts(), std::vector<int>(7, 1));
  // Other parts may listen to the bar as well, so the check is for one listener fewer and not for
  // none.
  const int pages = bar->OnPageChanged.listenerCount();
  friends->gameObject().Destroy();
  Frame();
  // The hub outlives the page, so a listener left behind would call into a destroyed object.
  EXPECT_EQ(counts(), std::vector<int>(7, 0));
  EXPECT_EQ(bar->OnPageChanged.listenerCount(), pages - 1);
}

}  // namespace
}  // namespace brimble
