#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/ui/names.h"
#include "social/groups/group_text_rules.h"
#include "tests/social/groups/group_popups_fixture.h"

namespace brimble {
namespace {

using nlohmann::json;
namespace wg = standin::groups;

class GroupFormTest : public testing::GroupPopupsFixture {
 protected:
  EditGroupDetailsPopup* form() const { return popups.editor; }
  // Goes through the input field's typing path, where a character can be refused, and adds to what
  // the field already holds. The tests use SetText or SetTextWithoutNotify when they want a whole
  // value placed at once.
  void Type(eng::ui::InputField* field, const std::string& text) {
    field->ActivateInputField();
    field->OnTextInput(text);
  }
  // An ASSERT in this helper leaves only the helper, so a test carries on after a failed start and
  // its later failures may just be consequences. StartUp(false) is expected to be done on return,
  // so the flag is read without running frames.
  void StartCreating() {
    auto done = StartUp(false);
    ASSERT_TRUE(*done);
    groups->OpenCreateGroupPopup();
    Frame();
  }
  // Picks the badge editor's second colour and icon 3, and submits it.
  void ChooseBadge() {
    Tap(form()->editBadgeButton.get());
    Frame();
    Frame();
    // The reference stays usable after the popup is submitted, which lets the create test read the
    // chosen colour from the same holder later.
    BadgeEditing& editor = *popups.badgeEditor;
    ASSERT_TRUE(Shown(&editor));
    editor.colorHolders[1]
        .colorHolder->gameObject()
        .GetComponent<CustomButton>()
        ->onClick()
        .Invoke();
    // The button sits on the parent of the icon's picture, not on the picture itself, hence the
    // step up. Matching by id keeps the choice independent of the order in which the icons are
    // laid out.
    for (const auto& [picture, id] : editor.icons())
      if (id == 3) picture->gameObject().parent()->GetComponent<CustomButton>()->onClick().Invoke();
    editor.submitButton->onClick().Invoke();
    Frame();
  }
};

class GroupCreateTest : public GroupFormTest,
                        public ::testing::WithParamInterface<GroupJoiningStatus> {};

TEST_P(GroupCreateTest, CreatesTheGroupAsSetAfterAConfirmation) {
  StartCreating();
  // The enum's number doubles as the count of taps from the form's starting status. This holds
  // only while the form starts at Open and the button steps through the statuses in enum order, so
  // reordering the enum breaks the test.
  const int steps = static_cast<int>(GetParam());
  for (int i = 0; i < steps; ++i) Tap(form()->increaseJoinStatusButton.get());
  EXPECT_EQ(form()->joinStatusDisplayer->text(), Names::GetJoiningStatusString(GetParam()));
  // Two taps lead from 0 to 1000, while one tap down from 20000 in the editing test takes off
  // 1000, so the step is not the same over the whole range.
  Tap(form()->increaseMinScoreButton.get());
  Tap(form()->increaseMinScoreButton.get());
  EXPECT_EQ(form()->minScoreDisplayer->text(), "1000");
  ChooseBadge();
  // The spaces around the title and the line break after the description are there to be trimmed:
  // the request below must carry both texts without them.
  form()->title->SetText("  گروه تازه  ");
  form()->description->SetText("برای همه\n");
  Tap(form()->submitButton.get());
  ASSERT_TRUE(Shown(form()->creationConfirmationPopup.get()));
  EXPECT_EQ(form()->priceDisplayerOnPopup->text(), "50");
  // Submitting has only opened the confirmation at this point. A request found here would mean the
  // group was being bought before the player agreed to the price.
  EXPECT_TRUE(Sent(groupsWorld->paths().createGroup).empty());
  Tap(form()->confirmButton.get());
  ASSERT_TRUE(RunUntil([&] { return groups->state() == GroupManager::State::Member; }));
  const auto sent = Sent(groupsWorld->paths().createGroup);
  ASSERT_EQ(sent.size(), 1u);
  // Read from the holder that ChooseBadge tapped instead of naming a colour, so a new palette does
  // not break the test. The frame was left alone and stays at 1.
  const BadgeColors second = popups.badgeEditor->colorHolders[1].color;
  EXPECT_EQ(sent[0], json({{"Badge", {{"FrameId", 1}, {"IconId", 3}, {"color", second}}},
                           {"Description", "برای همه"},
                           {"JoiningStatus", steps},
                           {"MinLevelToJoin", 1},
                           {"MinScoreToJoin", 1000},
                           {"Title", "گروه تازه"}}));
  EXPECT_FALSE(Shown(form()));
  // With the price of 50 taken once, 70 left means 120 before; a second charge would leave 20.
  EXPECT_EQ(data->GameData.AccountDetails.Gems, 70);
}

INSTANTIATE_TEST_SUITE_P(Policies, GroupCreateTest,
                         ::testing::Values(GroupJoiningStatus::Open,
                                           GroupJoiningStatus::RequestOnly,
                                           GroupJoiningStatus::Closed));

TEST_F(GroupFormTest, CreateModeShowsThePriceAndStartsFromTheDefaults) {
  // Saved before the form opens and different from the defaults in icon, frame and colour, so the
  // checks on 1, 1 and red can't pass by showing the saved badge. Opening the form in create mode
  // also overwrites the saved one, as the last check shows.
  prefs.SaveGroupBadge({3, 2, BadgeColors::Cyan});
  StartCreating();
  EXPECT_EQ(form()->panelTitle->text(), Names::CreatingGroupTitle());
  EXPECT_TRUE(Shown(form()->priceDisplayerObject.get()));
  EXPECT_FALSE(Shown(form()->submitButtonText.get()));
  EXPECT_EQ(form()->priceDisplayer->text(), "50");
  EXPECT_EQ(form()->minScoreDisplayer->text(), "0");
  EXPECT_EQ(form()->joinStatusDisplayer->text(), "باز");
  const BadgeModel badge = *form()->badge->BadgeModel;
  EXPECT_EQ(badge.IconId, 1);
  EXPECT_EQ(badge.FrameId, 1);
  EXPECT_EQ(badge.color, BadgeColors::Red);
  EXPECT_EQ(prefs.GetGroupBadge().IconId, 1);
}

TEST_F(GroupFormTest, NamesThatCannotBeSentAreRefusedBeforeSending) {
  StartCreating();
  struct Case {
    std::string title, description;
    std::string_view error;
  };
  // An empty title, one made of a no-break space between plain spaces, and one of control
  // whitespace all count as no name. The second case has a description, which doesn't make up for
  // the missing title.
  const Case cases[] = {
      {"", "", Names::MustEnterGroupName()},
      {" \u00A0 ", "x", Names::MustEnterGroupName()},
      {"\n\t", "", Names::MustEnterGroupName()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // Places the raw text without the change event, so the submit check meets the title exactly as
    // the table gives it.
    form()->title->SetTextWithoutNotify(c.title);
    form()->description->SetTextWithoutNotify(c.description);
    Tap(form()->submitButton.get());
    EXPECT_EQ(Popup(), std::string(c.error) + ":return");
    EXPECT_FALSE(Shown(form()->creationConfirmationPopup.get()));
    // Closes the message before the next round. All the cases expect the same text, so a popup
    // left open would let a later case pass without having been refused.
    popup->returnButton->onClick().Invoke();
  }
  // Proving that nothing was sent needs time for a wrong request to go out: the clock runs on and
  // pending transfers are finished before the server's list is read.
  RunFor(0.2);
  ASSERT_TRUE(RunTransfers());
  EXPECT_TRUE(Sent(groupsWorld->paths().createGroup).empty());
  // Longer names and descriptions cannot be typed.
  form()->title->SetText(std::string(kGroupTitleMaxLength + 5, 'a'));
  form()->description->SetText(std::string(kGroupDescriptionMaxLength + 5, 'x'));
  // size() counts bytes, which equals the number of characters here only because the filler
  // letters are ASCII. Persian letters take two bytes each in UTF-8 and would need another
  // comparison.
  EXPECT_EQ(form()->title->text().size(), static_cast<size_t>(kGroupTitleMaxLength));
  EXPECT_EQ(form()->description->text().size(), static_cast<size_t>(kGroupDescriptionMaxLength));
}

TEST_F(GroupFormTest, TitlesRefuseEmojiAndMarksThatDescriptionsTake) {
  StartCreating();
  Type(form()->title.get(), "گروه");
  Type(form()->title.get(), "😀");
  // A combining vowel mark typed on its own. Like the emoji before it, it must leave the title at
  // the four letters already typed.
  Type(form()->title.get(), "\u064E");
  EXPECT_EQ(form()->title->text(), "گروه");
  Type(form()->description.get(), "سلام 😀");
  EXPECT_EQ(form()->description->text(), "سلام 😀");
}

TEST_F(GroupFormTest, EditingSendsWhatWasSetAndKeepsTheLevelToJoin) {
  groupsWorld->Join(me, wg::kHighScoreGroupId, wg::kLeader);  // asks level 20 and score 20000
  // With a group to load, start-up needs replies from the server, so the flag is awaited here. The
  // Join above has to come first for start-up to find the membership.
  auto done = StartUp(true);
  ASSERT_TRUE(RunUntil([&] { return *done; }));
  OpenDetails(wg::kHighScoreGroupId);
  Tap(details()->editButton.get());
  Frame();
  ASSERT_TRUE(Shown(form()));
  EXPECT_EQ(form()->panelTitle->text(), Names::EditingGroupTitle());
  EXPECT_FALSE(Shown(form()->priceDisplayerObject.get()));
  EXPECT_TRUE(Shown(form()->submitButtonText.get()));
  EXPECT_EQ(form()->title->text(), "استادان بمب");
  EXPECT_EQ(form()->minScoreDisplayer->text(), "20000");
  // One tap lowers 20000 to 19000, and one step down in the joining status lands on Closed; both
  // are compared with the request further on.
  Tap(form()->decreaseMinScoreButton.get());
  Tap(form()->decreaseJoinStatusButton.get());
  form()->title->SetText(" استادان ");
  Tap(form()->submitButton.get());  // no confirmation for an edit
  ASSERT_TRUE(RunUntil([&] { return !Shown(form()); }));
  const auto sent = Sent(groupsWorld->paths().editGroup);
  ASSERT_EQ(sent.size(), 1u);
  // Nothing in this test touches the level, so 20 has to come from the loaded group. Creation
  // sends 1, and an edit that fell back to that value would quietly open the group to lower
  // levels.
  EXPECT_EQ(sent[0]["MinLevelToJoin"], 20);
  EXPECT_EQ(sent[0]["MinScoreToJoin"], 19000);
  EXPECT_EQ(sent[0]["JoiningStatus"], static_cast<int>(GroupJoiningStatus::Closed));
  EXPECT_EQ(sent[0]["Title"], "استادان");
  // Looks at the server's copy as well, since a request with the right content could still have
  // been turned down.
  const json stored = groupsWorld->Details(wg::kHighScoreGroupId);
  EXPECT_EQ(stored["MinLevelToJoin"], 20);
  EXPECT_EQ(stored["Title"], "استادان");
  // The open details show the accepted values.
  EXPECT_EQ(details()->title->text(), "استادان");
  EXPECT_EQ(details()->requiredScore->text(), "19000");
  EXPECT_EQ(details()->joiningStatus->text(), "بسته");
}

TEST_F(GroupFormTest, ARefusedEditShowsTheServersTextAndKeepsTheForm) {
  StartInGroup(wg::kCoLeader);
  OpenDetails(wg::kDefaultGroupId);
  Tap(details()->editButton.get());
  Frame();
  // Changes the role on the server only, after the form is open. The client still believes it may
  // edit, so the refusal must come from the server; done earlier, the edit button might not be
  // offered at all.
  groupsWorld->Join(me, wg::kDefaultGroupId, wg::kMember);  // demoted meanwhile
  form()->title->SetText("نام تازه");
  Tap(form()->submitButton.get());
  // Popup() gives "hidden" while no message is up, otherwise the text followed by a colon and the
  // button, as the next check spells out.
  ASSERT_TRUE(RunUntil([&] { return Popup() != "hidden"; }));
  EXPECT_EQ(Popup(), "اجازه این کار را نداری:return");
  EXPECT_TRUE(Shown(form()));
  EXPECT_EQ(form()->title->text(), "نام تازه");
  EXPECT_EQ(groupsWorld->Details(wg::kDefaultGroupId)["Title"], "بمب‌افکن‌ها");
}

// ---- search ----------------------------------------------------------------------------------

class GroupSearchTest : public testing::GroupPopupsFixture {
 protected:
  GroupSearchPopup* search() const { return popups.search; }
  // Returns once the first groups have arrived, so rows exist for the tests that look for one.
  void Open() {
    auto done = StartUp(false);
    ASSERT_TRUE(*done);
    groups->OpenGroupSearchPanel();
    ASSERT_TRUE(RunUntil([&] { return !search()->groups().empty(); }));
  }
  // Sorted so that the server's order doesn't matter. Expected lists compared with this must
  // therefore be in ascending id order.
  std::vector<int64_t> Found() const {
    std::vector<int64_t> ids;
    for (const auto& g : search()->groups()) ids.push_back(g.Id);
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  // Searches and waits for the answer.
  void Search() {
    // Counting the earlier requests first keeps a previous search from satisfying the wait at
    // once. RunCalls is reached only after the new request has arrived, because the && stops
    // before it until then.
    const size_t before = server.requests("POST", "/" + groupsWorld->paths().searchGroups).size();
    Tap(search()->searchButton.get());
    ASSERT_TRUE(RunUntil([&] {
      return server.requests("POST", "/" + groupsWorld->paths().searchGroups).size() > before &&
             RunCalls();
    }));
    RunFor(0.1);
  }
  // Passes over empty slots and inactive objects in the pool, so a row counts only while it is
  // displayed. Gives nullptr when no active row holds that group, which callers check before using
  // it.
  GroupHolder* Row(int64_t id) const {
    for (const auto& r : search()->objectPooler->objects) {
      if (!r || !r->gameObject().activeSelf()) continue;
      auto* row = r->gameObject().GetComponent<GroupHolder>();
      if (row->model() && row->model()->Id == id) return row;
    }
    return nullptr;
  }
};

TEST_F(GroupSearchTest, OpensWithGroupsToChooseFromAndTheDefaultFilters) {
  Open();
  // One more than a search with the same default filters finds in the next test: the opening list
  // is not the result of those filters.
  EXPECT_EQ(Found().size(), 6u);
  EXPECT_EQ(search()->minScore->text(), "0");
  EXPECT_EQ(search()->maxScore->text(), "10000");
  EXPECT_EQ(search()->minMembers->text(), "1");
  EXPECT_EQ(search()->maxMembers->text(), "50");
  EXPECT_EQ(search()->joinStatusText->text(), "همه");
  ASSERT_NE(Row(wg::kClosedGroupId), nullptr);
  EXPECT_EQ(Row(wg::kClosedGroupId)->members->text(), "10/1");  // capacity first
}

TEST_F(GroupSearchTest, EachFilterNarrowsTheGroupsFound) {
  Open();
  using Setup = std::function<void(GroupSearchPopup&)>;
  struct Case {
    const char* name;
    Setup set;
    std::vector<int64_t> found;
  };
  // Builds a setup step from a pointer to a button member and a number of taps. Both are captured
  // by value because the returned lambda outlives this call.
  auto taps = [](eng::Handle<CustomButton> GroupSearchPopup::*button, int times) {
    return [button, times](GroupSearchPopup& s) {
      for (int i = 0; i < times; ++i) Tap((s.*button).get());
    };
  };
  // The member limits move in steps of five: two taps take the minimum from 1 to 10, and nine take
  // the maximum from 50 down to 5. The joining status goes round, so one tap down from "any" gives
  // closed, and two up pass open and reach by request.
  const Case cases[] = {
      {"defaults",
       [](GroupSearchPopup&) {},
       {wg::kDefaultGroupId, wg::kRequestGroupId, wg::kClosedGroupId, wg::kOpenGroupId,
        wg::kFullGroupId}},
      {"name", [](GroupSearchPopup& s) { s.titleInput->SetText(" ستاره "); }, {wg::kOpenGroupId}},
      {"closed only", taps(&GroupSearchPopup::decreaseJoinStatusButton, 1), {wg::kClosedGroupId}},
      {"by request only",
       taps(&GroupSearchPopup::increaseJoinStatusButton, 2),
       {wg::kRequestGroupId}},
      {"at least 10 members",
       taps(&GroupSearchPopup::minMemberIncreaseButton, 2),
       {wg::kOpenGroupId}},
      {"at most 5 members",
       taps(&GroupSearchPopup::maxMemberDecreaseButton, 9),
       {wg::kDefaultGroupId, wg::kRequestGroupId, wg::kClosedGroupId, wg::kFullGroupId}},
      {"score from 500", taps(&GroupSearchPopup::minScoreIncreaseButton, 1), {wg::kRequestGroupId}},
      {"score up to 20000",
       [](GroupSearchPopup& s) {
         // The upper limit starts at 10000, below the 20000 the high score group asks for, so it
         // has to rise for that group to be found. Raising the lower limit then drops the other
         // groups.
         for (int i = 0; i < 20; ++i) Tap(s.maxScoreIncreaseButton.get());
         for (int i = 0; i < 40; ++i) Tap(s.minScoreIncreaseButton.get());
       },
       {wg::kHighScoreGroupId}},
      {"only groups I can join",
       [](GroupSearchPopup& s) { s.onlyGroupsICanJoin->SetIsOn(true); },
       {wg::kDefaultGroupId, wg::kOpenGroupId}},
      {"no group by that name", [](GroupSearchPopup& s) { s.titleInput->SetText("هیچ"); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts the filters back to their defaults, so each case measures its own filter and not the
    // sum of those before it.
    Tap(search()->resetButton.get());
    c.set(*search());
    Search();
    EXPECT_EQ(Found(), c.found);
    EXPECT_EQ(Shown(search()->noResults.get()), c.found.empty());
  }
}

TEST_F(GroupSearchTest, TheRequestCarriesEveryFilterAndNullForAnyPolicy) {
  Open();
  Search();
  Tap(search()->increaseJoinStatusButton.get());
  Tap(search()->maxMemberDecreaseButton.get());
  search()->onlyGroupsICanJoin->SetIsOn(true);
  Search();
  const auto sent = Sent(groupsWorld->paths().searchGroups);
  // Two searches, two requests: the groups listed on opening don't come through this path, or
  // there would be a third.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], json({{"CanJoin", false},
                           {"JoiningStatus", nullptr},
                           {"MaxMemberCount", 50},
                           {"MaxScore", 10000},
                           {"MinMemberCount", 1},
                           {"MinScore", 0},
                           {"Title", ""}}));
  EXPECT_EQ(sent[1]["CanJoin"], true);
  // One tap up from "any" selects the first policy, whose number is 0. It must stay distinct from
  // the null of the first request, which asks for no policy at all.
  EXPECT_EQ(sent[1]["JoiningStatus"], 0);
  EXPECT_EQ(sent[1]["MaxMemberCount"], 45);
}

TEST_F(GroupSearchTest, FoldingTwiceReturnsThePanelAndTheIcon) {
  Open();
  const float height = search()->searchBox->sizeDelta().y;
  const auto icon = search()->extraDetailsButtonIcon->sprite();
  Tap(search()->openExtraDetailsButton.get());
  Run(0.7);
  EXPECT_FLOAT_EQ(search()->searchBox->sizeDelta().y, GroupSearchPopup::kUnfoldedHeight);
  EXPECT_EQ(search()->extraDetailsButtonIcon->sprite(), search()->arrowUp);
  Tap(search()->openExtraDetailsButton.get());
  Run(0.7);
  EXPECT_FLOAT_EQ(search()->searchBox->sizeDelta().y, height);
  EXPECT_EQ(search()->extraDetailsButtonIcon->sprite(), search()->arrowDown);
  // Ties the two ends together: the sprite after folding back is the one the button had before the
  // first tap.
  EXPECT_EQ(search()->arrowDown, icon);
}

TEST_F(GroupSearchTest, ARowOpensItsGroupWhichCanBeJoined) {
  Open();
  ASSERT_NE(Row(wg::kOpenGroupId), nullptr);
  Tap(Row(wg::kOpenGroupId)->openGroupButton.get());
  // Waits for both the group's id and the join button, since the details may open before their
  // data is in.
  ASSERT_TRUE(RunUntil([&] {
    return details()->groupData() && details()->groupData()->Id == wg::kOpenGroupId &&
           Shown(details()->joinButton.get());
  }));
  Tap(details()->joinButton.get());
  ASSERT_TRUE(RunUntil([&] { return groups->state() == GroupManager::State::Member; }));
  // Checks the membership on the server's side too; the client's own state alone would not show
  // which group was joined.
  EXPECT_EQ(state->Account(me)->groupId, wg::kOpenGroupId);
  EXPECT_FALSE(Shown(search()));
  EXPECT_FALSE(details()->IsOpen());
}

}  // namespace
}  // namespace brimble
