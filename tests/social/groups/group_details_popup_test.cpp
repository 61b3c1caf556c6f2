/*
 * Drives the group details popup and the member options against a simulated group server, from the
 * tap to the request sent and the row redrawn. A test first starts the player in a group with a
 * role, or in none, then opens the details of some group and taps. Requests take time, so results
 * are awaited with RunUntil(), and the bodies sent are compared whole. Where nothing may be sent,
 * the test lets time and transfers run before it looks. Short strings sum up what is offered:
 * Offers() for the popup's buttons, Options() for a member's menu.
 */
#include "social/groups/group_details_popup.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "foundation/ui/names.h"
#include "tests/social/groups/group_popups_fixture.h"

namespace brimble {
namespace {

using nlohmann::json;
namespace wg = standin::groups;

class GroupDetailsPopupTest : public testing::GroupPopupsFixture {
 protected:
  // "edit leave join(text)" of what the popup offers, "-" for hidden.
  std::string Offers() const {
    // Each button keeps its place, so a leader in his own group reads "edit leave -". The join
    // part is the button's own text, which tells joining at once from asking to join.
    std::string s;
    s += Shown(details()->editButton.get()) ? "edit " : "- ";
    s += Shown(details()->leaveButton.get()) ? "leave " : "- ";
    s += Shown(details()->joinButton.get()) ? details()->joinButtonText->text() : "-";
    return s;
  }
};

// One viewer, the group he opens, and what he should then see.
struct Viewer {
  const char* name;
  std::optional<int32_t> role;  // in the default group; none: in no group
  int64_t shown;
  const char* offers;
  const char* policy;
};

// The fixture is already a test class, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class GroupDetailsViewerTest : public GroupDetailsPopupTest,
                               public ::testing::WithParamInterface<Viewer> {};

TEST_P(GroupDetailsViewerTest, OffersWhatTheViewerMayDo) {
  const Viewer& v = GetParam();
  // A role puts the player in the default group; without one he starts in no group, and the
  // start-up must have finished before the popup is opened.
  if (v.role) {
    StartInGroup(*v.role);
  } else {
    auto done = StartUp(false);
    ASSERT_TRUE(*done);
  }
  OpenDetails(v.shown);
  EXPECT_EQ(Offers(), v.offers);
  EXPECT_EQ(details()->joiningStatus->text(), v.policy);
}

// Leader and co-leader may edit and leave, a plain member only leave. Being in a group hides the
// join button even on an open one. Without a group, the opened group's policy decides: join, ask,
// or no button when closed. The names become part of the test names, so they must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Viewers, GroupDetailsViewerTest,
    ::testing::Values(
        Viewer{"OwnGroupLeader", wg::kLeader, wg::kDefaultGroupId, "edit leave -", "باز"},
        Viewer{"OwnGroupCoLeader", wg::kCoLeader, wg::kDefaultGroupId, "edit leave -", "باز"},
        Viewer{"OwnGroupMember", wg::kMember, wg::kDefaultGroupId, "- leave -", "باز"},
        Viewer{"OtherGroupWhileInOne", wg::kMember, wg::kOpenGroupId, "- - -", "باز"},
        Viewer{"OpenGroupWithoutOne", std::nullopt, wg::kOpenGroupId, "- - پیوستن", "باز"},
        Viewer{"RequestGroupWithoutOne", std::nullopt, wg::kRequestGroupId, "- - درخواست ورود",
               "با درخواست"},
        Viewer{"ClosedGroupWithoutOne", std::nullopt, wg::kClosedGroupId, "- - -", "بسته"}),
    [](const ::testing::TestParamInfo<Viewer>& info) { return std::string(info.param.name); });

TEST_F(GroupDetailsPopupTest, ShowsTheGroupAndItsMembers) {
  StartInGroup(wg::kMember);
  OpenDetails(wg::kOpenGroupId);
  EXPECT_EQ(details()->title->text(), "ستاره‌های شب");
  // Fifty places, ten of them taken; the ten rows are counted below.
  EXPECT_EQ(details()->membersCapacity->text(), "50/10");  // capacity first
  EXPECT_EQ(details()->uniqueId->text(), "G504");
  EXPECT_EQ(details()->requiredScore->text(), "0");
  // Fatal, because with no rows the loop below would check nothing and still pass.
  ASSERT_EQ(Members().size(), 10u);
  // Medals for the first three ranks only.
  for (GroupMember* row : Members()) {
    const int32_t rank = row->memberData()->Rank;
    SCOPED_TRACE(rank);
    // Rank 3 shows a medal and rank 4 hides it. The sprite is compared for the first and third
    // only.
    EXPECT_EQ(Shown(row->rankMedalHolder.get()), rank <= 3);
    if (rank == 1) {
      EXPECT_EQ(row->rankMedalHolder->sprite(), row->goldMedal);
    }
    if (rank == 3) {
      EXPECT_EQ(row->rankMedalHolder->sprite(), row->bronzeMedal);
    }
  }
  // The three texts stand for owner, deputy and member.
  EXPECT_EQ(MemberRow(3501)->roleDisplayer->text(), "مالک");
  EXPECT_EQ(MemberRow(3502)->roleDisplayer->text(), "معاون");
  EXPECT_EQ(MemberRow(3504)->roleDisplayer->text(), "عضو");

  // The own row has its own background; another's the usual one.
  OpenDetails(wg::kDefaultGroupId);
  // Each row is compared with its own two background sprites, so the check holds whichever
  // pictures they are.
  EXPECT_EQ(MemberRow(me)->memeberHolder->sprite(), MemberRow(me)->thisUserHolder);
  EXPECT_EQ(MemberRow(3101)->memeberHolder->sprite(), MemberRow(3101)->userHolder);
  EXPECT_EQ(details()->membersCapacity->text(), "30/6");
}

// The text would compare equal even if its tags were read as markup, so the richText flag is
// checked as well, for the title, the description and the member's name.
TEST_F(GroupDetailsPopupTest, NamesAndDescriptionsShowAsWrittenNotAsMarkup) {
  StartInGroup(wg::kLeader);
  groupsWorld->Edit(wg::kDefaultGroupId, "<b>گروه</b>", 1, 1, 0);
  OpenDetails(wg::kDefaultGroupId);
  EXPECT_EQ(details()->title->text(), "<b>گروه</b>");
  EXPECT_FALSE(details()->title->style().richText);
  EXPECT_FALSE(details()->description->style().richText);
  EXPECT_FALSE(MemberRow(me)->nameDisplayer->style().richText);
}

TEST_F(GroupDetailsPopupTest, CopyingTheCodePutsItOnTheClipboardAndShowsItAgainAfterASecond) {
  StartInGroup(wg::kMember);
  OpenDetails(wg::kDefaultGroupId);
  Tap(details()->copyUniqueIdButton.get());
  EXPECT_EQ(device.copied, std::vector<std::string>{"G501"});
  EXPECT_EQ(details()->uniqueId->text(), Names::CopiedSuccessfully());
  Frame(0.6);
  Tap(details()->copyUniqueIdButton.get());  // a second tap restarts the notice
  Frame(0.6);
  // 1.2 seconds after the first tap but only 0.6 after the second, so the notice still stands only
  // if the second tap began a new second. Another 0.5 makes 1.1, and the code is back.
  EXPECT_EQ(details()->uniqueId->text(), Names::CopiedSuccessfully());
  Frame(0.5);
  EXPECT_EQ(details()->uniqueId->text(), "G501");
  // Without a clipboard nothing is copied, and the code stays readable.
  device.hasClipboard = false;
  Tap(details()->copyUniqueIdButton.get());
  Frame(1.1);
  EXPECT_EQ(details()->uniqueId->text(), "G501");
  // The two taps made while there was a clipboard; the third added nothing.
  EXPECT_EQ(device.copied.size(), 2u);
}

TEST_F(GroupDetailsPopupTest, JoiningAnOpenGroupMakesThePlayerAMemberAndClosesThePopup) {
  auto done = StartUp(false);
  ASSERT_TRUE(*done);
  OpenDetails(wg::kOpenGroupId);
  Tap(details()->joinButton.get());
  // The manager's state is awaited first, then the account is checked, so both sides agree that
  // the player joined.
  ASSERT_TRUE(RunUntil([&] { return groups->state() == GroupManager::State::Member; }));
  EXPECT_EQ(state->Account(me)->groupId, wg::kOpenGroupId);
  EXPECT_FALSE(details()->IsOpen());
}

TEST_F(GroupDetailsPopupTest, AskingToJoinSendsTheTrimmedMessage) {
  auto done = StartUp(false);
  ASSERT_TRUE(*done);
  OpenDetails(wg::kRequestGroupId);
  Tap(details()->joinButton.get());
  ASSERT_TRUE(Shown(details()->joinRequestPopup.get()));
  // Empty text and spaces alone both keep the submit button off; it takes a visible character to
  // enable it.
  EXPECT_FALSE(details()->joinRequestSubmit->interactable());
  details()->joinRequestText->SetText("   ");
  EXPECT_FALSE(details()->joinRequestSubmit->interactable());
  details()->joinRequestText->SetText("  منم بیام  ");
  EXPECT_TRUE(details()->joinRequestSubmit->interactable());
  Tap(details()->joinRequestSubmit.get());
  ASSERT_TRUE(RunUntil([&] { return !details()->IsOpen(); }));
  const auto sent = Sent(groupsWorld->paths().applyJoinGroup);
  ASSERT_EQ(sent.size(), 1u);
  // The spaces around the message go, the one inside stays. The whole body is compared, so an
  // extra field would fail too.
  EXPECT_EQ(sent[0], json({{"GroupId", wg::kRequestGroupId}, {"Message", "منم بیام"}}));
}

TEST_F(GroupDetailsPopupTest, AJoinTheServerRefusesShowsAnErrorAndKeepsThePopup) {
  auto done = StartUp(false);
  ASSERT_TRUE(*done);
  OpenDetails(wg::kFullGroupId);
  Tap(details()->joinButton.get());
  // A refused join is told by its code.
  ASSERT_TRUE(RunUntil([&] { return Popup() != "hidden"; }));
  EXPECT_TRUE(details()->IsOpen());
  EXPECT_EQ(state->Account(me)->groupId, std::nullopt);
}

TEST_F(GroupDetailsPopupTest, LeavingAsksFirstThenLeaves) {
  StartInGroup(wg::kMember);
  OpenDetails(wg::kDefaultGroupId);
  Tap(details()->leaveButton.get());
  ASSERT_TRUE(Shown(details()->leaveGroupConfirmation.get()));
  // The first tap only asks; the account keeps its group until the confirm button is tapped.
  EXPECT_EQ(state->Account(me)->groupId, wg::kDefaultGroupId);
  Tap(details()->confirmLeaveButton.get());
  ASSERT_TRUE(RunUntil([&] { return groups->state() == GroupManager::State::NoGroup; }));
  EXPECT_EQ(state->Account(me)->groupId, std::nullopt);
  EXPECT_FALSE(details()->IsOpen());
}

// ---- member options --------------------------------------------------------------------------

class MemberOptionsTest : public GroupDetailsPopupTest {
 protected:
  // A row that isn't there fails here, before its button is reached. The fatal check ends this
  // helper only, not the calling test, and needs it to return void.
  void TapMember(int64_t id) {
    GroupMember* row = MemberRow(id);
    ASSERT_NE(row, nullptr);
    Tap(row->userButton.get());
  }
};

TEST_F(MemberOptionsTest, RowsOfTheDetailsOfferByTheTable) {
  // The options string has a "+" or "-" for each of six places, starting with the profile. The
  // last two stay "-" throughout this table; they belong to feed messages. A leader gets one
  // option more for a co-leader, "++++--", than for a member, "+++---".
  struct Case {
    int32_t myRole;
    int64_t tapped;
    const char* options;
  };
  auto done = StartUp(false);
  ASSERT_TRUE(*done);
  // 3101 leader, 3102 co-leader, 3103 member.
  const Case cases[] = {
      {wg::kLeader, 3102, "++++--"},   {wg::kLeader, 3103, "+++---"},
      {wg::kCoLeader, 3101, "+-----"}, {wg::kCoLeader, 3102, "+-----"},
      {wg::kCoLeader, 3103, "+++---"}, {wg::kMember, 3103, "+-----"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.myRole) + " taps " + std::to_string(c.tapped));
    // Joining again changes the role on the server, and the details are reopened after it so that
    // the popup works with the new role.
    groupsWorld->Join(me, wg::kDefaultGroupId, c.myRole);
    OpenDetails(wg::kDefaultGroupId);
    TapMember(c.tapped);
    EXPECT_EQ(Options(), c.options);
    // Closed again so that the next case can't read this one's options.
    popups.options->HidePlayerOptions();
  }
  // His own row: the profile only, whatever his role.
  groupsWorld->Join(me, wg::kDefaultGroupId, wg::kLeader);
  OpenDetails(wg::kDefaultGroupId);
  TapMember(me);
  EXPECT_EQ(Options(), "+-----");
}

TEST_F(MemberOptionsTest, KickingAsksThenRemovesTheRow) {
  StartInGroup(wg::kLeader);
  OpenDetails(wg::kDefaultGroupId);
  TapMember(3103);
  Tap(popups.optionsPopup->kickButton.get());
  // The menu closes as soon as an action is chosen, and the question takes over. Nothing has been
  // sent at this point.
  EXPECT_EQ(Options(), "closed");
  EXPECT_EQ(Question(), Names::KickConfirmationMessage("نگار"));
  EXPECT_TRUE(Sent(groupsWorld->paths().kickUser).empty());
  ConfirmQuestion();
  ASSERT_TRUE(RunUntil([&] { return MemberRow(3103) == nullptr; }));
  EXPECT_EQ(Sent(groupsWorld->paths().kickUser), std::vector<json>{json({{"UserId", 3103}})});
  // One of six is gone; the capacity stays at 30.
  EXPECT_EQ(details()->membersCapacity->text(), "30/5");
}

TEST_F(MemberOptionsTest, AnActionTheServerRefusesShowsItsMessageAndChangesNothing) {
  StartInGroup(wg::kLeader);
  OpenDetails(wg::kDefaultGroupId);
  // Demoted meanwhile on the server: the popup still thinks him the leader.
  groupsWorld->Join(me, wg::kDefaultGroupId, wg::kMember);
  TapMember(3103);
  Tap(popups.optionsPopup->promoteButton.get());
  ConfirmQuestion();
  ASSERT_TRUE(RunUntil([&] { return Popup() != "hidden"; }));
  // The popup reads as its message, a colon and its action; only the message matters here.
  EXPECT_EQ(Popup().substr(0, Popup().find(':')), "اجازه این کار را نداری");
  // The row must not run ahead of the server: after a refusal the role and the six rows are as
  // before.
  EXPECT_EQ(MemberRow(3103)->memberData()->Role, GroupRole::Member);
  EXPECT_EQ(Members().size(), 6u);
}

TEST_F(MemberOptionsTest, PromotingAMemberAsksOnceAndMakesHimCoLeader) {
  StartInGroup(wg::kLeader);
  OpenDetails(wg::kDefaultGroupId);
  TapMember(3103);
  Tap(popups.optionsPopup->promoteButton.get());
  EXPECT_EQ(Question(), Names::PromoteConfirmationMessage("نگار"));
  ConfirmQuestion();
  ASSERT_TRUE(RunUntil([&] { return MemberRow(3103)->memberData()->Role == GroupRole::CoLeader; }));
  // One question is enough here, unlike handing over the leadership, which brings up a second.
  EXPECT_EQ(Question(), "closed");
  // Comparing the whole list also proves that a single request was sent.
  EXPECT_EQ(Sent(groupsWorld->paths().changeRole),
            std::vector<json>{json({{"Role", wg::kCoLeader}, {"UserId", 3103}})});
}

// Promoting a co-leader means making him the leader, which costs the player his own leadership, so
// a second question follows the first.
TEST_F(MemberOptionsTest, HandingTheGroupOverAsksTwiceAndACancelSendsNothing) {
  StartInGroup(wg::kLeader);
  OpenDetails(wg::kDefaultGroupId);
  TapMember(3102);
  Tap(popups.optionsPopup->promoteButton.get());
  ConfirmQuestion();
  // The second question is looked for only after frames have run, not straight after the first is
  // answered.
  Frame();
  Frame();
  EXPECT_EQ(Question(), Names::GetConfirmationMessageForGroupOwnershipChange("امید"));
  popups.confirmation->ClosePopup();  // declined
  // Gives a request the time to go out, so that the empty list below means that none was made.
  RunFor(0.3);
  ASSERT_TRUE(RunTransfers());
  EXPECT_TRUE(Sent(groupsWorld->paths().changeRole).empty());

  TapMember(3102);
  Tap(popups.optionsPopup->promoteButton.get());
  ConfirmQuestion();
  Frame();
  Frame();
  ConfirmQuestion();
  ASSERT_TRUE(RunUntil([&] { return MemberRow(3102)->memberData()->Role == GroupRole::Leader; }));
  EXPECT_EQ(Sent(groupsWorld->paths().changeRole),
            std::vector<json>{json({{"Role", wg::kLeader}, {"UserId", 3102}})});
  // The server was asked for one change only, yet both rows move: the old leader steps down to
  // co-leader as 3102 becomes leader.
  EXPECT_EQ(MemberRow(me)->memberData()->Role, GroupRole::CoLeader);
  EXPECT_EQ(MemberRow(3102)->roleDisplayer->text(), "مالک");
  EXPECT_EQ(Offers(), "edit leave -");  // a co-leader still edits
}

TEST_F(MemberOptionsTest, DemotingACoLeaderMakesHimAMember) {
  StartInGroup(wg::kLeader);
  OpenDetails(wg::kDefaultGroupId);
  TapMember(3102);
  Tap(popups.optionsPopup->demoteButton.get());
  // Asks with a text of its own; the row turns to member after the answer is confirmed.
  EXPECT_EQ(Question(), Names::DemoteConfirmationMessage("امید"));
  ConfirmQuestion();
  ASSERT_TRUE(RunUntil([&] { return MemberRow(3102)->memberData()->Role == GroupRole::Member; }));
}

TEST_F(MemberOptionsTest, ChangedTappedDataSendsNothingAndShowsTheUnexpectedError) {
  StartInGroup(wg::kLeader);
  OpenDetails(wg::kDefaultGroupId);
  TapMember(3103);
  Tap(popups.optionsPopup->kickButton.get());
  // Another tap replaces the data before the question is answered.
  TapMember(3104);
  // The question was asked about 3103, but the tapped data now names 3104. The two don't match, so
  // neither is kicked.
  ConfirmQuestion();
  RunFor(0.3);
  ASSERT_TRUE(RunTransfers());
  EXPECT_TRUE(Sent(groupsWorld->paths().kickUser).empty());
  EXPECT_EQ(Popup(), std::string(Names::UnexpectedError()) + ":restart");
}

TEST_F(MemberOptionsTest, FeedMessagesOfferDeleteAndReport) {
  StartInGroup(wg::kCoLeader);
  GroupPlayerData own;
  own.UserId = me;
  own.Role = GroupRole::CoLeader;
  own.DisplayName = "من";
  own.IsGroupMessage = true;
  own.MessageId = groupsWorld->Say(wg::kDefaultGroupId, 3103, "x");  // any message id will do
  groups->OpenPlayerOptions(own, GroupRole::CoLeader);
  // His own message can be deleted, the fifth place, but not reported, the sixth.
  EXPECT_EQ(Options(), "+---+-");

  // A copy, so it keeps the message id and the group message mark; only the author changes. A
  // co-leader can report the leader's message but not delete it.
  GroupPlayerData leaders = own;
  leaders.UserId = 3101;
  leaders.Role = GroupRole::Leader;
  groups->OpenPlayerOptions(leaders, GroupRole::CoLeader);
  EXPECT_EQ(Options(), "+----+");

  // Deleting asks nothing and sends the event id at once.
  GroupPlayerData members = leaders;
  members.UserId = 3103;
  members.Role = GroupRole::Member;
  groups->OpenPlayerOptions(members, GroupRole::CoLeader);
  // For a member's message both are offered. Kicking and promoting are not, though the same
  // co-leader gets "+++---" for this member in the details.
  EXPECT_EQ(Options(), "+---++");
  Tap(popups.optionsPopup->deleteMessageButton.get());
  EXPECT_EQ(Question(), "closed");
  ASSERT_TRUE(RunUntil([&] { return !Sent(groupsWorld->paths().deleteMessage).empty(); }));
  EXPECT_EQ(Sent(groupsWorld->paths().deleteMessage)[0], json({{"GroupEventId", *own.MessageId}}));

  // Reporting asks first.
  groups->OpenPlayerOptions(leaders, GroupRole::CoLeader);
  Tap(popups.optionsPopup->reportMessageButton.get());
  EXPECT_EQ(Question(), Names::ReportConfirmationMessage());
  // The question is left unanswered, so no report may have gone out.
  EXPECT_TRUE(Sent(groupsWorld->paths().reportMessage).empty());
}

}  // namespace
}  // namespace brimble
