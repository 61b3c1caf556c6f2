/*
 * Leads the player through binding a phone number or Google account, changing or resetting a
 * password, and switching accounts. The phone and password flows share one input popup: each step
 * puts it in a state and installs the callback for the next step, with the values that step needs
 * captured inside. Requests go through accountRepository_, and their replies move the flow on.
 * loginId_, forgotPassowrd_ and phoneNumber_ describe the verification under way and are cleared
 * together when it ends or is dropped. Switching accounts stores the new tokens first and then
 * loads scene 0.
 */
#include "account/signin/account_popup.h"

#include <utility>

#include "account/signin/account_request_handler.h"
#include "engine/core/bind_alive.h"
#include "engine/core/log.h"
#include "foundation/player/game_data_manager.h"
#include "foundation/player/wealth_manager.h"
#include "foundation/startup/app_services.h"
#include "foundation/startup/scene_loader.h"
#include "foundation/state/local_time.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/state/prefs_records.h"
#include "foundation/state/token_store.h"
#include "foundation/ui/error_sink.h"
#include "foundation/ui/errors/error_displayer.h"
#include "foundation/ui/errors/notice.h"
#include "foundation/ui/names.h"

namespace brimble {
namespace {

constexpr int32_t kRewardTextSize = 120;

void SetShown(const eng::Handle<eng::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void Bind(const eng::Handle<CustomButton>& button, AccountPopup& popup,
          void (AccountPopup::*action)()) {
  if (button) button->onClick().AddListener(eng::BindAlive(&popup, action));
}

// A binding's reward: in coins when the coin setting has a value, else in gems; none when
// neither has one.
std::optional<PriceModel> Reward(std::optional<int32_t> coins, std::optional<int32_t> gems) {
  // A coin setting wins even when both are present, and a value of 0 still counts as present:
  // coins 0 with gems 5 gives a reward of 0 coins.
  if (coins) return PriceModel{*coins, Currency::Coin};
  if (gems) return PriceModel{*gems, Currency::Gem};
  return std::nullopt;
}

void ShowReward(const eng::Handle<eng::ui::Text>& label, std::string_view prefix,
                const std::optional<PriceModel>& price) {
  if (!label) return;
  // The label is hidden when there is no reward, so no prefix is left standing without an amount.
  // The size is applied to the amount alone, not to the prefix.
  label->gameObject().SetActive(price.has_value());
  if (!price) return;
  label->SetText(std::string(prefix) +
                 Names::ApplySize(WealthManager::GetPriceText(*price), kRewardTextSize));
}

}  // namespace

// Takes ownership. A repository set before Awake keeps the default handler from being built; one
// set later replaces and destroys the current one.
void AccountPopup::SetAccountRepository(std::unique_ptr<IAccountRepository> repository) {
  accountRepository_ = std::move(repository);
}

ErrorSink* AccountPopup::Errors() const {
  return errorSink ? errorSink() : ErrorDisplayer::CurrentErrorSink();
}

void AccountPopup::LoadScene(int scene) {
  if (loadScene) {
    loadScene(scene);
  } else {
    ChangeScene(scene);
  }
}

void AccountPopup::Awake() {
  if (!accountRepository_) {
    auto handler = std::make_unique<AccountRequestHandler>();
    eng::Handle<AccountPopup> self(this);
    // The sink is looked up when an error occurs, through a handle, so a handler that reports
    // after the popup is gone falls back to the shared sink.
    handler->errorSink = [self]() -> ErrorSink* {
      return self ? self->Errors() : ErrorDisplayer::CurrentErrorSink();
    };
    accountRepository_ = std::move(handler);
  }
  Bind(changePasswordButton, *this, &AccountPopup::OpenChangePasswordPopup);
  // Must be read before SetRewards, which takes the reward settings from gameData_. With no stored
  // data, the empty account details make both submit tabs show.
  gameData_ = Prefs().GetStoredGameData<GameDataResponseModel>();
  const AccountModel account = gameData_ ? gameData_->AccountDetails : AccountModel{};
  SetPhoneNumber(account.PhoneNumber);
  SetEmail(account.Gmail);
  SetRewards();
  Bind(submitPhoneButton, *this, &AccountPopup::OpenEnterPhoneNumberPopup);
  Bind(submitEmailButton, *this, &AccountPopup::SubmitGoogleAccount);
  Bind(changeAccountButton, *this, &AccountPopup::OpenChangeAccountPopup);
  // This callback is installed once here, while those of the separate steps are set as each flow
  // reaches them.
  if (SubmitPhoneNumberPopup* input = Input()) {
    input->ForgotPasswordClicked = eng::BindAlive(this, &AccountPopup::ForgotPassowrd);
  }
}

void AccountPopup::OnHidden() {
  PopupBehaviour::OnHidden();
  // A verification left behind is never picked up by a later opening, for another number.
  ForgetVerification();
}

// The three fields are cleared together, because OpenEnterPhoneNumberPopup reads them as one: an
// id left without its number or its flow flag would resume the wrong step.
void AccountPopup::ForgetVerification() {
  loginId_.reset();
  forgotPassowrd_.reset();
  phoneNumber_.clear();
}

// --- Display ---

void AccountPopup::SetPhoneNumber(std::string_view text) {
  // Exactly one of the two tabs is asked to show: an empty text means nothing is bound yet.
  SetShown(submitPhoneNumberTab, text.empty());
  SetShown(phoneNumberIsSubmittedTab, !text.empty());
  if (submittedPhoneNumber) submittedPhoneNumber->SetText(std::string(text));
}

void AccountPopup::SetEmail(std::string_view text) {
  SetShown(submitEmailTab, text.empty());
  SetShown(emailIsSubmittedTab, !text.empty());
  if (submittedEmail) submittedEmail->SetText(std::string(text));
}

void AccountPopup::SetRewards() {
  const SettingsModel settings = gameData_ ? gameData_->Settings : SettingsModel{};
  emailPriceModel_ = Reward(settings.RegisterEmailCoinReward, settings.RegisterEmailGemReward);
  // Kept beyond the label, since GrantMobileReward later pays out this same value.
  phoneNumberPriceModel_ =
      Reward(settings.RegisterMobileCoinReward, settings.RegisterMobileGemReward);
  ShowReward(submitEmailReward, Names::SubmittingEmailReward(), emailPriceModel_);
  ShowReward(submitPhoneReward, Names::SubmittingPhoneNumberReward(), phoneNumberPriceModel_);
}

// --- Binding a mobile number ---

IAccountRepository::Failure AccountPopup::ShowFailure() const {
  // The callback is tied to the input popup that exists when the request is made. The result code
  // is dropped here; a caller that must tell codes apart checks them before passing the failure
  // on.
  return eng::BindAlive(Input(), [](SubmitPhoneNumberPopup* input, const std::string& message,
                                    ResultCode) { input->ShowError(message); });
}

void AccountPopup::OpenEnterPhoneNumberPopup() {
  SubmitPhoneNumberPopup* input = Input();
  if (!input) return;
  // An absent flag counts as false, so a pending id resumes here unless it came from the
  // forgotten-password path.
  if (loginId_ && !forgotPassowrd_.value_or(false)) {
    // A code was sent for this number and not abandoned: back to entering it.
    if (input->newPhoneNumber) input->newPhoneNumber->SetText(phoneNumber_);
    input->SetState(LoginState::EnteringCode);
    // Installed again with the kept id; false makes the later steps finish as a binding, not as a
    // password reset.
    input->CodeSubmitted =
        eng::BindAlive(this, [id = *loginId_](AccountPopup* self, const std::string& code) {
          self->CodeSubmitted(code, id, false);
        });
    return;
  }
  // A verification of the forgotten-password path is not this flow's.
  ForgetVerification();
  input->SetState(LoginState::EnteringPhoneNumber);
  input->PhoneNumberSubmitted = eng::BindAlive(this, &AccountPopup::RequestRegisterPhoneNumber);
}

void AccountPopup::RequestRegisterPhoneNumber(const std::string& number) {
  if (!accountRepository_) return;
  phoneNumber_ = number;
  // Made before the request so that the failure callback below can pass on the codes it doesn't
  // handle itself.
  IAccountRepository::Failure showFailure = ShowFailure();
  accountRepository_->RequestRegisterMobile(
      {Prefs().GetDeviceId(), number},
      eng::BindAlive(this,
                     [number](AccountPopup* self, const RegisterMobileResponseModel& reply) {
                       self->CodeSentFor(number, reply.LoginId, false);
                     }),
      eng::BindAlive(this, [number, showFailure](AccountPopup* self, const std::string& message,
                                                 ResultCode code) {
        // This one code becomes a question, whether to sign in to the account that owns the
        // number, rather than an error text.
        if (code == ResultCode::BoundToAnotherAccount) {
          self->AskToSignInWithNumber(number);
        } else {
          showFailure(message, code);
        }
      }));
}

// Shared by binding and password reset once the server has accepted the number. forgotPassword
// travels on through the callbacks and decides which request a resend repeats, where editing the
// number leads and how SetPassword finishes.
void AccountPopup::CodeSentFor(const std::string& number, int64_t loginId, bool forgotPassword) {
  SubmitPhoneNumberPopup* input = Input();
  if (!input) return;
  input->ChangeState(LoginState::EnteringCode);
  phoneNumber_ = number;
  // Keeping the id is what lets OpenEnterPhoneNumberPopup return to code entry without asking for
  // another code.
  loginId_ = loginId;
  forgotPassowrd_ = forgotPassword;
  input->CodeSent();
  input->CodeSubmitted =
      eng::BindAlive(this, [loginId, forgotPassword](AccountPopup* self, const std::string& code) {
        self->CodeSubmitted(code, loginId, forgotPassword);
      });
  // A resend repeats the whole request, so its reply comes back through CodeSentFor and replaces
  // both the id and the callbacks that captured the old one.
  input->ResendCode = eng::BindAlive(this, [number, forgotPassword](AccountPopup* self) {
    forgotPassword ? self->ForgotPassword(number) : self->RequestRegisterPhoneNumber(number);
  });
  input->EditPhoneNumberClicked = eng::BindAlive(this, [forgotPassword](AccountPopup* self) {
    if (forgotPassword) {
      self->ForgotPassowrd();
      return;
    }
    // Must come before reopening: with loginId_ still set, OpenEnterPhoneNumberPopup would go
    // straight back to code entry instead of asking for a number.
    self->ForgetVerification();
    self->OpenEnterPhoneNumberPopup();
  });
}

void AccountPopup::CodeSubmitted(const std::string& code, int64_t loginId, bool forgotPassword) {
  if (!accountRepository_) return;
  accountRepository_->RequestVerifyMobile(
      {code, loginId},
      eng::BindAlive(this,
                     [forgotPassword](AccountPopup* self,
                                      const VerifyMobileRegistrationCodeResponseModel& reply) {
                       // Looked up again on the reply, since the input popup may have gone while
                       // the request was running.
                       SubmitPhoneNumberPopup* input = self->Input();
                       if (!input) return;
                       input->ChangeState(LoginState::EnteringNewPassword);
                       // The reset key lives only in this callback, not in a field, so it belongs
                       // to the code just verified.
                       input->PasswordSubmitted = eng::BindAlive(
                           self, [key = reply.ResetPasswordKey, forgotPassword](
                                     AccountPopup* popup, const std::string& password) {
                             popup->SetPassword(password, key, forgotPassword);
                           });
                     }),
      ShowFailure());
}

void AccountPopup::SetPassword(const std::string& password, const std::string& resetPasswordKey,
                               bool forgotPassword) {
  if (!accountRepository_) return;
  // The last step of both phone flows. The reply's value is ignored: being called on the success
  // path is enough.
  accountRepository_->SetNewPassword(
      {password, resetPasswordKey},
      eng::BindAlive(this,
                     [password, forgotPassword](AccountPopup* self, const std::optional<bool>&) {
                       // Copied first, because ForgetVerification clears phoneNumber_ and the
                       // sign-in and the display below still need the number.
                       const std::string number = self->phoneNumber_;
                       // The flow has ended: its verification is spent.
                       self->ForgetVerification();
                       if (forgotPassword) {
                         self->Announce(Names::PasswordChangedSuccessfully());
                       } else {
                         // Only a new binding earns the reward; a reset password is just
                         // announced.
                         self->Announce(Names::PhoneNumberSubmittedSuccessfully());
                         self->GrantMobileReward();
                       }
                       // The forgotten password may be another account's: signing in to it is a
                       // switch, which restarts the scene once its tokens are stored.
                       self->RequestLogin(number, password, forgotPassword);
                       if (SubmitPhoneNumberPopup* input = self->Input()) input->ClosePopup();
                       // A binding doesn't reload the scene, so the popup has to switch to the
                       // submitted tab itself.
                       if (!forgotPassword) self->SetPhoneNumber(number);
                     }),
      ShowFailure());
}

void AccountPopup::GrantMobileReward() {
  // Nothing is granted when the settings name no mobile reward or the scene gave no data manager.
  if (!phoneNumberPriceModel_ || !gameDataManager) return;
  // Whatever isn't Coin is paid as Gem, which is enough because Reward builds no other currency.
  const AssetType type =
      phoneNumberPriceModel_->Currency == Currency::Coin ? AssetType::Coin : AssetType::Gem;
  gameDataManager->AddAssets(eng::Handle<eng::ui::RectTransform>(ScaleTarget()), type,
                             phoneNumberPriceModel_->Cost);
}

void AccountPopup::Announce(std::string_view text) {
  Notice* board = nullptr;
  // A set notice hook is final: if it returns null, the text goes to the log and the shared
  // displayer isn't tried.
  if (notice) {
    board = notice();
  } else if (auto* displayer = ErrorDisplayer::InstanceOrNull()) {
    board = displayer->Notice();
  }
  if (board) {
    board->Announcement(text, {});
  } else {
    eng::Log::Info("AccountPopup: no notice for an announcement");
  }
}

// --- Forgotten password ---

void AccountPopup::ForgotPassowrd() {
  SubmitPhoneNumberPopup* input = Input();
  if (!input) return;
  input->ChangeState(LoginState::EnteringPhoneNumber);
  // Binding uses this same callback slot, so setting it here is what sends the next number to
  // ForgotPassword instead of RequestRegisterPhoneNumber.
  input->PhoneNumberSubmitted = eng::BindAlive(this, &AccountPopup::ForgotPassword);
}

void AccountPopup::ForgotPassword(const std::string& number) {
  if (!accountRepository_) return;
  // SetPassword later signs in with this number, so it has to be the one the code was requested
  // for.
  phoneNumber_ = number;
  accountRepository_->ForgotPassword(
      {Prefs().GetDeviceId(), number},
      eng::BindAlive(this,
                     [number](AccountPopup* self, const ForgotPasswordResponseModel& reply) {
                       self->CodeSentFor(number, reply.LoginId, true);
                     }),
      ShowFailure());
}

// --- Changing the password ---

void AccountPopup::OpenChangePasswordPopup() {
  SubmitPhoneNumberPopup* input = Input();
  if (!input) return;
  input->SetState(LoginState::ChangingPassword);
  // The popup hands over the old password first, while the request model takes the new one first.
  // Both are strings, so a swap would still compile.
  input->ChangePasswordSubmitted = eng::BindAlive(
      this, [](AccountPopup* self, const std::string& oldPassword, const std::string& newPassword) {
        if (!self->accountRepository_) return;
        self->accountRepository_->ChangePassowrd(
            {newPassword, oldPassword},
            eng::BindAlive(self,
                           [](AccountPopup* popup, const std::optional<bool>&) {
                             popup->Announce(Names::PasswordChangedSuccessfully());
                             if (SubmitPhoneNumberPopup* input = popup->Input())
                               input->ClosePopup();
                           }),
            self->ShowFailure());
      });
}

// --- Switching account and Google ---

void AccountPopup::OpenChangeAccountPopup() {
  SubmitPhoneNumberPopup* input = Input();
  if (!input) return;
  // No request is sent yet; the choice of method decides which of the two callbacks below carries
  // on.
  input->SetState(LoginState::SelectingLoginMethod);
  input->LoginWithPhoneClicked = eng::BindAlive(this, &AccountPopup::OpenLoginPopup);
  input->LoginWithGoogleClicked = eng::BindAlive(this, &AccountPopup::LoginWithGoogle);
}

void AccountPopup::OpenLoginPopup() {
  SubmitPhoneNumberPopup* input = Input();
  if (!input) return;
  input->ChangeState(LoginState::EnteringPhoneAndPassword);
  input->PhoneNumberAndPasswordSubmitted = eng::BindAlive(
      this, [](AccountPopup* self, const std::string& number, const std::string& password) {
        // True because this sign-in may change the account, so the scene is loaded again once the
        // tokens are stored.
        self->RequestLogin(number, password, true);
      });
}

void AccountPopup::LoginWithGoogle() {
  GoogleLoginHandler* google = googleLoginHandler.get();
  if (!google) return;
  // Switching signs in; it does not bind.
  google->InitiateLoginByGoogle(false);
  google->OnTokenReceived.AddListener(eng::BindAlive(this, &AccountPopup::GetTokens));
}

void AccountPopup::SubmitGoogleAccount() {
  GoogleLoginHandler* google = googleLoginHandler.get();
  if (!google) return;
  // True asks to bind rather than switch. Success still ends in GetTokens, so binding a Google
  // account reloads the scene, unlike binding a phone number.
  google->InitiateLoginByGoogle(true);
  google->OnTokenReceived.AddListener(eng::BindAlive(this, &AccountPopup::GetTokens));
  // If the Google account belongs to someone else, the player is asked first, and a yes starts the
  // sign-in again through LoginWithGoogle, this time without binding.
  google->OnBoundToAnotherAccount = eng::BindAlive(this, [](AccountPopup* self) {
    self->AskToSwitch(Names::GoogleAccountOfAnotherAccount(),
                      eng::BindAlive(self, &AccountPopup::LoginWithGoogle));
  });
}

void AccountPopup::AskToSignInWithNumber(const std::string& number) {
  AskToSwitch(Names::PhoneNumberOfAnotherAccount(),
              eng::BindAlive(this, [number](AccountPopup* self) {
                // The refused number is no longer being bound, so its verification is dropped
                // before the login step opens. The number itself was captured and is filled in for
                // the player.
                self->ForgetVerification();
                if (SubmitPhoneNumberPopup* input = self->Input())
                  if (input->phoneNumber) input->phoneNumber->SetText(number);
                self->OpenLoginPopup();
              }));
}

void AccountPopup::AskToSwitch(std::string_view question, std::function<void()> onYes) {
  // onYes runs only through the confirmation popup; without one it is discarded and the question
  // is shown as an error text.
  if (ConfirmationPopup* ask = confirmationPopup.get()) {
    ask->OpenConfirmationPopup(question, Names::SignInToThatAccount(), std::move(onYes), true);
    return;
  }
  // Without the question there is no switch: the bind is just refused.
  if (SubmitPhoneNumberPopup* input = Input()) input->ShowError(question);
}

// Signs in and stores the tokens. reloadScene is true when the account may change (a switch or a
// password reset) and false after a binding, where the same account goes on.
void AccountPopup::RequestLogin(const std::string& number, const std::string& password,
                                bool reloadScene) {
  if (!accountRepository_) return;
  LoginRequestModel body{Prefs().GetDeviceId(), number, password, platform, platformVersion};
  eng::Handle<AccountPopup> self(this);
  accountRepository_->RequestLogin(
      std::move(body),
      [self, reloadScene](const LoginResponseModel& reply) {
        // Tokens takes the refresh token second and the lifetime last, while the reply model lists
        // the lifetime in the middle.
        const Tokens tokens(reply.AccessToken, reply.RefreshToken, reply.Expire);
        if (StoreTokens(Prefs(), ServerClock(), ResultCode::Ok, tokens) && reloadScene && self)
          self->LoadScene(0);
      },
      ShowFailure());
}

void AccountPopup::GetTokens(const Tokens& tokens) {
  // The scene is loaded only after the tokens have been stored; if storing fails, the current
  // scene stays.
  if (StoreTokens(Prefs(), ServerClock(), ResultCode::Ok, tokens)) LoadScene(0);
}

}  // namespace brimble
