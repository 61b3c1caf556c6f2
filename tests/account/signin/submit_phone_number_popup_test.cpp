/*
 * Checks the phone sign-in popup on two levels: its static input rules alone, then the live popup
 * with its panels, error lines, window animation and resend countdown. The fixture builds the
 * popup, and the derived class replaces its submit callbacks with recorders, so a test reads what
 * the popup reports as plain strings. Most tests set a state, fill inputs, press a button or
 * advance the engine clock, then look at the visible panel. Hiding the popup resets its state and
 * inputs, and several tests use that to get a fresh start.
 */
#include "account/signin/submit_phone_number_popup.h"

#include <gtest/gtest.h>

#include "foundation/ui/names.h"
#include "signin_fixture.h"

namespace brimble::testing {
namespace {

struct RuleCase {
  const char* text;
  bool valid;
};

TEST(PhoneRules, OnlyElevenLatinDigitsFromZeroNineAreAMobileNumber) {
  // The case with a newline has eleven valid characters followed by one more, so matching only the
  // beginning is not enough. The Persian and Arabic-Indic cases have the right count of digits but
  // are refused for their script.
  const RuleCase cases[] = {
      {"09121234567", true},
      {"09901234567", true},
      {"0912123456", false},     // ten digits
      {"091212345678", false},   // twelve
      {"9121234567", false},     // without the leading zero
      {"+989121234567", false},  // with the country code
      {"989121234567", false},
      {"00989121234567", false},
      {"08121234567", false},
      {"۰۹۱۲۱۲۳۴۵۶۷", false},  // Persian digits
      {"٠٩١٢١٢٣٤٥٦٧", false},  // Arabic-Indic digits
      {"0912 123 4567", false},
      {"0912-123-4567", false},
      {"0912123456a", false},
      {"09121234567\n", false},
      {"", false},
  };
  for (const RuleCase& c : cases)
    EXPECT_EQ(SubmitPhoneNumberPopup::IsValidPhoneNumber(c.text), c.valid) << c.text;
}

TEST(PhoneRules, ACodeIsFiveCharactersAndAPasswordAtLeastSix) {
  // Length is counted in characters, not bytes. Persian digits take two bytes each in UTF-8, so
  // the valid five-digit code is ten bytes long, and the refused four-digit one is eight.
  const RuleCase codes[] = {
      {"12345", true}, {"۱۲۳۴۵", true},   {"abcde", true},  // characters, not digits
      {"1234", false}, {"123456", false}, {"", false},     {"۱۲۳۴", false},
  };
  for (const RuleCase& c : codes)
    EXPECT_EQ(SubmitPhoneNumberPopup::IsValidCode(c.text), c.valid) << c.text;
  // The same counting applies here: five Persian letters fill ten bytes and are still too short.
  // Spaces count and are not trimmed, so "a b c " reaches six with its last space.
  const RuleCase passwords[] = {
      {"123456", true}, {"رمزعبو", true}, {"a b c ", true},
      {"12345", false}, {"رمزعب", false}, {"", false},
  };
  for (const RuleCase& c : passwords)
    EXPECT_EQ(SubmitPhoneNumberPopup::IsValidPassword(c.text), c.valid) << c.text;
}

class SubmitPhoneNumberPopupTest : public SigninFixture {
 protected:
  void SetUp() override {
    // The base SetUp has to come first, because input is null until it has built the popups.
    SigninFixture::SetUp();
    // From here on a submit ends in the calls list. Assigning replaces the earlier callback, so
    // these tests look at the popup alone and not at the requests that would follow.
    input->PhoneNumberSubmitted = [this](const std::string& n) { calls.push_back("number " + n); };
    input->PhoneNumberAndPasswordSubmitted = [this](const std::string& n, const std::string& p) {
      calls.push_back("login " + n + " " + p);
    };
    input->CodeSubmitted = [this](const std::string& c) { calls.push_back("code " + c); };
    input->PasswordSubmitted = [this](const std::string& p) { calls.push_back("password " + p); };
    input->ChangePasswordSubmitted = [this](const std::string& o, const std::string& n) {
      calls.push_back("change " + o + " " + n);
    };
  }
  // One entry per report, the step's word followed by the values in the order the callback
  // received them.
  std::vector<std::string> calls;
};

// Each step's checks stop at the first failing rule, show its text in the visible panel and
// report nothing; inputs that pass are reported as typed.
TEST_F(SubmitPhoneNumberPopupTest, EachStepReportsOnlyWhatPassesItsRules) {
  // Inputs and buttons are named by pointers to members, so the table can be written without a
  // popup and is applied to input inside the loop.
  struct Case {
    LoginState state;
    std::vector<std::pair<eng::Handle<eng::ui::InputField> SubmitPhoneNumberPopup::*, std::string>>
        typed;
    eng::Handle<CustomButton> SubmitPhoneNumberPopup::*submit;
    std::string_view error;  // empty: accepted
    std::string call;
  };
  using P = SubmitPhoneNumberPopup;
  // Some rows break two rules to pin the order of the checks: "+989121234567" with the password
  // "12" must give the phone error. Others isolate one rule: "123456" and "123457" are both long
  // enough and fail only for being different, while "new-1" matches its repeat but has five
  // characters.
  const std::vector<Case> cases = {
      {LoginState::EnteringPhoneNumber,
       {{&P::newPhoneNumber, "0912123456"}},
       &P::submitPhoneNumber,
       Names::InvalidPhoneNumber(),
       ""},
      {LoginState::EnteringPhoneNumber,
       {{&P::newPhoneNumber, "09121234567"}},
       &P::submitPhoneNumber,
       "",
       "number 09121234567"},
      {LoginState::EnteringCode, {{&P::code, "1234"}}, &P::submitCode, Names::InvalidCode(), ""},
      {LoginState::EnteringCode, {{&P::code, "12345"}}, &P::submitCode, "", "code 12345"},
      {LoginState::EnteringNewPassword,
       {{&P::newPassword, "12345"}, {&P::repeatNewPassword, "12345"}},
       &P::submitNewPasswordButton,
       Names::PasswordIsTooShort(),
       ""},
      {LoginState::EnteringNewPassword,
       {{&P::newPassword, "123456"}, {&P::repeatNewPassword, "123457"}},
       &P::submitNewPasswordButton,
       Names::PasswordsDontMatch(),
       ""},
      {LoginState::EnteringNewPassword,
       {{&P::newPassword, "123456"}, {&P::repeatNewPassword, "123456"}},
       &P::submitNewPasswordButton,
       "",
       "password 123456"},
      {LoginState::EnteringPhoneAndPassword,
       {{&P::phoneNumber, "+989121234567"}, {&P::password, "12"}},
       &P::submitLoginButton,
       Names::InvalidPhoneNumber(),
       ""},
      {LoginState::EnteringPhoneAndPassword,
       {{&P::phoneNumber, "09121234567"}, {&P::password, "12"}},
       &P::submitLoginButton,
       Names::PasswordIsTooShort(),
       ""},
      {LoginState::EnteringPhoneAndPassword,
       {{&P::phoneNumber, "09121234567"}, {&P::password, "secret"}},
       &P::submitLoginButton,
       "",
       "login 09121234567 secret"},
      {LoginState::ChangingPassword,
       {{&P::oldPassword, "x"},
        {&P::changeNewPassword, "new-1"},
        {&P::repeatChangeNewPassword, "new-1"}},
       &P::changePasswordButton,
       Names::PasswordIsTooShort(),
       ""},
      {LoginState::ChangingPassword,
       {{&P::oldPassword, "x"},
        {&P::changeNewPassword, "new-12"},
        {&P::repeatChangeNewPassword, "new-13"}},
       &P::changePasswordButton,
       Names::PasswordsDontMatch(),
       ""},
      // The old password goes as typed: only the server judges it.
      {LoginState::ChangingPassword,
       {{&P::oldPassword, "x"},
        {&P::changeNewPassword, "new-12"},
        {&P::repeatChangeNewPassword, "new-12"}},
       &P::changePasswordButton,
       "",
       "change x new-12"},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(i);
    // Neighbouring rows often share a state, and setting the same state again changes nothing, so
    // an old error line would stay. Hiding first clears the state and makes SetState do its full
    // work.
    input->gameObject().SetActive(false);
    calls.clear();
    input->SetState(c.state);
    // Typed after SetState, because entering a state can itself fill an input, as it does when a
    // login number is carried over.
    for (const auto& [field, text] : c.typed) (input->*field)->SetText(text);
    Click(input->*c.submit);
    EXPECT_EQ(ErrorLine(), c.error);
    // The whole list is compared, so a refused input that was reported anyway, or an accepted one
    // reported twice, fails the row.
    EXPECT_EQ(calls,
              c.call.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.call});
  }
}

TEST_F(SubmitPhoneNumberPopupTest, ChangingThePasswordKeepsTheEarlierErrorUntilItIsReplaced) {
  input->SetState(LoginState::ChangingPassword);
  input->ShowError("server said no");
  Type(input->changeNewPassword, "new-12");
  Type(input->repeatChangeNewPassword, "new-12");
  // The new passwords pass their rules, so no rule text replaces the server's message. The old
  // password is left empty and draws no error of its own.
  Click(input->changePasswordButton);
  EXPECT_EQ(ErrorLine(), "server said no");  // no clearing first
  input->gameObject().SetActive(false);
  input->SetState(LoginState::EnteringCode);
  input->ShowError("wrong code");
  // The code input is empty here and so breaks the rule of five characters.
  Click(input->submitCode);  // clears first, then its own rule
  EXPECT_EQ(ErrorLine(), Names::InvalidCode());
}

TEST_F(SubmitPhoneNumberPopupTest, SetStateShowsOnePanelAndOnlyTheNewPasswordStepNeedsAnAnswer) {
  // Relies on the states being numbered from 0 without gaps and on panels being indexed by the
  // same number.
  for (int s = 0; s < kLoginStateCount; ++s) {
    const auto state = static_cast<LoginState>(s);
    input->SetState(state);
    ASSERT_EQ(State(), state);
    for (int p = 0; p < kLoginStateCount; ++p) EXPECT_EQ(Shown(input->panels[p]), p == s) << s;
    const bool mustAnswer = state == LoginState::EnteringNewPassword;
    EXPECT_EQ(input->NeedsAction(), mustAnswer);
    EXPECT_EQ(Shown(input->closePopupButton), !mustAnswer);
  }
  // A tap on the dimmed background does not close it while a password must be chosen.
  input->SetState(LoginState::EnteringNewPassword);
  eng::ui::PointerEventData press;
  // Both raycasts name the popup's own object, which makes this a tap that starts and ends on the
  // background and not on a control in the window.
  press.pointerPressRaycast.gameObject = &input->gameObject();
  press.pointerCurrentRaycast.gameObject = &input->gameObject();
  input->OnPointerDown(press);
  input->OnPointerUp(press);
  EXPECT_TRUE(input->gameObject().activeSelf());
  // The same tap is repeated in a state that needs no answer, which shows that the state, not the
  // shape of the event, kept the popup open.
  input->SetState(LoginState::EnteringPhoneNumber);
  input->OnPointerDown(press);
  input->OnPointerUp(press);
  EXPECT_FALSE(input->gameObject().activeSelf());
}

TEST_F(SubmitPhoneNumberPopupTest, TheCodePanelNamesTheNumberAndTheLoginNumberIsCarriedOn) {
  input->SetState(LoginState::EnteringPhoneNumber);
  Type(input->newPhoneNumber, "09121234567");
  input->SetState(LoginState::EnteringCode);
  EXPECT_EQ(input->enteredNumber->text(), Names::SubmitCodeForEnteredNumber("09121234567"));
  input->SetState(LoginState::EnteringPhoneAndPassword);
  Type(input->phoneNumber, "09350000000");
  // The number from the login panel wins over the older one: newPhoneNumber still held 09121234567
  // and now shows 09350000000.
  input->SetState(LoginState::EnteringPhoneNumber);
  EXPECT_EQ(input->newPhoneNumber->text(), "09350000000");
  // The same state again changes nothing, not even the error line.
  input->ShowError("kept");
  input->SetState(LoginState::EnteringPhoneNumber);
  EXPECT_EQ(ErrorLine(), "kept");
}

TEST_F(SubmitPhoneNumberPopupTest, ChangeStateClosesTheWindowSwitchesThenOpensIt) {
  input->SetState(LoginState::EnteringPhoneNumber);
  Frame();
  input->ChangeState(LoginState::EnteringPhoneNumber);
  EXPECT_EQ(input->RunningTaskCount(), 0);  // the same state: no animation
  input->ChangeState(LoginState::EnteringCode);
  // The timings bracket the animation. After about 0.3 s the window is still shrinking under the
  // old state, by 0.5 s the state has changed, and by 1.0 s the window is back at full height with
  // no task left.
  Run(0.3);
  EXPECT_EQ(State(), LoginState::EnteringPhoneNumber);  // still closing
  EXPECT_LT(input->window->sizeDelta().y, input->openedSize.y);
  Run(0.2);
  EXPECT_EQ(State(), LoginState::EnteringCode);
  Run(0.5);
  EXPECT_FLOAT_EQ(input->window->sizeDelta().y, input->openedSize.y);
  EXPECT_EQ(input->RunningTaskCount(), 0);
}

TEST_F(SubmitPhoneNumberPopupTest, TheResendCountdownRestartsAndOutlivesAHiddenPopupDisabled) {
  input->SetState(LoginState::EnteringCode);
  input->CodeSent();
  EXPECT_FALSE(input->resendCode->IsInteractable());
  // The first countdown has 20 s left when the second code is sent. Without a restart it would run
  // out during the next 100 s; with one, 20 s remain after them, and the further 21 s take it past
  // the end.
  Run(100);
  input->CodeSent();  // restarts at 120 s
  Run(100);
  EXPECT_FALSE(input->resendCode->IsInteractable());
  Run(21);
  EXPECT_TRUE(input->resendCode->IsInteractable());
  EXPECT_EQ(input->resendCodeText->text(), Names::Resend());

  input->CodeSent();
  Run(5);
  input->gameObject().SetActive(false);
  // The 130 s spent hidden are more than the 115 s that were left, yet the button is still
  // disabled when the panel comes back.
  Run(130);
  input->SetState(LoginState::EnteringCode);
  Run(1);
  EXPECT_FALSE(input->resendCode->IsInteractable());  // until the next code is sent
}

TEST_F(SubmitPhoneNumberPopupTest, HidingEmptiesEveryInputPasswordsIncluded) {
  using P = SubmitPhoneNumberPopup;
  // The list is kept by hand, so an input added to the popup is covered only once it is added here
  // too.
  const eng::Handle<eng::ui::InputField> P::*fields[] = {&P::newPhoneNumber,
                                                         &P::code,
                                                         &P::newPassword,
                                                         &P::repeatNewPassword,
                                                         &P::phoneNumber,
                                                         &P::password,
                                                         &P::oldPassword,
                                                         &P::changeNewPassword,
                                                         &P::repeatChangeNewPassword};
  input->SetState(LoginState::ChangingPassword);
  // Fills the inputs of the hidden panels as well, so emptying just the visible panel would not
  // pass.
  for (const auto field : fields) (input->*field)->SetText("typed-secret");
  // This is a label and not an input, so it cannot join the list above, but it shows the player's
  // number and must be emptied too.
  input->enteredNumber->SetText("named");
  input->ClosePopup();
  for (const auto field : fields) EXPECT_TRUE((input->*field)->text().empty());
  EXPECT_TRUE(input->enteredNumber->text().empty());
  EXPECT_EQ(input->state(), std::nullopt);
  // A message for a panel no longer shown is dropped.
  input->ShowError("late");
  // Each panel's line is inspected directly, because ErrorLine sees only visible ones and would
  // return nothing for a hidden popup.
  for (const auto& line : input->errors) EXPECT_NE(line->text(), "late");
}

}  // namespace
}  // namespace brimble::testing
