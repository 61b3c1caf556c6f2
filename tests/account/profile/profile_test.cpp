/*
 * Opens player profiles against a canned GetProfile reply and checks what the screen shows, hides
 * and passes on. ProfileReply builds a complete reply that a test alters key by key, and Open
 * serves it, opens the profile and waits for the calls. The same screen is reused between opens,
 * so the tests also prove that nothing of the previous player stays visible. Copying and group
 * requests leave the screen through `links`, which tests replace with recorders.
 */
#include <nlohmann/json.hpp>

#include "account/profile/profile_fixture.h"
#include "foundation/ui/names.h"

namespace brimble::testing {
namespace {

using Json = nlohmann::ordered_json;

Json ProfileReply(int64_t id, Json changes) {
  Json p = {{"AvatarId", 7},
            {"DisplayName", "سارا"},
            {"Level", 12},
            {"MaxLeagueScoreRecord", 900},
            {"MaxEventScoreRecord", 45},
            {"PlayedTime", "01:00:00"},
            {"Rank", 3},
            {"Score", 410},
            {"TeamWins", 4},
            {"UniqueCode", "BR" + std::to_string(id)},
            {"UserId", id},
            {"Wins", 88},
            {"CrownId", nullptr},
            {"Medals", Json::array()},
            {"Group", nullptr}};
  // A given key replaces the default, and null is kept as a value: a Score of null overwrites 410
  // and does not remove the key. Passing `{}` gives a null Json, which has no items, so all
  // defaults stand.
  for (auto& [k, v] : changes.items()) p[k] = v;
  return p;
}

class ProfileTest : public ProfileFixture {
 protected:
  Profile& profile() { return *screens.profile; }
  void Open(int64_t id, const Json& reply, int code = 0) {
    Answer("GET", "Users/GetProfile", standin::Reply::Envelope(code, "", reply));
    // The 3 is an avatar hint to show until the reply is in. It differs from the 7 in the reply,
    // so a test can tell which one is on screen.
    profile().OpenProfile(id, 3);
    ASSERT_TRUE(RunCalls());
    Run(0.2);
  }
  // The medals on show, in order; "-" stands for a medal whose count badge is hidden.
  std::vector<std::string> MedalCounts() {
    std::vector<std::string> out;
    for (const auto& m : profile().medals)
      if (m->gameObject().activeSelf())
        out.push_back(m->countHolder->activeSelf() ? m->count->text() : "-");
    return out;
  }
};

TEST_F(ProfileTest, ARepliedProfileIsShownForWhoeverItBelongsTo) {
  struct Case {
    const char* who;
    int64_t id;
    Json changes;
    std::string score, rank;
    bool groupShown, giftShown, ownButtons;
  };
  const Json group = {{"Badge", {{"IconId", 2}, {"FrameId", 3}, {"color", 1}}},
                      {"Id", 601},
                      {"Title", "شیرها"},
                      {"UniqueCode", "G601"}};
  // Null standing becomes "0" for the score but "-" for the rank. The gift button and the player's
  // own buttons exclude each other: only the "self" row has the latter.
  const Case cases[] = {
      {"self", kMyId, {{"Group", group}}, "410", "3", true, false, true},
      {"a friend without league standing",
       77,
       {{"Score", nullptr}, {"Rank", nullptr}},
       "0",
       "-",
       false,
       true,
       false},
      {"a stranger", 78, {}, "410", "3", false, true, false},
      {"a player in a group", 79, {{"Group", group}}, "410", "3", true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    Open(c.id, ProfileReply(c.id, c.changes));
    EXPECT_EQ(TextOf(profile().displayName), "سارا");
    EXPECT_EQ(TextOf(profile().level), "12");
    EXPECT_EQ(TextOf(profile().totalWins), "88");
    EXPECT_EQ(TextOf(profile().score), c.score);
    EXPECT_EQ(TextOf(profile().rank), c.rank);
    EXPECT_EQ(TextOf(profile().maxScoreRecord), "900");
    EXPECT_EQ(TextOf(profile().playerId), "BR" + std::to_string(c.id));
    EXPECT_EQ(profile().avatar->AvatarId, 7);
    // The order of the cases matters here: "self" shows a group and the friend after it has none,
    // so the line must be hidden again.
    EXPECT_EQ(profile().groupHolder->gameObject().activeSelf(), c.groupShown);
    if (c.groupShown) {
      EXPECT_EQ(TextOf(profile().groupName), "شیرها");
    }
    EXPECT_EQ(profile().sendGiftButton->gameObject().activeSelf(), c.giftShown);
    EXPECT_EQ(screens.changeNameButton->gameObject().activeSelf(), c.ownButtons);
  }
  // The own profile was opened first and three others after it, so this also shows that their
  // codes did not overwrite the stored one.
  EXPECT_EQ(prefs.GetPlayerUniqueCode(), "BR" + std::to_string(kMyId))
      << "the own profile stores its public code";
}

TEST_F(ProfileTest, MedalsAreSortedByPictureAndACountOfOneHasNoBadge) {
  Open(80,
       ProfileReply(80, {{"Medals",
                          Json::array({{{"Count", 3}, {"Description", "c"}, {"PictureId", 9}},
                                       {{"Count", 1}, {"Description", "a"}, {"PictureId", 2}},
                                       {{"Count", 5}, {"Description", "b"}, {"PictureId", 4}}})}}));
  // Pictures 9, 2 and 4 come out as 2, 4, 9, which puts the counts in the order 1, 5, 3.
  EXPECT_EQ(MedalCounts(), (std::vector<std::string>{"-", "x5", "x3"}));
  EXPECT_TRUE(profile().medalPanel->activeSelf());
  // A player without medals right after one with three: the old medals and their panel have to go.
  Open(81, ProfileReply(81, {}));
  EXPECT_TRUE(MedalCounts().empty());
  EXPECT_FALSE(profile().medalPanel->activeSelf());
}

TEST_F(ProfileTest, ARefusedOrFailedProfileKeepsTheDefaultsAndSaysSo) {
  // The reply carries a full profile along with code 2. None of it may be shown, so the name stays
  // empty and the rank stays "-".
  Open(82, ProfileReply(82, {}), 2);
  ASSERT_EQ(errors.shown.size(), 1u);
  EXPECT_EQ(errors.shown[0].message, Names::UnexpectedError());
  EXPECT_EQ(errors.shown[0].type, ErrorType::Restart);
  EXPECT_EQ(TextOf(profile().displayName), "");
  EXPECT_EQ(TextOf(profile().rank), "-");
  EXPECT_EQ(profile().avatar->AvatarId, 3) << "the hint stays";

  errors.shown.clear();
  // A failed request, unlike the refusal above, gives an error that can be closed, and closing it
  // closes the profile too.
  Answer("GET", "Users/GetProfile", standin::Reply::Status(500));
  profile().OpenProfile(83);
  ASSERT_TRUE(RunCalls());
  ASSERT_EQ(errors.shown.size(), 1u);
  ASSERT_TRUE(errors.shown[0].onClose);
  errors.shown[0].onClose();
  EXPECT_FALSE(profile().gameObject().activeSelf());
}

TEST_F(ProfileTest, ThePlayerIdGoesIntoTheRouteEscaped) {
  // Only the request matters here, so the answer is a plain refusal.
  Answer("GET", "Users/GetProfile", standin::Reply::Envelope(2));
  profile().OpenProfile(std::string("12&userId=99/../x y"));
  ASSERT_TRUE(RunCalls());
  const auto seen = server.requests("GET", "/api/v1/Users/GetProfile");
  ASSERT_EQ(seen.size(), 1u);
  // The server has to read the whole string back as one value. The check on the raw query below
  // shows that the `&` in it did not start a second parameter.
  EXPECT_EQ(seen[0].queryValue("userId").value_or(""), "12&userId=99/../x y");
  EXPECT_EQ(seen[0].query.find('&'), std::string::npos);
}

TEST_F(ProfileTest, NamesAreShownAsTyped) {
  Open(84, ProfileReply(84, {{"DisplayName", "<color=red>بد</color>"}}));
  // The exact escaped form is left open: the text must differ from the raw tag and still contain
  // its word.
  EXPECT_NE(TextOf(profile().displayName), "<color=red>بد</color>");
  EXPECT_NE(TextOf(profile().displayName).find("color"), std::string::npos)
      << "the tag is escaped, not dropped";
}

TEST_F(ProfileTest, CopyingWithoutAnIdDoesNothingAndTheFeedbackLastsASecond) {
  std::vector<std::string> copied;
  profile().links.copyToClipboard = [&](const std::string& t) { copied.push_back(t); };
  Answer("GET", "Users/GetProfile", standin::Reply::Envelope(2));
  profile().OpenProfile(85);
  // The reply is not in yet, so there is no id to copy.
  profile().CopyUserId();
  EXPECT_TRUE(copied.empty());
  ASSERT_TRUE(RunCalls());
  // Drops the error that the refused open left behind.
  errors.shown.clear();
  Open(86, ProfileReply(86, {}));
  profile().CopyUserId();
  // Copies at 0 and 0.6 seconds. At 1.2 the first second is over but the second copy's runs until
  // 1.6, so the feedback is still up; at 1.8 the id is back.
  Run(0.6);
  profile().CopyUserId();
  EXPECT_EQ(TextOf(profile().playerId), Names::CopiedSuccessfully());
  Run(0.6);
  EXPECT_EQ(TextOf(profile().playerId), Names::CopiedSuccessfully()) << "the second copy restarts";
  Run(0.6);
  EXPECT_EQ(TextOf(profile().playerId), "BR86");
  // The second copy was made while the label showed the feedback, so the id cannot come from the
  // label's text.
  EXPECT_EQ(copied, (std::vector<std::string>{"BR86", "BR86"}));
}

TEST_F(ProfileTest, TheGroupLineOpensTheGroupUnlessAGroupPopupIsOpen) {
  std::vector<int64_t> opened;
  bool popupOpen = false;
  profile().links.groupPopupIsOpen = [&] { return popupOpen; };
  profile().links.requestGroupDetails = [&](int64_t id) { opened.push_back(id); };
  Open(87, ProfileReply(87, {{"Group",
                              {{"Badge", {{"IconId", 1}, {"FrameId", 1}, {"color", 0}}},
                               {"Id", 612},
                               {"Title", "t"},
                               {"UniqueCode", "G"}}}}));
  // The same tap twice: the first asks for group 612, the second comes while a group popup is open
  // and must ask for nothing.
  Tap(profile().groupHolder.get());
  popupOpen = true;
  Tap(profile().groupHolder.get());
  EXPECT_EQ(opened, (std::vector<int64_t>{612}));
}

}  // namespace
}  // namespace brimble::testing
