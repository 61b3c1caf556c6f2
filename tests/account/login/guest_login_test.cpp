// Both guest logins and the guest buttons: what a reply stores, shows and reloads.
#include "login_fixture.h"

#include "foundation/ui/names.h"

namespace brimble::testing {
namespace {

// One hour in ticks, equal to the 3600 seconds that TokenReply gives as Expire by default. It is
// both the unit of the clock offset and the expected token lifetime.
constexpr int64_t kHour = 3600 * platform::kTicksPerSecond;

// One server answer to one of the two guest logins, with what it must leave behind. newGuest picks
// both the request method and the route.
struct LoginCase {
  const char* name;
  bool newGuest;
  standin::Reply reply;
  bool stored;                       // tokens kept, scene 0 reloaded
  std::optional<std::string> popup;  // the error shown with Restart, if any
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure
// instead of the struct's bytes.
void PrintTo(const LoginCase& c, std::ostream* os) {
  *os << c.name;
}

// The last two replies carry code 0 but lack one token. An Ok counts as complete only with both,
// so they store nothing, just like a refusal, and show the general error text.
const LoginCase kLoginCases[] = {
    {"GuestOk", false, TokenReply(0), true, std::nullopt},
    {"NewGuestOk", true, TokenReply(0), true, std::nullopt},
    {"GuestRefused", false, TokenReply(3), false, "Code"},
    {"NewGuestRefused", true, TokenReply(33), false, "Code"},
    {"OkWithoutAccessToken", false, TokenReply(0, ""), false,
     std::string(Names::UnexpectedError())},
    {"NewGuestOkWithoutRefreshToken", true, TokenReply(0, "access-9", ""), false,
     std::string(Names::UnexpectedError())},
};

class GuestLoginReply : public LoginFixture, public ::testing::WithParamInterface<LoginCase> {};

TEST_P(GuestLoginReply, StoresAndReloadsOnlyACompleteOk) {
  const LoginCase& c = GetParam();
  // Old tokens are in place first, so the checks below can tell "left alone" from "erased".
  prefs.SetRefreshToken("refresh-old");
  prefs.SetAccessToken("access-old");
  localTime.SetLocalTimeDifference(5 * kHour);  // the server's clock runs ahead of the device
  const char* route = c.newGuest ? "Auth/LoginAsNewGuest" : "Auth/LoginAsGuest";
  Answer(route, c.reply);

  c.newGuest ? login->RequestNewGuestLogin() : login->RequestGuestLogin();
  ASSERT_TRUE(Settle());

  auto sent = server.requests("POST", Path(route));
  ASSERT_EQ(sent.size(), 1u);
  auto body = nlohmann::json::parse(sent[0].body);
  EXPECT_EQ(body["Platform"], 1);
  EXPECT_EQ(body["PlatformVersion"], "1.4.0");
  EXPECT_EQ(body["EncryptedDeviceId"], prefs.GetDeviceId());

  // The two tokens change together or not at all. In OkWithoutAccessToken the reply still carries
  // "refresh-9", yet "refresh-old" must remain.
  EXPECT_EQ(prefs.GetRefreshToken(), c.stored ? "refresh-9" : "refresh-old");
  EXPECT_EQ(prefs.GetAccessToken(), c.stored ? "access-9" : "access-old");
  EXPECT_EQ(scenesLoaded, c.stored ? std::vector<int>{0} : std::vector<int>{});
  if (c.stored) {
    // Expiry by the server's clock, whatever the device says.
    ASSERT_TRUE(prefs.GetAccessTokenActiveDuration());
    // The five-hour offset would show here if the expiry were taken from the device's time. The
    // match is exact to the tick because local time moves with engine steps; a Frame() added after
    // Settle() would move the right-hand side.
    EXPECT_EQ(prefs.GetAccessTokenActiveDuration()->Ticks(),
              localTime.GetServerTime().Ticks() + kHour);
  }
  // Signing in to an existing guest account is not a registration, so GuestOk expects no design
  // event.
  const bool registered = c.stored && c.newGuest;
  EXPECT_EQ(DesignEvents(), registered ? std::vector<std::string>{"New User:SuccessfullyRegistered"}
                                       : std::vector<std::string>{});
  // ASSERT ends the test on a wrong count, so errors.shown[0] below is not read from an empty
  // list.
  ASSERT_EQ(errors.shown.size(), c.popup ? 1u : 0u);
  if (c.popup) {
    EXPECT_EQ(errors.shown[0].message, *c.popup);
    EXPECT_EQ(errors.shown[0].type, ErrorType::Restart);
  }
}

INSTANTIATE_TEST_SUITE_P(Replies, GuestLoginReply, ::testing::ValuesIn(kLoginCases),
                         [](const ::testing::TestParamInfo<LoginCase>& info) {
                           return std::string(info.param.name);
                         });

// A closed connection brings no result code, so the error carries a failure class instead, and its
// onTryAgain stays empty.
TEST_F(LoginFixture, GuestLoginTransportFailureShowsItsClassWithoutActions) {
  Answer("Auth/LoginAsGuest", standin::Reply::Closed());
  login->RequestGuestLogin();
  ASSERT_TRUE(Settle());
  ASSERT_EQ(errors.shown.size(), 1u);
  EXPECT_EQ(errors.shown[0].failure, HttpErrorCode::ConnectionError);
  EXPECT_FALSE(errors.shown[0].onTryAgain);
  EXPECT_TRUE(scenesLoaded.empty());
}

TEST_F(LoginFixture, TheLoginSurvivesTheHiddenPanel) {
  // Start-up signs in while the sign-in panel is hidden.
  Answer("Auth/LoginAsNewGuest", TokenReply(0));
  login->gameObject().SetActive(false);
  login->RequestNewGuestLogin();
  ASSERT_TRUE(Settle());
  // An inactive panel must not stop the reply from being handled: the tokens are stored and scene
  // 0 is loaded as if the panel were on show.
  EXPECT_EQ(prefs.GetRefreshToken(), "refresh-9");
  EXPECT_EQ(scenesLoaded, std::vector<int>{0});
}

TEST_F(LoginFixture, GuestButtonsAskBeforeAnythingIsSent) {
  Answer("Auth/LoginAsNewGuest", TokenReply(0));
  Answer("Auth/LoginAsGuest", TokenReply(0));
  server.Route("GET", Path("Auth/GetGuestAccount"),
               standin::Reply::Envelope(0, "", {{"Avatar", 3}, {"DisplayName", "Sara"}}));
  GuestAccountDisplayer& panel = *login->guestAccountDisplayer;

  // Without a guest account the new-guest button signs up at once.
  Click(login->loginAsNewGuestButton.get());
  ASSERT_TRUE(Settle());
  // This login also asks for scene 0, but the fixture's loadScene merely records the number, so
  // the same screen serves the rest of the test.
  EXPECT_EQ(server.requests("POST", Path("Auth/LoginAsNewGuest")).size(), 1u);
  EXPECT_FALSE(Shown(login->guestAccountDisplayer));

  ASSERT_EQ(LookUp(), GuestLookup::Found);
  // Drops the first sign-up and the lookup, so the empty checks and the counts of one further down
  // cover just what follows.
  server.ClearRequests();
  // With one, replacing it needs the player's word, and nothing is sent yet.
  Click(login->loginAsNewGuestButton.get());
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(server.requests().empty());
  EXPECT_TRUE(Shown(login->guestAccountDisplayer));
  EXPECT_TRUE(Shown(panel.overrideInfo) && Shown(panel.deleteAccount) &&
              Shown(panel.dontDeleteAccount));
  // One panel holds two sets of parts, one for replacing the account and one for signing in to it.
  // Showing one set must hide the other.
  EXPECT_FALSE(Shown(panel.loginInfo) || Shown(panel.loginToAccount) ||
               Shown(panel.dontLoginToAccount));
  Click(panel.dontDeleteAccount.get());
  EXPECT_FALSE(Shown(login->guestAccountDisplayer));

  Click(login->loginAsGuestButton.get());
  EXPECT_TRUE(Shown(panel.loginInfo) && Shown(panel.loginToAccount) &&
              Shown(panel.dontLoginToAccount));
  EXPECT_FALSE(Shown(panel.overrideInfo) || Shown(panel.deleteAccount) ||
               Shown(panel.dontDeleteAccount));
  EXPECT_TRUE(server.requests().empty());
  Click(panel.loginToAccount.get());
  ASSERT_TRUE(Settle());
  EXPECT_EQ(server.requests("POST", Path("Auth/LoginAsGuest")).size(), 1u);

  // Opens the replace question directly, without the button. The single request counted below
  // comes from deleteAccount, as the list was cleared after the first sign-up.
  panel.ActivateOverrideGuestAccountPanel();
  Click(panel.deleteAccount.get());
  ASSERT_TRUE(Settle());
  EXPECT_EQ(server.requests("POST", Path("Auth/LoginAsNewGuest")).size(), 1u);
}

TEST_F(LoginFixture, GoogleTokensAreStoredByTheSameRule) {
  Login::TokenCallback received;
  // Takes the place of the browser sign-in and keeps the callback, so the test decides when it
  // answers and with which tokens.
  login->googleLoginHandler = [&](Login::TokenCallback onTokens) { received = onTokens; };
  Click(login->loginByGoogleButton.get());
  ASSERT_TRUE(received);
  received(ResultCode::Ok, Tokens("access-g", "", 60));  // incomplete: kept out
  EXPECT_TRUE(prefs.GetAccessToken().empty());
  EXPECT_TRUE(scenesLoaded.empty());
  received(ResultCode::Ok, Tokens("access-g", "refresh-g", 60));
  EXPECT_EQ(prefs.GetAccessToken(), "access-g");
  EXPECT_EQ(scenesLoaded, std::vector<int>{0});

  // Without a browser sign-in the button does nothing.
  login->googleLoginHandler = {};
  Click(login->loginByGoogleButton.get());
  // Still the single load caused by the complete tokens; another load would have added a second
  // entry.
  EXPECT_EQ(scenesLoaded, std::vector<int>{0});
}

}  // namespace
}  // namespace brimble::testing
