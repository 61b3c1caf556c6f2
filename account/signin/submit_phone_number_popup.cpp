/*
 * Drives one popup through the steps of the phone-number account, from a typed input to the
 * owner's callback. Clicks bound in Awake lead either to a check, which reads the inputs and shows
 * an error or reports the values, or straight to a callback. The current step lives in state_,
 * which picks the visible panel and turns repeated requests into no-ops. SetState switches at
 * once, while ChangeState runs it between a closing and an opening window tween. Hiding clears the
 * step and the inputs, so the next showing starts afresh.
 */
#include "account/signin/submit_phone_number_popup.h"

#include <chrono>
#include <utility>

#include "engine/core/bind_alive.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "foundation/ui/names.h"

namespace brimble {
namespace {

void SetShown(const eng::Handle<eng::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void Empty(const eng::Handle<eng::ui::InputField>& field) {
  if (field) field->SetText("");
}

// Binds `button` to a member of the popup, held weakly.
void Bind(const eng::Handle<CustomButton>& button, SubmitPhoneNumberPopup& popup,
          void (SubmitPhoneNumberPopup::*action)()) {
  if (button) button->onClick().AddListener(eng::BindAlive(&popup, action));
}

// Binds `button` to whatever the owner put in `field` at the time of the click.
void Forward(const eng::Handle<CustomButton>& button, SubmitPhoneNumberPopup& popup,
             std::function<void()> SubmitPhoneNumberPopup::*field) {
  // The pointer to member is read at click time, so the owner can fill or replace the callback
  // long after Awake made this binding. An unset callback makes the click do nothing.
  if (!button) return;
  button->onClick().AddListener(eng::BindAlive(&popup, [field](SubmitPhoneNumberPopup* p) {
    // A copy: the callback may replace itself.
    std::function<void()> action = p->*field;
    if (action) action();
  }));
}

}  // namespace

// The size is in bytes, so digits of other scripts fail, as does a number written with "+98" in
// place of the leading zero.
bool SubmitPhoneNumberPopup::IsValidPhoneNumber(std::string_view text) {
  if (text.size() != 11 || text.substr(0, 2) != "09") return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// Only the length is checked, so "12a45" passes here. Counting characters rather than bytes lets
// five Persian digits, ten bytes in UTF-8, pass as well.
bool SubmitPhoneNumberPopup::IsValidCode(std::string_view text) {
  return eng::ui::Utf8Length(text) == kCodeLength;
}

bool SubmitPhoneNumberPopup::IsValidPassword(std::string_view text) {
  return eng::ui::Utf8Length(text) >= kMinimumPasswordLength;
}

std::string SubmitPhoneNumberPopup::TextOf(const eng::Handle<eng::ui::InputField>& field) {
  return field ? field->text() : std::string();
}

void SubmitPhoneNumberPopup::Awake() {
  Bind(submitPhoneNumber, *this, &SubmitPhoneNumberPopup::ValidatePhoneNumber);
  Bind(submitCode, *this, &SubmitPhoneNumberPopup::ValidateCode);
  Forward(resendCode, *this, &SubmitPhoneNumberPopup::ResendCode);
  Forward(editPhoneNumber, *this, &SubmitPhoneNumberPopup::EditPhoneNumberClicked);
  Bind(submitNewPasswordButton, *this, &SubmitPhoneNumberPopup::ValidatePassword);
  Bind(submitLoginButton, *this, &SubmitPhoneNumberPopup::ValidatePhoneNumberAndPassword);
  Forward(forgotPassword, *this, &SubmitPhoneNumberPopup::ForgotPasswordClicked);
  Forward(loginWithPhoneNumberButton, *this, &SubmitPhoneNumberPopup::LoginWithPhoneClicked);
  Forward(loginWithGoogleAccountButton, *this, &SubmitPhoneNumberPopup::LoginWithGoogleClicked);
  Bind(changePasswordButton, *this, &SubmitPhoneNumberPopup::ChangePassword);
}

// Hiding can cut a window animation short and leave a size between closed and opened, so each
// showing begins at the full size with no tween running.
void SubmitPhoneNumberPopup::OnShown() {
  PopupBehaviour::OnShown();
  if (windowTween_) windowTween_.Kill();
  if (window) window->SetSizeDelta(openedSize);
}

void SubmitPhoneNumberPopup::OnHidden() {
  PopupBehaviour::OnHidden();
  for (const auto* field : {&newPassword, &repeatNewPassword, &newPhoneNumber, &code, &phoneNumber,
                            &password, &oldPassword, &changeNewPassword, &repeatChangeNewPassword})
    Empty(*field);
  if (enteredNumber) enteredNumber->SetText("");
  // Without this reset, asking for the same step at the next showing would hit the early return in
  // SetState and the popup would not come up.
  state_.reset();
  // Hiding stopped the countdown's task; the resend button keeps its state.
  activeCountDown_ = {};
  if (windowTween_) windowTween_.Kill();
}

void SubmitPhoneNumberPopup::SetState(LoginState state) {
  if (state_ == state) return;
  ClearErrors();
  state_ = state;
  // Panels are matched by position: the entry at index i must be the panel of the LoginState with
  // number i. For EnteringCode only panels[1] stays active.
  for (int i = 0; i < kLoginStateCount; ++i) SetShown(panels[i], i == static_cast<int>(state));
  // Once a code was verified, the player has to choose a password.
  const bool mustAnswer = state == LoginState::EnteringNewPassword;
  SetNeedsAction(mustAnswer);
  SetShown(closePopupButton, !mustAnswer);
  // The code panel names the number just submitted; a number typed in the login panel is
  // carried into the number entry of the forgotten-password path.
  if (enteredNumber)
    enteredNumber->SetText(Names::SubmitCodeForEnteredNumber(TextOf(newPhoneNumber)));
  // This has to follow the label above, which still needs the submitted number that this line
  // overwrites.
  if (newPhoneNumber) newPhoneNumber->SetText(TextOf(phoneNumber));
  gameObject().SetActive(true);
}

// state_ changes only halfway through the animation, so a second call can arrive while the first
// is still closing the window. Stopping the earlier task keeps it from switching to its own, older
// step afterwards.
void SubmitPhoneNumberPopup::ChangeState(LoginState state) {
  if (state_ == state) return;
  StopTask(windowTask_);
  windowTask_ = StartTask(AnimateTo(state));
}

// Closes the window, switches panels while it is small, then opens it, 0.4 seconds each way.
// Without a window the switch happens at once. The handle is read again after the wait, since the
// window may have gone meanwhile.
eng::Task SubmitPhoneNumberPopup::AnimateTo(LoginState state) {
  if (eng::ui::RectTransform* rect = window.get()) {
    if (windowTween_) windowTween_.Kill();
    windowTween_ = eng::ui::DoSizeDelta(*rect, closedSize, kWindowSeconds);
    windowTween_.SetEase(eng::EaseType::InBack);
    co_await windowTween_;
  }
  SetState(state);
  if (eng::ui::RectTransform* rect = window.get()) {
    windowTween_ = eng::ui::DoSizeDelta(*rect, openedSize, kWindowSeconds);
    windowTween_.SetEase(eng::EaseType::OutBack);
    co_await windowTween_;
  }
}

// The old countdown must stop before the new one starts; otherwise both would write the label, and
// the older would enable the button before the full 120 seconds had passed since the latest code.
void SubmitPhoneNumberPopup::CodeSent() {
  if (resendCode) resendCode->SetInteractable(false);
  StopTask(activeCountDown_);
  const auto remaining =
      std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(kResendSeconds));
  activeCountDown_ = StartTask(UiExtensions::BeginCountDown(
      resendCodeText, remaining, eng::BindAlive(this, &SubmitPhoneNumberPopup::ResendTimedOut)));
}

// Runs at the end of the countdown: enables the button, puts the plain resend wording back over
// the remaining time and forgets the finished task.
void SubmitPhoneNumberPopup::ResendTimedOut() {
  if (resendCode) resendCode->SetInteractable(true);
  if (resendCodeText) resendCodeText->SetText(std::string(Names::Resend()));
  activeCountDown_ = {};
}

void SubmitPhoneNumberPopup::ShowError(std::string_view text) {
  for (const auto& line : errors) {
    eng::ui::Text* label = line.get();
    // Each panel has its own line, and only the shown panel's is active in the hierarchy. The
    // first active one takes the text and ends the search.
    if (!label || !label->gameObject().activeInHierarchy()) continue;
    label->SetText(std::string(text));
    if (errorTween_) errorTween_.Kill();
    eng::ui::RectTransform& rect = label->rectTransform();
    // A pulse killed midway leaves the label at some scale between 1 and 1.1, so the new one
    // starts from exactly 1.
    rect.SetLocalScale({1, 1, 1});
    eng::Handle<eng::ui::RectTransform> target(&rect);
    errorTween_ = eng::ui::DoScale(rect, 1.1f, kErrorPulseSeconds);
    // The second half of the pulse also goes into errorTween_, so a later error can stop it too.
    // The weak target covers a label destroyed before the first half ends.
    errorTween_.OnComplete(eng::BindAlive(this, [target](SubmitPhoneNumberPopup* self) {
      if (target) self->errorTween_ = eng::ui::DoScale(*target, 1.0f, kErrorPulseSeconds);
    }));
    return;
  }
}

void SubmitPhoneNumberPopup::ClearErrors() {
  for (const auto& line : errors)
    if (line) line->SetText("");
}

void SubmitPhoneNumberPopup::ValidatePhoneNumber() {
  ClearErrors();
  const std::string number = TextOf(newPhoneNumber);
  if (!IsValidPhoneNumber(number)) {
    ShowError(Names::InvalidPhoneNumber());
    return;
  }
  // Calling a copy lets the owner refill this callback for the next step from inside the call. The
  // number is a local copy too, so hiding the popup there does not change it.
  if (auto submitted = PhoneNumberSubmitted) submitted(number);
}

void SubmitPhoneNumberPopup::ValidatePhoneNumberAndPassword() {
  ClearErrors();
  const std::string number = TextOf(phoneNumber);
  const std::string typed = TextOf(password);
  // One error shows at a time and the number comes first: with both inputs wrong, the player reads
  // about the password only after correcting the number.
  if (!IsValidPhoneNumber(number)) {
    ShowError(Names::InvalidPhoneNumber());
    return;
  }
  if (!IsValidPassword(typed)) {
    ShowError(Names::PasswordIsTooShort());
    return;
  }
  if (auto submitted = PhoneNumberAndPasswordSubmitted) submitted(number, typed);
}

void SubmitPhoneNumberPopup::ValidateCode() {
  ClearErrors();
  const std::string typed = TextOf(code);
  if (!IsValidCode(typed)) {
    ShowError(Names::InvalidCode());
    return;
  }
  if (auto submitted = CodeSubmitted) submitted(typed);
}

void SubmitPhoneNumberPopup::ValidatePassword() {
  ClearErrors();
  const std::string typed = TextOf(newPassword);
  if (!IsValidPassword(typed)) {
    ShowError(Names::PasswordIsTooShort());
    return;
  }
  // Length is judged before the match, so "abc" repeated as "abd" is reported as too short. The
  // comparison is exact, so case and spaces count.
  if (TextOf(repeatNewPassword) != typed) {
    ShowError(Names::PasswordsDontMatch());
    return;
  }
  if (auto submitted = PasswordSubmitted) submitted(typed);
}

// Works on the change panel's own three inputs, apart from the new-password pair that
// ValidatePassword reads.
void SubmitPhoneNumberPopup::ChangePassword() {
  const std::string typed = TextOf(changeNewPassword);
  if (!IsValidPassword(typed)) {
    ShowError(Names::PasswordIsTooShort());
    return;
  }
  if (TextOf(repeatChangeNewPassword) != typed) {
    ShowError(Names::PasswordsDontMatch());
    return;
  }
  // The old password goes as typed: the server judges it.
  if (auto submitted = ChangePasswordSubmitted) submitted(TextOf(oldPassword), typed);
}

}  // namespace brimble
