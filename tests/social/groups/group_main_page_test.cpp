/*
 * Exercises the group page without a server: the tests hand it group data and hub pushes directly
 * and read back its widgets and feed. Setup selects the view and installs the button actions, the
 * first SetGroupData builds the feed, and pushes then alter that same data object and the items on
 * display. ClearGroupEvents has to come before another group's data for the feed to be built
 * afresh. The last tests cover the scroll button and the chat input.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/input_field.h"
#include "foundation/ui/lists/expandable_object_pooling_for_scroll.h"
#include "tests/social/groups/feed_fixture.h"

namespace brimble {
namespace {

class GroupMainPageTest : public testing::FeedFixture {
 protected:
  // Joins the names of all active views, so two showing at once would read as "groupnone" and fail
  // a comparison with a single name.
  std::string View() const {
    std::string out;
    if (page->groupView->activeSelf()) out += "group";
    if (page->noGroupView->activeSelf()) out += "none";
    if (page->unavailableView->activeSelf()) out += "unavailable";
    return out;
  }
  // Returns a shared pointer so that a test can keep hold of the object it gives the page and
  // watch pushes change it. Events are listed newest first.
  std::shared_ptr<GroupDataResponseModel> Data(std::string title,
                                               std::vector<GroupEventModel> events,
                                               GroupRole role = GroupRole::Member) const {
    auto data = std::make_shared<GroupDataResponseModel>();
    data->Title = std::move(title);
    data->Id = 77;
    data->OnlineMemberCount = 4;
    data->Badge = {3, 1, BadgeColors::Cyan};
    data->Events = std::move(events);
    data->UserRole = role;
    return data;
  }
  // An item without an id is listed as 0. The expected lists begin with such an item, ahead of the
  // events.
  std::vector<int64_t> ShownIds() const {
    std::vector<int64_t> ids;
    for (GroupEvent* item : Shown()) ids.push_back(item->Id().value_or(0));
    return ids;
  }
  static void Tap(const eng::Handle<CustomButton>& button) { button->onClick().Invoke(); }
};

TEST_F(GroupMainPageTest, ThePageShowsTheNoGroupTheGroupOrTheTryAgainView) {
  std::vector<std::string> heard;
  page->Setup(
      false, {}, [&] { heard.push_back("search"); }, [&] { heard.push_back("create"); }, {}, {}, {},
      {});
  Frame();
  EXPECT_EQ(View(), "none");
  Tap(page->searchGroupsButtons[0]);
  Tap(page->createGroupButton);
  EXPECT_EQ(heard, (std::vector<std::string>{"search", "create"}));

  page->Setup(true, {}, {}, {}, {}, {}, {}, {});
  EXPECT_EQ(View(), "group");
  page->ShowUnavailable([&] { heard.push_back("again"); });
  EXPECT_EQ(View(), "unavailable");
  Tap(page->tryAgainButton);
  EXPECT_EQ(heard.back(), "again");
  // Arriving data is enough to leave the try-again view; no further Setup is needed.
  page->SetGroupData(Data("G", {}));
  EXPECT_EQ(View(), "group");
}

TEST_F(GroupMainPageTest, OnlyTheFirstGroupDataBuildsTheFeedLaterOnesRefreshTheHeaderAndRole) {
  ShowGroupView();
  page->SetGroupData(Data("First <b>", {JoinRequest(1, "A")}, GroupRole::Leader));
  Frame();
  EXPECT_EQ(page->groupName->text(), "First <b>");
  // Group names are typed by players, so markup in them must appear as plain characters instead of
  // styling the header.
  EXPECT_FALSE(page->groupName->style().richText);
  EXPECT_EQ(page->groupOnlineCount->text(), "4");
  EXPECT_EQ(page->badge->BadgeModel->color, BadgeColors::Cyan);
  EXPECT_TRUE(Answers(*ItemOf(1)));

  // Carries another event and a lower role. Event 9 must not appear, as the feed stands already,
  // but the item for event 1 has to follow the new role.
  page->SetGroupData(Data("Second", {JoinRequest(9, "Z")}, GroupRole::Member));
  Frame();
  EXPECT_EQ(page->groupName->text(), "Second");
  EXPECT_EQ(ShownIds(), (std::vector<int64_t>{0, 1}));  // not rebuilt
  EXPECT_FALSE(Answers(*ItemOf(1)));
}

TEST_F(GroupMainPageTest, PushesChangeTheShownGroupAndAreIgnoredWithoutOne) {
  ShowGroupView();
  // These four pushes arrive before any group data. They must neither crash nor be kept for later,
  // so the event "early" with id 5 is absent from the feed once data comes.
  page->GroupEventReceived(Message(5, 31, "Ali", GroupRole::Member, "early"));
  page->MessageDeleted(5);
  page->GroupEdited({{2, 2, BadgeColors::Red}, "Edited"});
  page->OnlineMemberCountChanged(9);
  EXPECT_EQ(page->groupData(), nullptr);
  EXPECT_EQ(page->groupOnlineCount->text(), "");

  auto data = Data("G", {Message(2, 31, "Ali", GroupRole::Member, "two")});
  page->SetGroupData(data);
  Frame();
  page->GroupEventReceived(Message(3, 31, "Ali", GroupRole::Member, "three"));
  Run(1);
  EXPECT_EQ(data->Events.front().Id, 3);  // the newest first, as the server sends them
  // The feed runs from oldest to newest, the reverse of the data's list: event 3 is at the front
  // of Events and at the end here.
  EXPECT_EQ(ShownIds(), (std::vector<int64_t>{0, 2, 3}));
  page->MessageDeleted(2);
  Run(1);
  EXPECT_EQ(data->Events.size(), 1u);
  EXPECT_EQ(ShownIds(), (std::vector<int64_t>{0, 3}));
  // An id that is not among the events still asks the feed, which finds no item.
  logs.Clear();
  page->MessageDeleted(404);
  EXPECT_TRUE(logs.Contains(kPooledObjectNotFound));

  page->GroupEdited({{4, 2, BadgeColors::Yellow}, "Renamed"});
  EXPECT_EQ(page->groupName->text(), "Renamed");
  EXPECT_EQ(page->badge->BadgeModel->IconId, 4);
  page->OnlineMemberCountChanged(0);
  // Zero is displayed as a number, unlike the empty text before a group was set.
  EXPECT_EQ(page->groupOnlineCount->text(), "0");
  EXPECT_EQ(data->OnlineMemberCount, 0);
}

TEST_F(GroupMainPageTest, AfterLeavingAndJoiningAnotherGroupTheFeedShowsOnlyTheNewGroup) {
  ShowGroupView();
  page->SetGroupData(Data("Old", {Message(2, 31, "A", GroupRole::Member, "a"),
                                  Message(1, 31, "A", GroupRole::Member, "b")}));
  Frame();
  // Without this the second SetGroupData would refresh only the header and role, as an earlier
  // test shows, and the old group's messages would stay under the new name.
  page->ClearGroupEvents();
  EXPECT_TRUE(Shown().empty());
  page->SetGroupData(Data("New", {Message(8, 40, "B", GroupRole::Member, "c")}));
  Frame();
  EXPECT_EQ(ShownIds(), (std::vector<int64_t>{0, 8}));
}

TEST_F(GroupMainPageTest, SetupAgainReplacesTheButtonActions) {
  std::vector<int64_t> asked;
  // The first action records the negated id, so if it were still attached after the second Setup,
  // -77 would turn up in the list.
  page->Setup(true, [&](int64_t id) { asked.push_back(-id); }, {}, {}, {}, {}, {}, {});
  page->Setup(true, [&](int64_t id) { asked.push_back(id); }, {}, {}, {}, {}, {}, {});
  Tap(page->groupInfoButton);  // no group data: nothing to ask for
  page->SetGroupData(Data("G", {}));
  Tap(page->groupInfoButton);
  EXPECT_EQ(asked, std::vector<int64_t>{77});
}

TEST_F(GroupMainPageTest, TheScrollDownButtonShowsAwayFromTheEndOfAFeedLongerThanThreeScreens) {
  ShowGroupView();
  Frame();  // the page takes the screen's height
  eng::ui::RectTransform* content = page->scrollRect->content();
  struct Case {
    float height, position;
    bool shown;
  };
  // Three screens of 2520 make 7560. The limit itself doesn't count as longer, so the case with
  // exactly that height expects a hidden button.
  const float screens = 3 * 2520;
  // Position 0 is the end of the feed and 1 its top. At 0.1 the button is still hidden and at 0.11
  // it shows, which pins the boundary from both sides.
  for (const Case& c : {Case{screens + 100, 0.5f, true}, Case{screens + 100, 0.1f, false},
                        Case{screens, 0.5f, false}, Case{screens + 100, 0.11f, true}}) {
    SCOPED_TRACE(std::to_string(c.height) + " at " + std::to_string(c.position));
    content->SetSizeDelta({content->sizeDelta().x, c.height});
    page->scrollRect->SetVerticalNormalizedPosition(c.position);
    // Raised by hand so that the page judges the new height and position together, whether or not
    // setting the position raised the event.
    page->scrollRect->onValueChanged().Invoke(page->scrollRect->normalizedPosition());
    EXPECT_EQ(page->scrollDownButton->gameObject().activeSelf(), c.shown);
  }
  // The button glides the feed to its end.
  content->SetSizeDelta({content->sizeDelta().x, screens + 100});
  page->scrollRect->SetVerticalNormalizedPosition(0.8f);
  Frame();
  // Switched on directly, since this part is about the glide and not about when the button
  // appears.
  page->scrollDownButton->gameObject().SetActive(true);
  Tap(page->scrollDownButton);
  // The extra tenth of a second lets the glide finish before the position is compared, with a
  // small tolerance, to 0.
  Run(GroupMainPage::kScrollDownSeconds + 0.1);
  EXPECT_NEAR(page->scrollRect->verticalNormalizedPosition(), 0, 0.01);
}

TEST_F(GroupMainPageTest, TheChatButtonOpensTheInputAndASentLineGoesToTheOwner) {
  std::vector<std::string> sent;
  page->Setup(true, {}, {}, {}, [&](const std::string& text) { sent.push_back(text); }, {}, {}, {});
  Frame();
  EXPECT_FALSE(parts.chat->gameObject().activeSelf());
  Tap(page->openChatBoxButton);
  Frame();
  Frame();
  ASSERT_TRUE(parts.chat->gameObject().activeSelf());
  // The tags must reach the owner exactly as typed; the input neither strips nor escapes them.
  parts.chat->InputField->SetText("سلام <b>همه</b>");
  parts.chat->SubmitButton->onClick().Invoke();
  EXPECT_EQ(sent, std::vector<std::string>{"سلام <b>همه</b>"});
  EXPECT_FALSE(parts.chat->gameObject().activeSelf());
}

}  // namespace
}  // namespace brimble
