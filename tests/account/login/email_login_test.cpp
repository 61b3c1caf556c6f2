// The e-mail code sign-in: which page opens, what is sent, the fold between the pages and the
// message line's answers.
#include "login_fixture.h"

#include "foundation/ui/names.h"

namespace brimble::testing {
namespace {

constexpr eng::ui::Color kRed{1, 0, 0, 1};
constexpr eng::ui::Color kGreen{0, 1, 0, 1};

class EmailLoginTest : public LoginFixture {
 protected:
  float BackgroundHeight() const { return login->background->sizeDelta().y; }
  float PageHeight(const eng::Handle<eng::GameObject>& page) const {
    return page->GetComponent<eng::ui::RectTransform>()->size().y;
  }
  // Steps the engine's clock through the fold and the unfold.
  void Animate() {
    // 60 frames of 0.02 s make 1.2 s, which has to cover the fold and the unfold together.
    for (int i = 0; i < 60; ++i) Frame(0.02);
  }
  // Types the address, presses the button and waits for things to settle. A failed ASSERT in here
  // leaves only this helper, so the calling test goes on to its own checks.
  void RequestCodeFor(const std::string& email) {
    login->loginEmail->SetText(email);
    Click(screen.requestCodeButton);
    ASSERT_TRUE(Settle());
  }
  // Compares exactly, alpha included, so a colour still being blended would not match.
  bool Same(eng::ui::Color a, eng::ui::Color b) const {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
  }
};

TEST_F(EmailLoginTest, ACodeRequestedMinutesAgoResumesItsPage) {
  struct Case {
    double minutesLater;
    bool codePage;
  };
  prefs.SaveEmail("sara@mail.example");
  prefs.SaveLoginId(77);
  double elapsed = 0;
  for (Case c : {Case{9, true}, Case{11, false}}) {
    SCOPED_TRACE(c.minutesLater);
    // Frame takes seconds and the clock keeps running between the cases: 9 * 60 = 540 s first,
    // then (11 - 9) * 60 = 120 s more, 660 s in all. The login is saved once, so both cases count
    // from the same moment and place the limit between 9 and 11 minutes.
    Frame((c.minutesLater - elapsed) * 60);
    elapsed = c.minutesLater;
    Click(screen.emailButton);
    EXPECT_TRUE(Shown(login->loginByEmailPanel));
    EXPECT_EQ(Shown(login->emailCodePage), c.codePage);
    EXPECT_EQ(Shown(login->emailLoginPage), !c.codePage);
    EXPECT_TRUE(Shown(login->exitButtonEmailPanel));
    EXPECT_FALSE(Shown(login->exitButtonCodePanel));
    // The stored address is offered either way.
    EXPECT_EQ(login->loginEmail->text(), "sara@mail.example");
    EXPECT_EQ(login->emailDisplay->text(), "sara@mail.example");
  }
}

TEST_F(EmailLoginTest, AnInvalidAddressIsRefusedLocally) {
  // This route would accept the request, so a refusal can only come from the client's own check.
  server.Route("POST", Path("Auth/RequestLoginByEmail"),
               standin::Reply::Envelope(0, "", {{"LoginId", 5}}));
  Click(screen.emailButton);
  // In turn: a domain without a dot, a space in the name, nothing before the @, and a doubled @.
  for (const char* typed : {"sara@mail", "sara mail@x.ir", "@mail.example", "sara@@mail.ir"}) {
    SCOPED_TRACE(typed);
    RequestCodeFor(typed);
    // Looks at requests of every kind, so nothing at all may have reached the server by now.
    EXPECT_TRUE(server.requests().empty());
    EXPECT_TRUE(Shown(login->emailNotifier));
    EXPECT_EQ(login->emailNotifier->text(), Names::InvalidEmail());
    EXPECT_TRUE(Same(login->emailNotifier->color(), kRed));
  }
}

TEST_F(EmailLoginTest, ACodeSentFoldsToTheCodePageAndStoresTheLogin) {
  login->platform = PublishPlatform::Myket;
  // The id is 2^53 + 1, which a double cannot hold: passing through one would turn it into
  // 9007199254740992 and fail the check of the stored id.
  server.Route("POST", Path("Auth/RequestLoginByEmail"),
               standin::Reply::Envelope(0, "", {{"LoginId", 9007199254740993}}));
  Click(screen.emailButton);
  const float emailHeight = BackgroundHeight();
  RequestCodeFor("sara@mail.example");

  auto sent = server.requests("POST", Path("Auth/RequestLoginByEmail"));
  ASSERT_EQ(sent.size(), 1u);
  auto body = nlohmann::json::parse(sent[0].body);
  EXPECT_EQ(body["Email"], "sara@mail.example");
  EXPECT_EQ(body["EncryptedDeviceId"], prefs.GetDeviceId());
  EXPECT_EQ(prefs.GetLoginId(), 9007199254740993);  // all 64 bits
  EXPECT_EQ(prefs.GetEmail(), "sara@mail.example");

  // The background folds to nothing, keeping its width, before the code page shows.
  const float width = login->background->sizeDelta().x;
  float lowest = emailHeight;
  // The page is hidden only at the switch, and each frame's height is sampled after it ran, the
  // switching frame included. The lowest height must come out as exactly 0, so a switch before the
  // fold has finished fails. The clock limit ends the loop if the page never goes away.
  while (Shown(login->emailLoginPage)) {
    Frame(0.02);
    lowest = std::min(lowest, BackgroundHeight());
    ASSERT_LT(engine.clock().unscaledTime(), 600) << "never folded";
  }
  EXPECT_EQ(lowest, 0);
  EXPECT_EQ(login->background->sizeDelta().x, width);
  Animate();
  EXPECT_TRUE(Shown(login->emailCodePage));
  // The background must have grown back to the height of the new page, not to the one it had
  // before the fold.
  EXPECT_EQ(BackgroundHeight(), PageHeight(login->emailCodePage));
  EXPECT_TRUE(Shown(login->codeNotifier));
  EXPECT_EQ(login->codeNotifier->text(), Names::EmailCodeSent());
  EXPECT_TRUE(Same(login->codeNotifier->color(), kGreen));
  EXPECT_EQ(login->emailDisplay->text(), "sara@mail.example");

  // Asked again from the code page, the text switches at once, without a fold.
  login->codeNotifier->SetText("");
  // The notifier has just been emptied, so the text checked next must come from this second
  // answer.
  RequestCodeFor("sara@mail.example");
  EXPECT_EQ(login->codeNotifier->text(), Names::EmailCodeSent());
  EXPECT_EQ(BackgroundHeight(), PageHeight(login->emailCodePage));
  // One more frame would reveal a fold that was started but had not yet moved the background.
  Frame(0.05);
  EXPECT_EQ(BackgroundHeight(), PageHeight(login->emailCodePage));

  // Editing the address folds back to the e-mail page.
  Click(screen.editEmailButton);
  Animate();
  EXPECT_TRUE(Shown(login->emailLoginPage));
  EXPECT_FALSE(Shown(login->emailCodePage));
  // The reverse of the exit buttons seen when the e-mail button opens the panel: coming back from
  // the code page shows the other one.
  EXPECT_FALSE(Shown(login->exitButtonEmailPanel));
  EXPECT_TRUE(Shown(login->exitButtonCodePanel));
  EXPECT_EQ(BackgroundHeight(), PageHeight(login->emailLoginPage));
}

TEST_F(EmailLoginTest, SignInRefusalsShowTheServersMessageInRed) {
  // `shown` tells whether a refusal with this code puts the server's message on the page; for the
  // others the notifier must stay empty.
  struct Case {
    int code;
    bool shown;
  };
  prefs.SaveEmail("sara@mail.example");
  prefs.SaveLoginId(41);
  for (Case c : {Case{33, true}, Case{55, true}, Case{59, true}, Case{60, true}, Case{7, false},
                 Case{2, false}}) {
    SCOPED_TRACE(c.code);
    // The code is part of the text, so a message left over from an earlier case cannot pass for
    // this one.
    const std::string message = "refused " + std::to_string(c.code);
    server.Route("POST", Path("Auth/RequestLoginByEmail"),
                 standin::Reply::Envelope(c.code, message));
    server.Route("POST", Path("Auth/ConfirmLoginByEmail"),
                 standin::Reply::Envelope(c.code, message));
    // Events are compared per case below, so those of the previous case must go.
    sink.Clear();

    // Asking for a code, from the e-mail page.
    login->ActivateCodePanel();
    // Emptied because codes 7 and 2 are expected to leave no text, and the previous case may have
    // left one.
    login->emailNotifier->SetText("");
    RequestCodeFor("sara@mail.example");
    EXPECT_EQ(Shown(login->emailNotifier), c.shown);
    EXPECT_EQ(login->emailNotifier->text(), c.shown ? message : "");
    if (c.shown) {
      EXPECT_TRUE(Same(login->emailNotifier->color(), kRed));
    }
    EXPECT_TRUE(Shown(login->emailLoginPage));  // page unchanged

    // Confirming a code, from the code page.
    Click(screen.emailButton);
    // The login id saved at the top is still recent, so the e-mail button leads straight to the
    // code page. This also shows that the refused request did not drop that id.
    ASSERT_TRUE(Shown(login->emailCodePage));
    login->codeNotifier->SetText("");
    login->loginCode->SetText("1234");
    Click(screen.submitCodeButton);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(login->codeNotifier->text(), c.shown ? message : "");
    if (c.shown) {
      EXPECT_TRUE(Same(login->codeNotifier->color(), kRed));
    }
    // A refusal that is shown logs one event; the others log none.
    EXPECT_EQ(DesignEvents(),
              c.shown ? std::vector<std::string>{"Email:Wrong code"} : std::vector<std::string>{});
    EXPECT_TRUE(Shown(login->emailCodePage));
    // No refresh token was set in this test, so a token here could only come from a refused
    // confirmation.
    EXPECT_TRUE(prefs.GetRefreshToken().empty());
    EXPECT_FALSE(prefs.IsEmailConfirmed());
  }
  // Checked once after the loop: no case may have loaded a scene or raised an error, not even
  // those whose message is held back.
  EXPECT_TRUE(scenesLoaded.empty());
  EXPECT_TRUE(errors.shown.empty());
}

TEST_F(EmailLoginTest, AConfirmedCodeSignsInAsThisBuildsStore) {
  // Set before the click, since the Platform number in the confirmation's body is checked against
  // this store.
  login->platform = PublishPlatform::Myket;
  prefs.SaveEmail("sara@mail.example");
  prefs.SaveLoginId(41);
  Answer("Auth/ConfirmLoginByEmail", TokenReply(0));
  Click(screen.emailButton);
  login->loginCode->SetText("1234");
  Click(screen.submitCodeButton);
  ASSERT_TRUE(Settle());

  auto sent = server.requests("POST", Path("Auth/ConfirmLoginByEmail"));
  ASSERT_EQ(sent.size(), 1u);
  auto body = nlohmann::json::parse(sent[0].body);
  EXPECT_EQ(body["Code"], "1234");
  EXPECT_EQ(body["LoginId"], 41);
  EXPECT_EQ(body["Platform"], 2);  // this build's store, not a fixed one
  EXPECT_EQ(body["PlatformVersion"], "1.4.0");
  EXPECT_EQ(body["EncryptedDeviceId"], prefs.GetDeviceId());

  // The address counts as confirmed only after the server has accepted the code; the refusals
  // above leave it unconfirmed.
  EXPECT_TRUE(prefs.IsEmailConfirmed());
  EXPECT_EQ(prefs.GetRefreshToken(), "refresh-9");
  EXPECT_EQ(DesignEvents(), std::vector<std::string>{"Email:Successful code"});
  EXPECT_EQ(scenesLoaded, std::vector<int>{0});
}

TEST_F(EmailLoginTest, AnOkConfirmationWithoutTokensKeepsTheOldOnes) {
  prefs.SetRefreshToken("refresh-old");
  prefs.SaveLoginId(41);
  // Code 0 reports success, but the refresh token is empty. Storing it would wipe "refresh-old"
  // and with it the player's existing sign-in.
  Answer("Auth/ConfirmLoginByEmail", TokenReply(0, "access-9", ""));
  Click(screen.submitCodeButton);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(prefs.GetRefreshToken(), "refresh-old");
  EXPECT_FALSE(prefs.IsEmailConfirmed());
  EXPECT_TRUE(scenesLoaded.empty());
  // The reply is treated as a failure with exactly one restart error, and no scene is loaded.
  ASSERT_EQ(errors.shown.size(), 1u);
  EXPECT_EQ(errors.shown[0].type, ErrorType::Restart);
}

}  // namespace
}  // namespace brimble::testing
