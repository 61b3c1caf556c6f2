#include "account/signin/account_popup.h"

#include <gtest/gtest.h>

#include "foundation/player/wealth_manager.h"
#include "foundation/state/prefs_records.h"
#include "foundation/ui/names.h"
#include "signin_fixture.h"

namespace brimble::testing {
namespace {

constexpr const char* kNumber = "09121234567";
constexpr const char* kPassword = "secret-77";

class AccountPopupTest : public SigninFixture {
 protected:
  // Code and password after the code was requested: the rest of a binding or recovery.
  void EnterCodeAndPassword(const std::string& password = kPassword) {
    Type(input->code, LastCode());
    Click(input->submitCode);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(State(), LoginState::EnteringNewPassword);
    Type(input->newPassword, password, true);
    Type(input->repeatNewPassword, password, true);
    Click(input->submitNewPasswordButton);
    ASSERT_TRUE(Settle());
  }
  void SignInWithNumber(const std::string& number, const std::string& password) {
    Click(account->changeAccountButton);
    Click(input->loginWithPhoneNumberButton);
    Run(1);
    Type(input->phoneNumber, number);
    Type(input->password, password, true);
    Click(input->submitLoginButton);
    ASSERT_TRUE(Settle());
  }
};

TEST_F(AccountPopupTest, AnAccountWithoutANumberOffersTheCoinRewardForBindingOne) {
  StoreGameData(500, 30, std::nullopt, 20);  // both mobile rewards: the coins win
  OpenAccountPopup();
  EXPECT_TRUE(Shown(account->submitPhoneNumberTab));
  EXPECT_FALSE(Shown(account->phoneNumberIsSubmittedTab));
  EXPECT_EQ(account->submitPhoneReward->text(),
            std::string(Names::SubmittingPhoneNumberReward()) +
                Names::ApplySize(WealthManager::GetPriceText({500, Currency::Coin}), 120));
  EXPECT_EQ(account->submitEmailReward->text(),
            std::string(Names::SubmittingEmailReward()) +
                Names::ApplySize(WealthManager::GetPriceText({20, Currency::Gem}), 120));
  EXPECT_TRUE(Shown(account->submitEmailTab));
}

TEST_F(AccountPopupTest, NoRewardSettingShowsNoRewardAndABoundNumberShowsTheNumber) {
  world.state->Update(guestId, [](standin::WorldAccount& a) {
    a.phoneNumber = "09350000000";
    a.gmail = "sara@gmail.com";
  });
  StoreGameData(std::nullopt, std::nullopt, std::nullopt, std::nullopt);
  OpenAccountPopup();
  EXPECT_FALSE(account->phoneNumberPriceModel());
  EXPECT_FALSE(Shown(account->submitPhoneNumberTab));
  EXPECT_TRUE(Shown(account->phoneNumberIsSubmittedTab));
  EXPECT_EQ(account->submittedPhoneNumber->text(), "09350000000");
  EXPECT_EQ(account->submittedEmail->text(), "sara@gmail.com");
}

TEST_F(AccountPopupTest, BindingANumberKeepsTheAccountGrantsTheRewardAndSignsInAgainQuietly) {
  OpenAccountPopup();
  RequestCodeFor(kNumber);
  ASSERT_EQ(State(), LoginState::EnteringCode);
  EXPECT_EQ(input->enteredNumber->text(), Names::SubmitCodeForEnteredNumber(kNumber));
  EXPECT_FALSE(input->resendCode->IsInteractable());
  ASSERT_EQ(codes.size(), 1u);
  EnterCodeAndPassword();

  EXPECT_EQ(Announced(), Names::PhoneNumberSubmittedSuccessfully());
  EXPECT_EQ(data->Coins(), 1500);  // the reward, granted at once
  EXPECT_EQ(Account(guestId).phoneNumber, kNumber);
  EXPECT_EQ(Account(guestId).coins, 1000 + 500);  // and by the server
  // Signed in again with the number, as the same account, without a restart.
  EXPECT_EQ(Bodies("Auth/Login").size(), 1u);
  EXPECT_EQ(SignedInAccount(), guestId);
  EXPECT_NE(prefs.GetRefreshToken(), issued[1]);
  EXPECT_TRUE(scenesLoaded.empty());
  EXPECT_FALSE(input->gameObject().activeSelf());
  EXPECT_TRUE(Shown(account->phoneNumberIsSubmittedTab));
  EXPECT_EQ(account->submittedPhoneNumber->text(), kNumber);
  EXPECT_EQ(account->loginId(), std::nullopt);  // the flow has ended
  EXPECT_TRUE(errors.shown.empty());
}

TEST_F(AccountPopupTest, TheNumberThenSignsInFromAnotherDeviceAndSwitchesTheAccount) {
  const int64_t owner = AccountWithNumber(kNumber, kPassword);
  OpenAccountPopup();
  SignInWithNumber(kNumber, "not-the-password");
  EXPECT_FALSE(ErrorLine().empty());  // the server's refusal, in the panel
  EXPECT_EQ(SignedInAccount(), guestId);
  EXPECT_TRUE(scenesLoaded.empty());

  Type(input->password, kPassword, true);
  Click(input->submitLoginButton);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(SignedInAccount(), owner);
  EXPECT_EQ(scenesLoaded, std::vector<int>{0});
  const auto body = Bodies("Auth/Login").back();
  EXPECT_EQ(body["MobileNumber"], kNumber);
  EXPECT_EQ(body["PlatformVersion"], "1.4.0");
}

TEST_F(AccountPopupTest, TheMobileLoginSendsTheStoreThisBuildIsFor) {
  AccountWithNumber(kNumber, kPassword);
  account->platform = PublishPlatform::Myket;
  OpenAccountPopup();
  SignInWithNumber(kNumber, kPassword);
  EXPECT_EQ(Bodies("Auth/Login").back()["Platform"], 2);
}

TEST_F(AccountPopupTest, BindingANumberOfAnotherAccountAsksBeforeSwitching) {
  const int64_t owner = AccountWithNumber(kNumber, kPassword);
  OpenAccountPopup();
  RequestCodeFor(kNumber);
  // Not bound, no code sent: the player is asked.
  EXPECT_EQ(codes.size(), 1u);  // only the other device's
  EXPECT_EQ(State(), LoginState::EnteringPhoneNumber);
  ASSERT_TRUE(popups.question->gameObject().activeSelf());
  EXPECT_EQ(popups.question->confirmationTextHolder->text(), Names::PhoneNumberOfAnotherAccount());
  EXPECT_EQ(SignedInAccount(), guestId);

  // Declining leaves everything as it was.
  popups.question->ClosePopup();
  EXPECT_EQ(SignedInAccount(), guestId);
  EXPECT_EQ(Account(guestId).phoneNumber, "");

  // Accepting is signing in to that account, with its password.
  Click(input->submitPhoneNumber);
  ASSERT_TRUE(Settle());
  popups.question->confirmButton->onClick().Invoke();
  Run(1);
  ASSERT_EQ(State(), LoginState::EnteringPhoneAndPassword);
  EXPECT_EQ(input->phoneNumber->text(), kNumber);
  Type(input->password, kPassword, true);
  Click(input->submitLoginButton);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(SignedInAccount(), owner);
  EXPECT_EQ(scenesLoaded, std::vector<int>{0});
}

TEST_F(AccountPopupTest, ChangingThePasswordTakesTheOldOneAndKeepsTheNewOne) {
  const int64_t owner = AccountWithNumber(kNumber, kPassword);
  SignInAs(owner);
  OpenAccountPopup();
  Click(account->changePasswordButton);
  ASSERT_EQ(State(), LoginState::ChangingPassword);
  Type(input->oldPassword, "wrong-one", true);
  Type(input->changeNewPassword, "better-88", true);
  Type(input->repeatChangeNewPassword, "better-88", true);
  Click(input->changePasswordButton);
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(ErrorLine().empty());
  EXPECT_TRUE(input->gameObject().activeSelf());

  Type(input->oldPassword, kPassword, true);
  Click(input->changePasswordButton);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Announced(), Names::PasswordChangedSuccessfully());
  EXPECT_FALSE(input->gameObject().activeSelf());
  EXPECT_EQ(Bodies("Auth/ChangePassword").back()["OldPassword"], kPassword);

  // The new password signs in; the old one no longer does.
  OpenAccountPopup();
  SignInWithNumber(kNumber, kPassword);
  EXPECT_TRUE(scenesLoaded.empty());
  Type(input->password, "better-88", true);
  Click(input->submitLoginButton);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(scenesLoaded, std::vector<int>{0});
}

TEST_F(AccountPopupTest, AForgottenPasswordIsChosenAgainAndSignsInToThatNumbersAccount) {
  const int64_t owner = AccountWithNumber(kNumber, kPassword);
  OpenAccountPopup();
  Click(account->changeAccountButton);
  Click(input->loginWithPhoneNumberButton);
  Run(1);
  Type(input->phoneNumber, kNumber);
  Click(input->forgotPassword);
  Run(1);
  ASSERT_EQ(State(), LoginState::EnteringPhoneNumber);
  EXPECT_EQ(input->newPhoneNumber->text(), kNumber);  // carried from the login panel
  Click(input->submitPhoneNumber);
  ASSERT_TRUE(Settle());
  ASSERT_EQ(State(), LoginState::EnteringCode);
  EXPECT_EQ(account->forgotPassowrd(), true);
  EnterCodeAndPassword("recovered-1");

  EXPECT_EQ(Announced(), Names::PasswordChangedSuccessfully());
  EXPECT_EQ(data->Coins(), 1000);  // no reward
  EXPECT_EQ(Bodies("Auth/Login").back()["MobileNumber"], kNumber);
  // That account's tokens, and a restart, so the menu shows that account.
  EXPECT_EQ(SignedInAccount(), owner);
  EXPECT_EQ(scenesLoaded, std::vector<int>{0});
  EXPECT_EQ(Account(guestId).phoneNumber, "");
}

TEST_F(AccountPopupTest, AForgottenPasswordFlowThatFailsHalfWayChangesNoTokens) {
  AccountWithNumber(kNumber, kPassword);
  const std::string access = prefs.GetAccessToken(), refresh = prefs.GetRefreshToken();
  OpenAccountPopup();
  Click(account->changeAccountButton);
  Click(input->loginWithPhoneNumberButton);
  Run(1);
  Click(input->forgotPassword);
  Run(1);
  Type(input->newPhoneNumber, kNumber);
  Click(input->submitPhoneNumber);
  ASSERT_TRUE(Settle());

  // A wrong code: refused in the panel.
  Type(input->code, "00000");
  Click(input->submitCode);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(State(), LoginState::EnteringCode);
  EXPECT_FALSE(ErrorLine().empty());
  // A right code, then the password permission runs out before it is used.
  Type(input->code, LastCode());
  Click(input->submitCode);
  ASSERT_TRUE(Settle());
  server.Route("POST", Path("Auth/SetNewPassword"),
               standin::Reply::Envelope(55, "مهلت انتخاب رمز عبور تمام شده"));
  Type(input->newPassword, "recovered-1", true);
  Type(input->repeatNewPassword, "recovered-1", true);
  Click(input->submitNewPasswordButton);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(ErrorLine(), "مهلت انتخاب رمز عبور تمام شده");

  EXPECT_EQ(prefs.GetAccessToken(), access);
  EXPECT_EQ(prefs.GetRefreshToken(), refresh);
  EXPECT_EQ(SignedInAccount(), guestId);
  EXPECT_TRUE(scenesLoaded.empty());
  EXPECT_TRUE(Bodies("Auth/Login").empty());
}

TEST_F(AccountPopupTest, APendingCodeIsResumedOnlyForItsOwnFlowAndNumber) {
  OpenAccountPopup();
  RequestCodeFor(kNumber);
  const std::optional<int64_t> first = account->loginId();
  ASSERT_TRUE(first);

  // Closing the input popup and tapping the mobile button again: back to the same code.
  input->ClosePopup();
  Click(account->submitPhoneButton);
  EXPECT_EQ(State(), LoginState::EnteringCode);
  EXPECT_EQ(input->enteredNumber->text(), Names::SubmitCodeForEnteredNumber(kNumber));
  Type(input->code, LastCode());
  Click(input->submitCode);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Bodies("Auth/VerifyMobileRegistrationCode").back()["LoginId"], *first);
  input->ClosePopup();

  // Editing the number forgets the verification: the mobile button asks for a number again.
  RequestCodeFor("09351112222");
  Click(input->editPhoneNumber);
  Run(1);
  EXPECT_EQ(State(), LoginState::EnteringPhoneNumber);
  EXPECT_EQ(account->loginId(), std::nullopt);
  input->ClosePopup();

  // A forgotten-password code is never taken up by the binding's button.
  AccountWithNumber("09129999999", kPassword);
  Click(account->changeAccountButton);
  Click(input->loginWithPhoneNumberButton);
  Run(1);
  Click(input->forgotPassword);
  Run(1);
  Type(input->newPhoneNumber, "09129999999");
  Click(input->submitPhoneNumber);
  ASSERT_TRUE(Settle());
  ASSERT_EQ(account->forgotPassowrd(), true);
  input->ClosePopup();
  Click(account->submitPhoneButton);
  EXPECT_EQ(State(), LoginState::EnteringPhoneNumber);
  EXPECT_EQ(account->loginId(), std::nullopt);
  input->ClosePopup();

  // Nor does a verification outlive the account popup.
  RequestCodeFor(kNumber);
  ASSERT_TRUE(account->loginId());
  input->ClosePopup();
  account->ClosePopup();
  EXPECT_EQ(account->loginId(), std::nullopt);
  OpenAccountPopup();
  Click(account->submitPhoneButton);
  EXPECT_EQ(State(), LoginState::EnteringPhoneNumber);
}

TEST_F(AccountPopupTest, ResendingAsksForANewCodeForTheSameNumber) {
  OpenAccountPopup();
  RequestCodeFor(kNumber);
  Run(121);
  ASSERT_TRUE(input->resendCode->IsInteractable());
  Click(input->resendCode);
  ASSERT_TRUE(Settle());
  const auto bodies = Bodies("Auth/RegisterMobile");
  ASSERT_EQ(bodies.size(), 2u);
  EXPECT_EQ(bodies[1]["MobileNumber"], kNumber);
  EXPECT_EQ(codes.size(), 2u);
  EXPECT_FALSE(input->resendCode->IsInteractable());
  EXPECT_EQ(State(), LoginState::EnteringCode);
}

}  // namespace
}  // namespace brimble::testing
