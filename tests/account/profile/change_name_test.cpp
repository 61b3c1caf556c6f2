/*
 * Tests the rename popup from typed text to request: filtering in the field, trimming and the
 * length check, the price in coins, and what happens after a refusal. OpenNameChangePanel takes a
 * flag: true forces a free first name that cannot be closed, false offers a paid rename that can.
 * Submit types a name, sends it and runs the calls, so tests read the outcome right after it.
 */
#include <nlohmann/json.hpp>

#include "account/profile/profile_fixture.h"
#include "foundation/ui/names.h"

namespace brimble::testing {
namespace {

class ChangeNameTest : public ProfileFixture {
 protected:
  ChangeName& popup() { return *screens.rename; }
  void SetUp() override {
    ProfileFixture::SetUp();
    data->GameData.Settings.BuyingRenameCoin = 200;
    Answer("POST", "Users/ChangeDisplayName", standin::Reply::Envelope(0));
  }
  size_t Sent() { return Count("POST", "/api/v1/Users/ChangeDisplayName"); }
  // The name in the latest rename request, or an empty string when none was sent.
  std::string LastName() {
    auto seen = server.requests("POST", "/api/v1/Users/ChangeDisplayName");
    return seen.empty() ? "" : nlohmann::json::parse(seen.back().body).value("displayName", "");
  }
  void Submit(const std::string& typed) {
    popup().displayName->SetText(typed);
    popup().NameChangeSubmitClicked();
    ASSERT_TRUE(RunCalls());
    // One more frame after the calls, because the popup closes a frame after the rename succeeds.
    Frame();
  }
};

TEST_F(ChangeNameTest, ANameIsTrimmedAndCheckedBeforeItIsSent) {
  struct Case {
    const char* typed;
    std::optional<std::string> sent;  // none: refused here
  };
  // Length is measured after trimming: "   ab   " is eight characters long but counts as two.
  // Three is the shortest length accepted here.
  const Case cases[] = {
      {"ab", std::nullopt},
      {"   ab   ", std::nullopt},
      {"abc", "abc"},
      {"  نیلوفر  ", "نیلوفر"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // The server keeps the requests of earlier cases, so each case compares with its own starting
    // count.
    const size_t before = Sent();
    popup().OpenNameChangePanel(false);
    Submit(c.typed);
    if (c.sent) {
      EXPECT_EQ(Sent(), before + 1);
      EXPECT_EQ(LastName(), *c.sent);
    } else {
      EXPECT_EQ(Sent(), before);
      EXPECT_EQ(popup().whatWentWrong->text(), Names::ShortNameError());
      EXPECT_TRUE(popup().gameObject().activeSelf());
    }
  }
}

// The literal in this test is split after the escapes because b, c and d are hex digits too, and
// would otherwise be read as part of the escape before them.
TEST_F(ChangeNameTest, TheNameFieldRefusesEmojiMarksAndSymbols) {
  popup().OpenNameChangePanel(false);
  // A smiling face, a combining fatha, a modifier symbol and a star among letters.
  popup().displayName->SetText(
      "a\xF0\x9F\x98\x80"
      "b\xD9\x8E"
      "c^\xE2\x98\x85"
      "d");
  EXPECT_EQ(popup().displayName->text(), "abcd");
}

TEST_F(ChangeNameTest, ALaterRenameCostsTheSettingsPriceInCoins) {
  SetAccount(250, 7);
  popup().OpenNameChangePanel(false);
  EXPECT_TRUE(popup().exitButton->gameObject().activeSelf());
  EXPECT_EQ(popup().price->text(), "200");
  EXPECT_FALSE(popup().free->activeSelf());
  Submit("کیمیا");
  EXPECT_EQ(Sent(), 1u);
  // 250 coins less the price of 200, taken without asking the server for new balances.
  EXPECT_EQ(data->Coins(), 50);
  EXPECT_EQ(data->DisplayName(), "");  // no name text on this menu
  EXPECT_EQ(data->GameData.AccountDetails.DisplayName, "کیمیا");
  EXPECT_FALSE(popup().gameObject().activeSelf()) << "it closes the frame after";

  // Now short of coins: the popup gives way to the short popup and sends nothing.
  popup().OpenNameChangePanel(false);
  // The 50 coins left do not cover a second 200.
  Submit("کیمیای دوم");
  EXPECT_EQ(Sent(), 1u);
  EXPECT_EQ(shortPopup->opened, std::vector<ShopType>{ShopType::Coin});
  EXPECT_FALSE(popup().gameObject().activeSelf());
}

TEST_F(ChangeNameTest, TheFirstNameIsForcedAndFreeEvenWithoutCoins) {
  SetAccount(0, 1);
  popup().OpenNameChangePanel(true);
  EXPECT_TRUE(popup().NeedsAction());
  EXPECT_FALSE(popup().exitButton->gameObject().activeSelf());
  EXPECT_TRUE(popup().free->activeSelf());
  // Closing is ignored while the name is forced.
  popup().OnClose();
  EXPECT_TRUE(popup().gameObject().activeSelf()) << "the first name cannot be put off";
  Submit("بهار");
  EXPECT_EQ(Sent(), 1u);
  EXPECT_TRUE(shortPopup->opened.empty());
  EXPECT_EQ(data->Coins(), 0);
  EXPECT_TRUE(popup().tutorialHint->activeSelf());
}

TEST_F(ChangeNameTest, ARefusedRenameShowsTheServersWordsAndChangesNothing) {
  // 500 coins cover the price, so only the server's refusal can stop this rename, and none of them
  // may be taken.
  SetAccount(500, 7);
  Answer("POST", "Users/ChangeDisplayName", standin::Reply::Envelope(41, "این نام گرفته شده"));
  popup().OpenNameChangePanel(false);
  Submit("تکراری");
  EXPECT_EQ(data->Coins(), 500);
  ASSERT_EQ(errors.shown.size(), 1u);
  EXPECT_EQ(errors.shown[0].message, "این نام گرفته شده");
  EXPECT_EQ(errors.shown[0].type, ErrorType::Close);
  // Dismissing the error also ends a rename that was optional; the forced one below stays open.
  errors.shown[0].onClose();
  EXPECT_FALSE(popup().gameObject().activeSelf());

  // The first name survives a refusal: the popup stays for another try.
  errors.shown.clear();
  popup().OpenNameChangePanel(true);
  Submit("تکراری");
  errors.shown[0].onClose();
  EXPECT_TRUE(popup().gameObject().activeSelf());
}

}  // namespace
}  // namespace brimble::testing
