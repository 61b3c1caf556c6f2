#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "account/signin/account_repository.h"
#include "account/signin/google_login_handler.h"
#include "account/signin/submit_phone_number_popup.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "foundation/model/game_enums.h"
#include "foundation/model/records.h"
#include "foundation/player/game_data_models.h"
#include "foundation/ui/buttons/custom_button.h"
#include "foundation/ui/popups/confirmation_popup.h"
#include "foundation/ui/popups/popup_behaviour.h"

namespace brimble {

class ErrorSink;
class GameDataManager;
class Notice;

// The account settings popup of the main menu. It shows whether a mobile number and a Google
// account are bound to the player's account, with the reward for binding each, and runs the
// flows of the phone-number account through the one input popup: binding a number (SMS code,
// then a password), binding a Google account, switching to another account (number and
// password, or Google), changing the password and the forgotten password.
//
// A bind never turns into a switch by itself: the server refuses to bind a number or Google
// account that belongs to another account, and the popup then asks the player whether to sign
// in to that account instead. Every switch stores the new tokens and restarts scene 0, so the
// menu never shows one account while holding another's tokens.
class AccountPopup : public PopupBehaviour {
 public:
  // The mobile row's two states, and the Google row's.
  eng::Handle<eng::GameObject> phoneNumberIsSubmittedTab, submitPhoneNumberTab;
  eng::Handle<eng::ui::Text> submittedPhoneNumber, submitPhoneReward;
  eng::Handle<CustomButton> submitPhoneButton, changePasswordButton;
  eng::Handle<eng::GameObject> emailIsSubmittedTab, submitEmailTab;
  eng::Handle<eng::ui::Text> submittedEmail, submitEmailReward;
  eng::Handle<CustomButton> submitEmailButton;
  eng::Handle<GoogleLoginHandler> googleLoginHandler;
  eng::Handle<CustomButton> changeAccountButton;
  eng::Handle<SubmitPhoneNumberPopup> submitPhoneNumberPopup;
  // The question asked before a bind becomes a switch.
  eng::Handle<ConfirmationPopup> confirmationPopup;
  // Where the mobile reward flies to the top bar.
  eng::Handle<GameDataManager> gameDataManager;

  // Sent with the mobile login: the store this build is published for.
  PublishPlatform platform = PublishPlatform::Bazaar;
  std::string platformVersion = "1.0.0";

  // Links the app wires. The scene's error popup and notice; unset: the error access point's.
  std::function<ErrorSink*()> errorSink;
  std::function<Notice*()> notice;
  // Scene changes; unset: through the scene loader.
  std::function<void(int scene)> loadScene;

  // Replaces the requests (tests); by default the popup makes its own AccountRequestHandler.
  void SetAccountRepository(std::unique_ptr<IAccountRepository> repository);

  // Entry points of the popup's buttons.
  void OpenEnterPhoneNumberPopup();
  void SubmitGoogleAccount();
  void OpenChangeAccountPopup();
  void OpenChangePasswordPopup();
  // The input popup's forgot-password button.
  void ForgotPassowrd();

  // Steps of the flows.
  void RequestRegisterPhoneNumber(const std::string& number);
  void ForgotPassword(const std::string& number);
  void CodeSubmitted(const std::string& code, int64_t loginId, bool forgotPassword);
  void SetPassword(const std::string& password, const std::string& resetPasswordKey,
                   bool forgotPassword);
  void RequestLogin(const std::string& number, const std::string& password, bool reloadScene);
  void OpenLoginPopup();
  void LoginWithGoogle();
  void GetTokens(const Tokens& tokens);

  // Display.
  void SetPhoneNumber(std::string_view text);
  void SetEmail(std::string_view text);
  void SetRewards();

  // The pending SMS verification of the flow in progress.
  std::optional<int64_t> loginId() const { return loginId_; }
  std::optional<bool> forgotPassowrd() const { return forgotPassowrd_; }
  const std::optional<PriceModel>& phoneNumberPriceModel() const { return phoneNumberPriceModel_; }
  const std::optional<PriceModel>& emailPriceModel() const { return emailPriceModel_; }

  void Awake() override;

 protected:
  void OnHidden() override;

 private:
  SubmitPhoneNumberPopup* Input() const { return submitPhoneNumberPopup.get(); }
  IAccountRepository::Failure ShowFailure() const;
  void CodeSentFor(const std::string& number, int64_t loginId, bool forgotPassword);
  void AskToSignInWithNumber(const std::string& number);
  void AskToSwitch(std::string_view question, std::function<void()> onYes);
  void GrantMobileReward();
  void ForgetVerification();
  void Announce(std::string_view text);
  void LoadScene(int scene);
  ErrorSink* Errors() const;

  std::unique_ptr<IAccountRepository> accountRepository_;
  std::optional<GameDataResponseModel> gameData_;
  std::optional<PriceModel> emailPriceModel_, phoneNumberPriceModel_;
  std::string phoneNumber_;
  std::optional<int64_t> loginId_;
  std::optional<bool> forgotPassowrd_;
};

}  // namespace brimble
