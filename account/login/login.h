#pragma once
#include <functional>
#include <string>

#include "account/login/guest_account_displayer.h"
#include "account/login/login_models.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/tween/tween.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/model/animation.h"
#include "foundation/model/game_enums.h"
#include "foundation/model/records.h"
#include "foundation/net/result_codes.h"
#include "foundation/startup/start_up_links.h"
#include "foundation/ui/buttons/custom_button.h"

namespace brimble {

class ErrorSink;
struct AppConfig;

// The sign-in panel of scene 0. It gets tokens three ways: the device's guest account (looked
// up, logged into, or created anew), a one-time code sent by e-mail, and the Google button.
// Every way ends alike: the tokens are stored by the one token rule and scene 0 is loaded again,
// so that start-up runs once more, now with tokens.
class Login : public eng::Component {
 public:
  // Receives the tokens of the browser sign-in.
  using TokenCallback = std::function<void(ResultCode code, const Tokens& tokens)>;

  // Routes (configuration: routes.Login). The lookup route is followed directly by the
  // escaped device identifier.
  std::string getGuestAccount = "Auth/GetGuestAccount?encryptedDeviceId=";
  std::string loginAsGuest = "Auth/LoginAsGuest";
  std::string loginAsNewGuest = "Auth/LoginAsNewGuest";
  std::string RequestLoginByEmailApi = "Auth/RequestLoginByEmail";
  std::string ConfirmLoginByEmailApi = "Auth/ConfirmLoginByEmail";

  PublishPlatform platform = PublishPlatform::Bazaar;
  std::string platformVersion = "1.0.0";  // the app's version text
  // The e-mail panel's fold and unfold.
  float panelFoldingDuration = 0.25f;
  eng::Ease ease = eng::EaseType::InOutQuad;

  // Widgets.
  eng::Handle<eng::GameObject> loginByEmailPanel;
  eng::Handle<eng::ui::RectTransform> background;  // the e-mail panel's resizable background
  eng::Handle<eng::GameObject> emailLoginPage;
  eng::Handle<eng::GameObject> emailCodePage;
  eng::Handle<eng::ui::Text> emailNotifier;
  eng::Handle<eng::ui::Text> codeNotifier;
  eng::Handle<eng::ui::Text> emailDisplay;
  eng::Handle<eng::GameObject> exitButtonEmailPanel;
  eng::Handle<eng::GameObject> exitButtonCodePanel;
  eng::Handle<eng::ui::InputField> loginEmail;
  eng::Handle<eng::ui::InputField> loginCode;
  eng::Handle<CustomButton> loginAsGuestButton;
  eng::Handle<CustomButton> loginAsNewGuestButton;
  eng::Handle<CustomButton> loginByGoogleButton;
  eng::Handle<GuestAccountDisplayer> guestAccountDisplayer;

  // Links the app wires. The scene's error popup; unset: the error access point's.
  std::function<ErrorSink*()> errorSink;
  // Scene changes; unset: through the scene loader.
  std::function<void(int scene)> loadScene;
  // The browser sign-in: starts it, then hands its tokens to the callback. Unset: the Google
  // button does nothing.
  std::function<void(TokenCallback onTokenReceived)> googleLoginHandler;

  bool HasGuestAccount() const { return hasGuestAccount_; }
  // What the lookup found. Failed means no definite answer: the error popup is already up
  // with a try-again that restarts scene 0, and no new guest must replace the device's.
  GuestLookup Lookup() const { return lookup_; }

  // Looks the device's guest account up; ends when the request has ended, in every case.
  eng::Task GetGuestAccount();
  void RequestGuestLogin();
  void RequestNewGuestLogin();
  // The token rule: stores the tokens when the reply is Ok and complete. True when stored.
  bool GetTokens(ResultCode code, const Tokens& tokens);

  // Controls.
  void LoginAsGuestButtonClicked();
  void LoginAsNewGuestButtonClicked();
  void ActivateEmailLoginPanel();
  void ActivateCodePanel();
  void RequestCodeClicked();
  void SubmitCodeClicked();
  void EditEmailClicked();
  void OpenGoogleLogin();

  // The e-mail path's routing of a result code: Ok runs `succeeded`; the sign-in refusals
  // (33, 55, 59, 60) run `failed`; any other code nothing.
  static void CheckResultCode(ResultCode code, const std::function<void()>& succeeded,
                              const std::function<void()>& failed);

  void Start() override;

 private:
  eng::Task GuestLogin(std::string route, bool newGuest);
  eng::Task RequestCode(std::string email);
  eng::Task SubmitCode(LoginByEmailRequestModel body);
  // Runs `task` on the shared starter, so that hiding the panel does not cut a login short.
  void RunShared(eng::Task task);
  void ApplyGuestAccount(const GuestAccountResponseModel& account);
  void LookupFailed(const std::string& text);
  void ShowEmailData();
  void ShowNotifier(std::string_view text, eng::ui::Color color);
  eng::ui::Text* Notifier() const;
  void Fold(std::function<void()> then);
  void Unfold(const eng::Handle<eng::GameObject>& page);
  void LoadScene(int scene);
  ErrorSink* Errors() const;
  void ShowTransportFailure(const std::string& text, HttpErrorCode code);

  bool hasGuestAccount_ = false;
  GuestLookup lookup_ = GuestLookup::NotDone;
  eng::Tween fold_;
};

// Fills the sign-in panel's routes from the app's configuration.
void ConfigureLogin(Login& login, const AppConfig& config);

}  // namespace brimble
