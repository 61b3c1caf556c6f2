#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/tween/tween.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/ui/buttons/custom_button.h"
#include "foundation/ui/popups/popup_behaviour.h"

namespace brimble {

// The steps of the phone-number account, one panel each (numbers as stored).
enum class LoginState : int32_t {
  EnteringPhoneNumber = 0,
  EnteringCode = 1,
  EnteringNewPassword = 2,
  EnteringPhoneAndPassword = 3,
  SelectingLoginMethod = 4,
  ChangingPassword = 5,
};
inline constexpr int kLoginStateCount = 6;

// The one input popup of the phone-number account. It shows the panel of one step, checks
// what the player typed, shows errors in the visible panel's error line, runs the resend
// countdown after a code was sent, and reports each accepted input through the callback its
// owner (the account popup) filled in before the step. It sends nothing itself.
//
// Hiding it empties every input, passwords included, so no typed secret waits in a hidden
// field; the resend button stays as it was until the next code is sent.
class SubmitPhoneNumberPopup : public PopupBehaviour {
 public:
  static constexpr double kResendSeconds = 120;
  static constexpr float kWindowSeconds = 0.4f;
  static constexpr float kErrorPulseSeconds = 0.4f;
  static constexpr int kCodeLength = 5;
  static constexpr int kMinimumPasswordLength = 6;

  // The error line of each panel, and the panels by LoginState.
  std::vector<eng::Handle<eng::ui::Text>> errors;
  std::array<eng::Handle<eng::GameObject>, kLoginStateCount> panels;
  eng::Handle<eng::GameObject> closePopupButton;
  eng::Handle<eng::ui::RectTransform> window;
  eng::ui::Vec2 openedSize{960, 1100};
  eng::ui::Vec2 closedSize{960, 200};

  // Inputs and controls, by panel.
  eng::Handle<eng::ui::InputField> newPhoneNumber;
  eng::Handle<CustomButton> submitPhoneNumber;
  eng::Handle<eng::ui::InputField> code;
  eng::Handle<eng::ui::Text> enteredNumber;
  eng::Handle<CustomButton> submitCode, resendCode, editPhoneNumber;
  eng::Handle<eng::ui::Text> resendCodeText;
  eng::Handle<eng::ui::InputField> newPassword, repeatNewPassword;
  eng::Handle<CustomButton> submitNewPasswordButton;
  eng::Handle<eng::ui::InputField> phoneNumber, password;
  eng::Handle<CustomButton> submitLoginButton, forgotPassword;
  eng::Handle<CustomButton> loginWithPhoneNumberButton, loginWithGoogleAccountButton;
  eng::Handle<eng::ui::InputField> oldPassword, changeNewPassword, repeatChangeNewPassword;
  eng::Handle<CustomButton> changePasswordButton;

  // Filled by the owner before each step; each runs only when set.
  std::function<void(const std::string& number)> PhoneNumberSubmitted;
  std::function<void(const std::string& number, const std::string& password)>
      PhoneNumberAndPasswordSubmitted;
  std::function<void(const std::string& code)> CodeSubmitted;
  std::function<void(const std::string& password)> PasswordSubmitted;
  std::function<void(const std::string& oldPassword, const std::string& newPassword)>
      ChangePasswordSubmitted;
  std::function<void()> ResendCode;
  std::function<void()> LoginWithPhoneClicked;
  std::function<void()> LoginWithGoogleClicked;
  std::function<void()> ForgotPasswordClicked;
  std::function<void()> EditPhoneNumberClicked;

  // Switches at once and shows the popup; the current state does nothing.
  void SetState(LoginState state);
  // Switches with the window closing and opening again; the current state does nothing.
  void ChangeState(LoginState state);
  std::optional<LoginState> state() const { return state_; }
  // Starts (or restarts) the resend countdown.
  void CodeSent();
  // In the visible panel's error line; dropped when no panel is visible.
  void ShowError(std::string_view text);
  void ClearErrors();

  // The checks, each stopping at the first failing rule.
  void ValidatePhoneNumber();
  void ValidatePhoneNumberAndPassword();
  void ValidateCode();
  void ValidatePassword();
  void ChangePassword();
  // An Iranian mobile number as 11 Latin digits from "09"; a code of exactly five characters;
  // a password of at least six. Lengths count characters as typed.
  static bool IsValidPhoneNumber(std::string_view text);
  static bool IsValidCode(std::string_view text);
  static bool IsValidPassword(std::string_view text);

  void Awake() override;

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  eng::Task AnimateTo(LoginState state);
  void ResendTimedOut();
  static std::string TextOf(const eng::Handle<eng::ui::InputField>& field);

  std::optional<LoginState> state_;
  eng::TaskHandle activeCountDown_;
  eng::TaskHandle windowTask_;
  eng::Tween windowTween_;
  eng::Tween errorTween_;
};

}  // namespace brimble
