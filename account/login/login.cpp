/*
 * Runs the sign-in panel: guest lookup and guest logins, the e-mail code exchange and the Google
 * button. Each request is a coroutine that hands its reply to callbacks bound with BindAlive, so a
 * reply that arrives after the panel is gone is dropped. Every login path passes its tokens
 * through GetTokens and reloads scene 0 only when that returns true. The e-mail path also animates
 * one shared background: Fold shrinks it, the pages are swapped, and Unfold grows it to the new
 * page's height.
 */
#include "account/login/login.h"

#include <optional>
#include <utility>

#include "engine/core/bind_alive.h"
#include "engine/core/log.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/net/request_handler_calls.h"
#include "foundation/services/analytics/game_analytics_manager.h"
#include "foundation/startup/app_config.h"
#include "foundation/startup/app_services.h"
#include "foundation/startup/scene_loader.h"
#include "foundation/startup/singleton.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/state/token_store.h"
#include "foundation/ui/error_sink.h"
#include "foundation/ui/errors/error_displayer.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "foundation/ui/names.h"
#include "platform/assets/cache_name.h"

namespace brimble {
namespace {

constexpr eng::ui::Color kRed{1, 0, 0, 1};
constexpr eng::ui::Color kGreen{0, 1, 0, 1};
// The guest logins' refusal text.
constexpr std::string_view kRefusedLogin = "Code";

// For a GameObject handle this plain overload wins over the template below, which would call
// gameObject() on it.
void SetShown(const eng::Handle<eng::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
template <class T>
void SetShown(const eng::Handle<T>& component, bool shown) {
  if (component) component->gameObject().SetActive(shown);
}

// May return null, so callers test the result before they report an event.
GameAnalyticsManager* Analytics() {
  return GameAnalyticsManager::InstanceOrNull();
}

}  // namespace

// Replaces the default routes. Each request reads its route when it starts, so this has to run
// before the first lookup or login.
void ConfigureLogin(Login& login, const AppConfig& config) {
  login.getGuestAccount = config.Route("Login", "getGuestAccount");
  login.loginAsGuest = config.Route("Login", "loginAsGuest");
  login.loginAsNewGuest = config.Route("Login", "loginAsNewGuest");
  login.RequestLoginByEmailApi = config.Route("Login", "RequestLoginByEmailApi");
  login.ConfirmLoginByEmailApi = config.Route("Login", "ConfirmLoginByEmailApi");
}

void Login::Start() {
  // The Google button must be assigned before Start runs, or it gets no listener. BuildLoginScreen
  // wires the other buttons but not this one; a second listener there would open the sign-in twice
  // per click.
  if (!loginByGoogleButton) return;
  loginByGoogleButton->onClick().AddListener(eng::BindAlive(this, &Login::OpenGoogleLogin));
}

ErrorSink* Login::Errors() const {
  // Looked up on each call, and the result can be null. A set errorSink that returns null is not
  // replaced by the fallback.
  return errorSink ? errorSink() : ErrorDisplayer::CurrentErrorSink();
}

void Login::LoadScene(int scene) {
  if (loadScene) {
    loadScene(scene);
  } else {
    ChangeScene(scene);
  }
}

// The failure callback of the guest logins and both e-mail requests. The guest lookup uses
// LookupFailed instead, because it must also record its state.
void Login::ShowTransportFailure(const std::string& text, HttpErrorCode code) {
  if (ErrorSink* sink = Errors()) {
    sink->ShowErrorMessage(text, code, {}, {});
  } else {
    eng::Log::Error("Login: " + text);
  }
}

void Login::RunShared(eng::Task task) {
  // Only the guest logins come this way; the e-mail requests start on the panel itself. Without a
  // shared starter the task falls back to this component.
  if (auto* shared = ExternalCoroutineStarter::InstanceOrNull()) {
    shared->StartTask(std::move(task));
  } else {
    StartTask(std::move(task));
  }
}

// The returned bool is what decides on the scene reload, in the guest, e-mail and Google paths
// alike.
bool Login::GetTokens(ResultCode code, const Tokens& tokens) {
  return StoreTokens(Prefs(), ServerClock(), code, tokens);
}

// --- Guest account ---

eng::Task Login::GetGuestAccount() {
  // Reset first, so that a repeated lookup does not show the previous result while it is running.
  lookup_ = GuestLookup::NotDone;
  auto* handler = RequestHandler::Instance();
  if (!handler) {
    // Failed rather than NotFound: nothing was asked, so nothing is known about the account.
    lookup_ = GuestLookup::Failed;
    co_return;
  }
  RequestHandler::EnvelopeCallback<GuestAccountResponseModel> onReply =
      eng::BindAlive(this, [](Login* self, const ApiResultModel<GuestAccountResponseModel>& reply) {
        // Any answer but Ok is the server's word that this device has no guest account.
        if (reply.Code == ResultCode::Ok) {
          self->ApplyGuestAccount(reply.Model);
        } else {
          self->lookup_ = GuestLookup::NotFound;
        }
      });
  // No answer (or a server error status) says nothing about the account: a new guest now could
  // take the device's account away, so start-up stops and offers to try again.
  RequestHandler::FailCallback onFail = eng::BindAlive(
      this, [](Login* self, const std::string& text, HttpErrorCode) { self->LookupFailed(text); });
  // The identifier becomes part of the query string, where a raw '&' or '+' would change its
  // meaning, hence the escaping.
  std::string route = getGuestAccount + platform::assets::EscapeDataString(Prefs().GetDeviceId());
  eng::Task call = handler->GetHttpRequest<GuestAccountResponseModel>(
      std::move(route), {}, std::move(onReply), std::move(onFail), {});
  // This task ends after the request does, so a caller can await it and then read Lookup().
  co_await std::move(call);
}

void Login::LookupFailed(const std::string& text) {
  // Set before the popup goes up, so Lookup() already answers Failed while the player is deciding.
  lookup_ = GuestLookup::Failed;
  // Restarting scene 0 runs start-up, and with it this lookup, again.
  auto tryAgain = eng::BindAlive(this, &Login::LoadScene, 0);
  // The retry exists only in the popup; without a sink the text goes to the log.
  if (ErrorSink* sink = Errors()) {
    sink->ShowErrorMessage(text, ErrorType::TryAgain, tryAgain, {});
  } else {
    eng::Log::Error("Guest account lookup: " + text);
  }
}

void Login::ApplyGuestAccount(const GuestAccountResponseModel& account) {
  // From here on LoginAsNewGuestButtonClicked asks before it replaces the account.
  hasGuestAccount_ = true;
  lookup_ = GuestLookup::Found;
  // The two guest buttons share one place on the screen, so showing one means hiding the other.
  SetShown(loginAsGuestButton, true);
  SetShown(loginAsNewGuestButton, false);
  // Only fills the panel. It appears when a guest button is clicked.
  if (guestAccountDisplayer) guestAccountDisplayer->GetGuestAccountData(account);
}

void Login::RequestGuestLogin() {
  RunShared(GuestLogin(loginAsGuest, false));
}

// Reached from the confirm button of the override panel, directly from
// LoginAsNewGuestButtonClicked when no account is known, and through the start-up link.
void Login::RequestNewGuestLogin() {
  RunShared(GuestLogin(loginAsNewGuest, true));
}

// Serves both guest logins; the route tells them apart and newGuest only adds the registration
// event. The route is taken by value because the coroutine may outlive the caller's string.
eng::Task Login::GuestLogin(std::string route, bool newGuest) {
  auto* handler = RequestHandler::Instance();
  if (!handler) co_return;
  RequestHandler::EnvelopeCallback<Tokens> onReply =
      eng::BindAlive(this, [newGuest](Login* self, const ApiResultModel<Tokens>& reply) {
        // A refusal stores nothing and offers a restart.
        if (reply.Code != ResultCode::Ok) {
          RaiseError(self->Errors(), kRefusedLogin, ErrorType::Restart);
          return;
        }
        if (!self->GetTokens(reply.Code, reply.Model)) {
          // An Ok reply without both tokens: keep what is stored and let the player restart.
          RaiseError(self->Errors(), Names::UnexpectedError(), ErrorType::Restart);
          return;
        }
        // Past this call only the captured flag and the analytics instance are used, not the
        // panel, which the scene change may take down.
        self->LoadScene(0);
        if (newGuest) {
          if (auto* analytics = Analytics()) analytics->SuccessfullyRegistered();
        }
      });
  RequestHandler::FailCallback onFail = eng::BindAlive(this, &Login::ShowTransportFailure);
  RequestGuestLoginModel body{platform, platformVersion, Prefs().GetDeviceId()};
  eng::Task call = handler->PostHttpRequest<RequestGuestLoginModel, Tokens>(
      std::move(route), body, std::move(onReply), std::move(onFail), {}, {});
  co_await std::move(call);
}

// Sends nothing yet: the request starts from the panel's own confirm button.
void Login::LoginAsGuestButtonClicked() {
  if (guestAccountDisplayer) guestAccountDisplayer->ActivateLoginAsGuestAccountPanel();
}

void Login::LoginAsNewGuestButtonClicked() {
  if (hasGuestAccount_) {
    // Replacing the device's guest account needs the player's word.
    if (guestAccountDisplayer) guestAccountDisplayer->ActivateOverrideGuestAccountPanel();
    return;
  }
  RequestNewGuestLogin();
}

// --- E-mail code ---

eng::ui::Text* Login::Notifier() const {
  // The choice follows the page that is active now. Callers that switch pages must do so before
  // they show a notice, or it lands on the page being left.
  const bool emailPageShown = emailLoginPage && emailLoginPage->activeSelf();
  return emailPageShown ? emailNotifier.get() : codeNotifier.get();
}

void Login::ShowNotifier(std::string_view text, eng::ui::Color color) {
  eng::ui::Text* notifier = Notifier();
  // The visible page may have no notifier assigned; the notice is then dropped.
  if (!notifier) return;
  notifier->gameObject().SetActive(true);
  notifier->SetText(std::string(text));
  notifier->SetColor(color);
}

// Opens on the code page only if both an e-mail and a non-zero login id are stored. With an e-mail
// and id 42 the player can go on entering the code; with the same e-mail and id 0 the e-mail page
// opens with the address filled in.
void Login::ActivateEmailLoginPanel() {
  SetShown(exitButtonEmailPanel, true);
  SetShown(exitButtonCodePanel, false);
  SetShown(loginByEmailPanel, true);
  PlayerPrefsManager& prefs = Prefs();
  const std::string email = prefs.GetEmail();
  // A code sent within the last ten minutes can still be entered.
  const bool resume = !email.empty() && prefs.GetLoginId() != 0;
  SetShown(emailCodePage, resume);
  SetShown(emailLoginPage, !resume);
  if (loginEmail) loginEmail->SetText(email);
  if (emailDisplay) emailDisplay->SetText(email);
}

// Brings the e-mail page back and hides the code page. EditEmailClicked runs it between Fold and
// Unfold, while the background has no height.
void Login::ActivateCodePanel() {
  SetShown(exitButtonEmailPanel, false);
  SetShown(exitButtonCodePanel, true);
  SetShown(emailCodePage, false);
  SetShown(emailLoginPage, true);
}

// Either callback may be empty and is then skipped; SubmitCode passes no `succeeded`.
void Login::CheckResultCode(ResultCode code, const std::function<void()>& succeeded,
                            const std::function<void()>& failed) {
  switch (code) {
    case ResultCode::Ok:
      if (succeeded) succeeded();
      break;
    case ResultCode::LoginByEmailError:
    case ResultCode::RequestLoginError:
    case ResultCode::ConfirmEmailError:
    case ResultCode::RegisterEmailError:
      if (failed) failed();
      break;
    default:
      break;
  }
}

void Login::RequestCodeClicked() {
  const std::string email = loginEmail ? loginEmail->text() : std::string();
  // A malformed address is refused here, without a request.
  if (!UiExtensions::IsEmailValid(email)) {
    ShowNotifier(Names::InvalidEmail(), kRed);
    return;
  }
  // Hides the last notice, so that an old refusal does not stand beside the new request.
  if (eng::ui::Text* notifier = Notifier()) notifier->gameObject().SetActive(false);
  StartTask(RequestCode(email));
}

// The address is held by value and captured by the reply callback, so the one saved is the one
// sent, even if the player edits the field meanwhile.
eng::Task Login::RequestCode(std::string email) {
  auto* handler = RequestHandler::Instance();
  if (!handler) co_return;
  using Reply = std::optional<RequestLoginByEmailResponseModel>;
  // The model is optional because a reply may come without one; the callback tests it before
  // reading the login id.
  RequestHandler::EnvelopeCallback<Reply> onReply =
      eng::BindAlive(this, [email](Login* self, const ApiResultModel<Reply>& reply) {
        const std::string message = reply.Message.value_or("");
        CheckResultCode(
            reply.Code,
            eng::BindAlive(self,
                           [](Login* login) {
                             // With the code page already up, as after a repeated request, there
                             // is nothing to fold and only the texts are refreshed.
                             if (login->emailCodePage && login->emailCodePage->activeSelf()) {
                               login->ShowEmailData();
                               return;
                             }
                             // The pages change while the background is at height 0, so the swap
                             // is not seen. ShowEmailData comes before Unfold, which then grows to
                             // the code page's height.
                             login->Fold(eng::BindAlive(login, [](Login* folded) {
                               folded->ShowEmailData();
                               folded->Unfold(folded->emailCodePage);
                             }));
                           }),
            eng::BindAlive(self, &Login::ShowNotifier, message, kRed));
        // Login id and e-mail are saved as a pair: ActivateEmailLoginPanel needs both to resume,
        // and SubmitCodeClicked sends the id back with the code.
        if (reply.Model) {
          PlayerPrefsManager& prefs = Prefs();
          prefs.SaveLoginId(reply.Model->LoginId);
          prefs.SaveEmail(email);
        }
      });
  RequestHandler::FailCallback onFail = eng::BindAlive(this, &Login::ShowTransportFailure);
  RequestLoginByEmailRequestModel body{email, Prefs().GetDeviceId()};
  eng::Task call = handler->PostHttpRequest<RequestLoginByEmailRequestModel, Reply>(
      RequestLoginByEmailApi, body, std::move(onReply), std::move(onFail), {}, {});
  co_await std::move(call);
}

void Login::ShowEmailData() {
  // The pages are switched before ShowNotifier, so the green notice goes to the code page.
  SetShown(emailLoginPage, false);
  SetShown(emailCodePage, true);
  ShowNotifier(Names::EmailCodeSent(), kGreen);
  if (emailDisplay) emailDisplay->SetText(loginEmail ? loginEmail->text() : std::string());
}

// The body is complete before the task starts, so later edits of the field do not change the
// request under way.
void Login::SubmitCodeClicked() {
  LoginByEmailRequestModel body;
  body.Code = loginCode ? loginCode->text() : std::string();
  body.EncryptedDeviceId = Prefs().GetDeviceId();
  body.LoginId = Prefs().GetLoginId();
  body.Platform = platform;
  body.PlatformVersion = platformVersion;
  StartTask(SubmitCode(std::move(body)));
}

eng::Task Login::SubmitCode(LoginByEmailRequestModel body) {
  auto* handler = RequestHandler::Instance();
  if (!handler) co_return;
  RequestHandler::EnvelopeCallback<Tokens> onReply =
      eng::BindAlive(this, [](Login* self, const ApiResultModel<Tokens>& reply) {
        const std::string message = reply.Message.value_or("");
        // No success callback here: an Ok reply still has to pass the token check below before it
        // counts as a login.
        CheckResultCode(reply.Code, {}, eng::BindAlive(self, [message](Login* login) {
                          if (auto* analytics = Analytics()) analytics->EmailCodeEnteredWrongly();
                          login->ShowNotifier(message, kRed);
                        }));
        if (reply.Code != ResultCode::Ok) return;
        if (!self->GetTokens(reply.Code, reply.Model)) {
          RaiseError(self->Errors(), Names::UnexpectedError(), ErrorType::Restart);
          return;
        }
        // Reached only once the tokens are stored. An Ok reply without both tokens neither
        // confirms the e-mail nor reports success.
        Prefs().EmailGotConfirmed();
        if (auto* analytics = Analytics()) analytics->EmailCodeEnteredSuccessfully();
        self->LoadScene(0);
      });
  RequestHandler::FailCallback onFail = eng::BindAlive(this, &Login::ShowTransportFailure);
  eng::Task call = handler->PostHttpRequest<LoginByEmailRequestModel, Tokens>(
      ConfirmLoginByEmailApi, body, std::move(onReply), std::move(onFail), {}, {});
  co_await std::move(call);
}

// Same sequence as in RequestCode, in the other direction: fold, swap the pages, unfold to the
// e-mail page's height.
void Login::EditEmailClicked() {
  Fold(eng::BindAlive(this, [](Login* self) {
    self->ActivateCodePanel();
    self->Unfold(self->emailLoginPage);
  }));
}

void Login::Fold(std::function<void()> then) {
  // Two tweens on one size would pull against each other, so a running one is stopped first.
  if (fold_) fold_.Kill();
  eng::ui::RectTransform* rect = background.get();
  // Without a background there is nothing to animate, but `then` holds the page switch and must
  // still run.
  if (!rect) {
    if (then) then();
    return;
  }
  // Only the height changes; the width stays.
  const eng::ui::Vec2 size = rect->sizeDelta();
  // For example, 920 x 720 shrinks to 920 x 0 within panelFoldingDuration, and then `then` runs.
  fold_ = eng::ui::DoSizeDelta(*rect, {size.x, 0}, panelFoldingDuration);
  fold_.SetEase(ease).OnComplete(std::move(then));
}

void Login::Unfold(const eng::Handle<eng::GameObject>& page) {
  eng::ui::RectTransform* rect = background.get();
  auto* pageRect = page ? page->GetComponent<eng::ui::RectTransform>() : nullptr;
  // With no background or no page rect there is no target height, and a running tween is left
  // alone.
  if (!rect || !pageRect) return;
  if (fold_) fold_.Kill();
  // The target height is read from the page itself: unfolding to a 960-high code page takes 920 x
  // 0 to 920 x 960.
  fold_ =
      eng::ui::DoSizeDelta(*rect, {rect->sizeDelta().x, pageRect->size().y}, panelFoldingDuration);
  fold_.SetEase(ease);
}

// --- Google ---

void Login::OpenGoogleLogin() {
  if (!googleLoginHandler) return;
  googleLoginHandler(eng::BindAlive(this, [](Login* self, ResultCode code, const Tokens& tokens) {
    // GetTokens checks the result code itself, so no separate test for Ok is needed.
    if (self->GetTokens(code, tokens)) self->LoadScene(0);
  }));
}

}  // namespace brimble
