/*
 * Walks the Google sign-in handler through its whole round trip against an in-process server: a
 * start request, a page opened in the browser, and a confirmation sent when the app comes back.
 * The handler holds a state string for the sign-in in progress and also keeps it in the
 * preferences, and much of the file checks when each copy is cleared. StartSignIn must run before
 * CompleteInBrowser, which reads the last opened address, and LeaveAndReturn then triggers the
 * confirmation. States and tokens are collected along the way so that the fixture's TearDown can
 * search the log for them.
 */
#include "account/signin/google_login_handler.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/startup/app_config.h"
#include "foundation/ui/names.h"
#include "signin_fixture.h"
#include "support/source_tree.h"

namespace brimble::testing {
namespace {

class GoogleLoginHandlerTest : public SigninFixture {
 protected:
  // Starts a sign-in as the sign-in screen does: start, then subscribe.
  void StartSignIn(bool binding = false) {
    // Listeners are attached after the start, so a start that drops earlier listeners cannot drop
    // the one added for it.
    google->InitiateLoginByGoogle(binding);
    google->OnTokenReceived.AddListener([this](const Tokens& t) { received.push_back(t); });
    ASSERT_TRUE(Settle());
    // A failed start leaves the state empty. An empty string is found in every log line, so
    // recording it would make TearDown report a leak.
    if (!google->state().empty()) states.push_back(google->state());
  }
  // The browser: opens the page the app opened and sends its form for `gmail`.
  void CompleteInBrowser(const std::string& gmail) {
    // ASSERT leaves only this helper, not the test that called it; the caller runs on and fails at
    // its own checks.
    ASSERT_FALSE(device.openedUrls.empty());
    const std::string url = device.openedUrls.back();
    // The base address is cut off because Send adds it again through server.url.
    const std::string path = url.substr(server.url().size());
    const platform::HttpResponse page = Send("GET", path, "", "text/html");
    ASSERT_EQ(page.status, 200);
    EXPECT_NE(page.body.find("<form"), std::string::npos);
    // Takes everything after the six characters of "state=", so the state has to be the last
    // parameter: "signin?state=ab12" gives "ab12". It goes into the form below without escaping.
    const std::string state = url.substr(url.find("state=") + 6);
    const platform::HttpResponse done =
        Send("POST", standin::routes::kGoogleSignInPage, "state=" + state + "&email=" + gmail,
             "application/x-www-form-urlencoded");
    ASSERT_EQ(done.status, 200);
  }
  // The player leaves for the browser and comes back.
  void LeaveAndReturn() {
    // The app gets two signals on the way back, the end of the pause and the regained focus. Tests
    // that count confirmations rely on both being raised here.
    engine.Focus(false);
    engine.Pause(true);
    engine.Pause(false);
    engine.Focus(true);  // the second report of the same return
    ASSERT_TRUE(Settle());
  }

  // Filled by the listener from StartSignIn. Tests copy these tokens into issued, which is what
  // puts them on TearDown's list of secrets.
  std::vector<Tokens> received;
};

TEST_F(GoogleLoginHandlerTest, LeavingAndReturningWithoutASignInSendsNothing) {
  LeaveAndReturn();
  EXPECT_TRUE(Bodies("Auth/ConfirmGoogleLogin").empty());
}

TEST_F(GoogleLoginHandlerTest, TheBrowserPageThenTheReturnToTheAppSignIn) {
  StartSignIn();
  ASSERT_EQ(device.openedUrls.size(), 1u);
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  EXPECT_EQ(device.openedUrls[0].rfind(server.url("google/signin?state="), 0), 0u);
  EXPECT_EQ(prefs.GetGoogleLoginState(), google->state());
  EXPECT_TRUE(Bodies("Auth/RequestGoogleBinding").empty());
  EXPECT_EQ(Bodies("Auth/RequestGoogleLogin").size(), 1u);
  // The raw body is compared here: the start request carries no model, only the JSON literal null.
  EXPECT_EQ(server.requests("POST", Path("Auth/RequestGoogleLogin"))[0].body, "null");

  CompleteInBrowser("sara@gmail.com");
  LeaveAndReturn();
  const auto sent = Bodies("Auth/ConfirmGoogleLogin");
  ASSERT_EQ(sent.size(), 1u);  // one return, one confirmation
  // The recorded state is used because the handler's own copy is already cleared by a successful
  // confirmation.
  EXPECT_EQ(sent[0]["State"], states[0]);
  EXPECT_EQ(sent[0]["AppMetricaUuid"], "uuid-of-this-install");
  EXPECT_EQ(sent[0]["EncryptedDeviceId"], prefs.GetDeviceId());
  EXPECT_EQ(sent[0]["Platform"], 1);
  EXPECT_EQ(sent[0]["PlatformVersion"], "1.4.0");
  ASSERT_EQ(received.size(), 1u);
  issued.push_back(received[0].AccessToken);
  issued.push_back(received[0].RefreshToken);
  // Asks the server which account the new token belongs to, so the check does not rest on what the
  // client believes.
  std::optional<standin::WorldSession> session = world.state->SessionOf(received[0].AccessToken);
  ASSERT_TRUE(session);
  EXPECT_EQ(Account(session->accountId).gmail, "sara@gmail.com");
  // Confirmed: nothing is kept, and a later return sends nothing more.
  EXPECT_TRUE(prefs.GetGoogleLoginState().empty());
  EXPECT_TRUE(google->state().empty());
  LeaveAndReturn();
  EXPECT_EQ(Bodies("Auth/ConfirmGoogleLogin").size(), 1u);
  EXPECT_EQ(DesignEvents(), (std::vector<std::string>{"Login:Start google login",
                                                      "Login:Google login successful"}));
  EXPECT_TRUE(errors.shown.empty());
}

// The two copies of the state part ways here. The stored one goes with the refusal, while the one
// in memory stays and lets the next return confirm the same sign-in without a new start.
TEST_F(GoogleLoginHandlerTest, ComingBackBeforeThePageIsDoneIsRefusedAndTheNextReturnSignsIn) {
  StartSignIn();
  LeaveAndReturn();
  ASSERT_EQ(errors.shown.size(), 1u);
  EXPECT_EQ(errors.shown[0].type, ErrorType::Close);
  EXPECT_TRUE(received.empty());
  EXPECT_TRUE(prefs.GetGoogleLoginState().empty());  // cleared on any reply
  EXPECT_EQ(google->state(), states[0]);             // but the sign-in goes on
  // A refusal by the server adds no event, whereas a confirmation lost in transport is recorded as
  // a failed login.
  EXPECT_EQ(DesignEvents(), std::vector<std::string>{"Login:Start google login"});

  CompleteInBrowser("sara@gmail.com");
  LeaveAndReturn();
  EXPECT_EQ(received.size(), 1u);
  for (const Tokens& t : received) issued.insert(issued.end(), {t.AccessToken, t.RefreshToken});
}

TEST_F(GoogleLoginHandlerTest, AStateTheServerDoesNotKnowIsRefused) {
  google->ConfirmGoogleLogin("0123456789abcdef0123456789abcdef01234567");
  ASSERT_TRUE(Settle());
  ASSERT_EQ(errors.shown.size(), 1u);
  EXPECT_EQ(errors.shown[0].message, "این ورود پیدا نشد");
  EXPECT_TRUE(received.empty());
}

TEST_F(GoogleLoginHandlerTest, ARefusedStartNeverOpensTheBrowser) {
  // Stands for a sign-in that was never finished. The start has to remove it even though the
  // server refuses, or a later return could confirm a stale state.
  prefs.SetGoogleLoginState("left-over");
  server.Route("POST", Path("Auth/RequestGoogleLogin"),
               standin::Reply::Envelope(55, "ورود با گوگل ممکن نیست"));
  StartSignIn();
  EXPECT_TRUE(device.openedUrls.empty());
  EXPECT_TRUE(prefs.GetGoogleLoginState().empty());
  ASSERT_EQ(errors.shown.size(), 1u);
  EXPECT_EQ(errors.shown[0].message, "ورود با گوگل ممکن نیست");
  EXPECT_EQ(errors.shown[0].type, ErrorType::Close);
}

TEST_F(GoogleLoginHandlerTest, AnAddressThatIsNotHttpsIsRefusedAndNothingIsConfirmed) {
  // Must be set before the start, because the fixture's openUrl asks the device at the moment the
  // address arrives.
  device.rule = platform::device::LinkRule::Release;  // the stand-in's page is plain http
  StartSignIn();
  EXPECT_TRUE(device.openedUrls.empty());
  ASSERT_EQ(device.refusedUrls.size(), 1u);
  ASSERT_EQ(errors.shown.size(), 1u);
  EXPECT_EQ(errors.shown[0].message, Names::LinkNotSafe());
  EXPECT_TRUE(google->state().empty());
  EXPECT_TRUE(prefs.GetGoogleLoginState().empty());
  // With both copies of the state empty, the return has nothing to confirm.
  LeaveAndReturn();
  EXPECT_TRUE(Bodies("Auth/ConfirmGoogleLogin").empty());
}

TEST_F(GoogleLoginHandlerTest, TryingAStartAgainKeepsTheSubscribers) {
  server.Route("POST", Path("Auth/RequestGoogleLogin"), standin::Reply::Closed());
  StartSignIn();
  ASSERT_EQ(errors.shown.size(), 1u);
  EXPECT_EQ(errors.shown[0].failure, HttpErrorCode::ConnectionError);
  standin::RegisterGoogleWorld(server, world.state);  // the server is back
  // The retry goes through the error's own callback and adds no listener. Tokens can therefore
  // reach received only if the listener from StartSignIn survived.
  errors.shown[0].onTryAgain();
  ASSERT_TRUE(Settle());
  states.push_back(google->state());
  CompleteInBrowser("sara@gmail.com");
  LeaveAndReturn();
  EXPECT_EQ(received.size(), 1u);  // the subscriber of the first tap still gets the tokens
  for (const Tokens& t : received) issued.insert(issued.end(), {t.AccessToken, t.RefreshToken});
}

TEST_F(GoogleLoginHandlerTest, AConfirmationLostInTransportIsReportedAndCanBeRetriedOnReturn) {
  StartSignIn();
  CompleteInBrowser("sara@gmail.com");
  // Swapped in only after the browser part is done, so the start succeeds and just the
  // confirmation is cut off.
  server.Route("POST", Path("Auth/ConfirmGoogleLogin"), standin::Reply::Closed());
  LeaveAndReturn();
  ASSERT_EQ(errors.shown.size(), 1u);
  EXPECT_EQ(errors.shown[0].type, ErrorType::Close);
  // The error offers no retry of its own; the state kept in memory makes the next return the
  // retry.
  EXPECT_FALSE(errors.shown[0].onTryAgain);
  EXPECT_TRUE(prefs.GetGoogleLoginState().empty());
  EXPECT_EQ(google->state(), states[0]);
  EXPECT_EQ(DesignEvents().back(), "Login:Google login failed");

  standin::RegisterGoogleWorld(server, world.state);  // back, but it lost the sign-in
  // Compared as a difference, so the check holds whether or not the dropped request was recorded.
  const size_t sent = Bodies("Auth/ConfirmGoogleLogin").size();
  LeaveAndReturn();
  EXPECT_EQ(Bodies("Auth/ConfirmGoogleLogin").size(), sent + 1);
  EXPECT_EQ(errors.shown.back().message, "این ورود پیدا نشد");
}

TEST_F(GoogleLoginHandlerTest, TwoTapsOnTheButtonStoreTheTokensOnceAndRestartOnce) {
  OpenAccountPopup();
  Click(account->changeAccountButton);
  Click(input->loginWithGoogleAccountButton);
  Click(input->loginWithGoogleAccountButton);
  ASSERT_TRUE(Settle());
  states.push_back(google->state());
  // A second listener would store the tokens twice and load the scene twice. The exact list {0}
  // below catches the second of these.
  EXPECT_EQ(google->OnTokenReceived.listenerCount(), 1);
  CompleteInBrowser("sara@gmail.com");
  LeaveAndReturn();
  EXPECT_EQ(scenesLoaded, std::vector<int>{0});
  EXPECT_NE(SignedInAccount(), guestId);
  EXPECT_EQ(Account(SignedInAccount()).gmail, "sara@gmail.com");
}

TEST_F(GoogleLoginHandlerTest, BindingTiesTheGoogleAccountToThisAccount) {
  OpenAccountPopup();
  Click(account->submitEmailButton);
  ASSERT_TRUE(Settle());
  states.push_back(google->state());
  EXPECT_TRUE(google->binding());
  const auto starts = server.requests("POST", Path("Auth/RequestGoogleBinding"));
  ASSERT_EQ(starts.size(), 1u);
  // issued[0] is the guest's access token, the first one pushed when SetUp signs the guest in. The
  // binding start needs it so that the server knows which account to tie.
  EXPECT_EQ(starts[0].header("Authorization"), "Bearer " + issued[0]);
  CompleteInBrowser("sara@gmail.com");
  LeaveAndReturn();
  EXPECT_EQ(SignedInAccount(), guestId);  // the same account, now with its Google account
  EXPECT_EQ(Account(guestId).gmail, "sara@gmail.com");
  EXPECT_EQ(Account(guestId).gems, 20 + 20);
  EXPECT_EQ(scenesLoaded, std::vector<int>{0});
}

TEST_F(GoogleLoginHandlerTest, BindingAGoogleAccountOfAnotherAccountAsksBeforeSwitching) {
  const int64_t other = world.state->AddAccount(standin::WorldAccount{});
  // The address has to belong to the other account before the binding starts, since that clash is
  // what brings up the question.
  world.state->Update(other, [](standin::WorldAccount& a) { a.gmail = "sara@gmail.com"; });
  OpenAccountPopup();
  Click(account->submitEmailButton);
  ASSERT_TRUE(Settle());
  states.push_back(google->state());
  CompleteInBrowser("sara@gmail.com");
  LeaveAndReturn();
  // Not bound, not switched: asked.
  EXPECT_EQ(SignedInAccount(), guestId);
  EXPECT_TRUE(scenesLoaded.empty());
  EXPECT_EQ(Account(guestId).gmail, "");
  ASSERT_TRUE(popups.question->gameObject().activeSelf());
  EXPECT_EQ(popups.question->confirmationTextHolder->text(),
            Names::GoogleAccountOfAnotherAccount());
  // The state is dropped while the question is open, so the switch needs a fresh start with a
  // state of its own.
  EXPECT_TRUE(google->state().empty());
  EXPECT_TRUE(errors.shown.empty());

  // Yes: a sign-in (not a binding) to that account through the browser.
  popups.question->confirmButton->onClick().Invoke();
  ASSERT_TRUE(Settle());
  states.push_back(google->state());
  EXPECT_FALSE(google->binding());
  // The first start used the binding route, so this single login request comes from the confirmed
  // question.
  EXPECT_EQ(Bodies("Auth/RequestGoogleLogin").size(), 1u);
  CompleteInBrowser("sara@gmail.com");
  LeaveAndReturn();
  EXPECT_EQ(SignedInAccount(), other);
  EXPECT_EQ(scenesLoaded, std::vector<int>{0});
}

TEST(GoogleLoginRoutes, ComeFromTheShippedSettings) {
  // Created before the settings are read, so that a line logged while loading or configuring fails
  // the last check.
  eng::LogCapture log;
  const AppConfig config = LoadAppConfig(eng::testing::SourcePath("config/brimble.json"));
  eng::Engine engine;
  eng::Engine::ConstructionScope building(engine);
  auto* handler = engine.CreateObject("google")->AddComponent<GoogleLoginHandler>();
  ConfigureGoogleLoginHandler(*handler, config);
  EXPECT_EQ(handler->RequestGoogleLoginApi, "Auth/RequestGoogleLogin");
  EXPECT_EQ(handler->ConfirmGoogleLoginApi, "Auth/ConfirmGoogleLogin");
  EXPECT_EQ(handler->RequestGoogleBindingApi, "Auth/RequestGoogleBinding");
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace brimble::testing
