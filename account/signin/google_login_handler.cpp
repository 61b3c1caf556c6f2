/*
 * Runs a Google login or binding that leaves the app for the browser and is finished on return.
 * Start asks the server for an address and a state, keeps the state and opens the address. Left
 * and Returned watch the app go and come back, and the return sends the state to Confirm, which
 * passes the tokens to OnTokenReceived. The member state_ joins the two halves: while it is empty,
 * a return confirms nothing.
 */
#include "account/signin/google_login_handler.h"

#include <optional>
#include <utility>

#include "account/signin/account_models.h"
#include "engine/core/bind_alive.h"
#include "foundation/net/request_handler_calls.h"
#include "foundation/services/analytics/game_analytics_manager.h"
#include "foundation/startup/app_config.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/ui/error_sink.h"
#include "foundation/ui/errors/error_displayer.h"
#include "foundation/ui/names.h"

namespace brimble {
namespace {

// The start has no body: it sends the JSON literal null.
using NullBody = std::optional<int32_t>;

GameAnalyticsManager* Analytics() {
  return GameAnalyticsManager::InstanceOrNull();
}

}  // namespace

// The start has a route for login and one for binding, while both are confirmed through the same
// one.
void ConfigureGoogleLoginHandler(GoogleLoginHandler& handler, const AppConfig& config) {
  handler.RequestGoogleLoginApi = config.Route("GoogleLoginHandler", "RequestGoogleLoginApi");
  handler.ConfirmGoogleLoginApi = config.Route("GoogleLoginHandler", "ConfirmGoogleLoginApi");
  handler.RequestGoogleBindingApi = config.Route("GoogleLoginHandler", "RequestGoogleBindingApi");
}

ErrorSink* GoogleLoginHandler::Errors() const {
  return errorSink ? errorSink() : ErrorDisplayer::CurrentErrorSink();
}

void GoogleLoginHandler::InitiateLoginByGoogle(bool binding) {
  // Subscribers of an earlier attempt are dropped first, so a caller must add its own after this
  // call; added before, they would be lost.
  OnTokenReceived.RemoveAllListeners();
  OnBoundToAnotherAccount = {};
  StartTask(Start(binding));
}

eng::Task GoogleLoginHandler::Start(bool binding) {
  auto* handler = RequestHandler::Instance();
  if (!handler) co_return;
  using Reply = std::optional<RequestLoginByGoogleResponseModel>;
  RequestHandler::EnvelopeCallback<Reply> onReply =
      eng::BindAlive(this, [binding](GoogleLoginHandler* self, const ApiResultModel<Reply>& reply) {
        if (reply.Code != ResultCode::Ok) {
          Prefs().ClearGoogleLoginState();
          RaiseError(self->Errors(), reply.Message.value_or(""), ErrorType::Close);
          return;
        }
        // Both parts are required: without the state the return could not be confirmed, and
        // without the address there is nothing to open.
        if (!reply.Model || reply.Model->State.empty() || reply.Model->AuthUri.empty()) {
          RaiseError(self->Errors(), Names::UnexpectedError(), ErrorType::Close);
          return;
        }
        // The state is kept before the address is opened, because the app may be left as soon as
        // the browser appears. binding_ is set along with it, so it describes the attempt that
        // state_ belongs to.
        Prefs().SetGoogleLoginState(reply.Model->State);
        self->state_ = reply.Model->State;
        self->binding_ = binding;
        if (auto* analytics = Analytics()) analytics->GoogleLoginInitiated();
        self->OpenAddress(reply.Model->AuthUri);
      });
  // Try again repeats the request only: the caller's subscribers stay.
  RequestHandler::FailCallback onFail = eng::BindAlive(
      this, [binding](GoogleLoginHandler* self, const std::string& text, HttpErrorCode code) {
        RaiseError(self->Errors(), text, code,
                   eng::BindAlive(self,
                                  [binding](GoogleLoginHandler* handler) {
                                    handler->StartTask(handler->Start(binding));
                                  }),
                   {});
      });
  const std::string& route = binding ? RequestGoogleBindingApi : RequestGoogleLoginApi;
  eng::Task call = handler->PostHttpRequest<NullBody, Reply>(route, NullBody{}, std::move(onReply),
                                                             std::move(onFail), {}, {});
  co_await std::move(call);
}

void GoogleLoginHandler::OpenAddress(const std::string& address) {
  using platform::device::OpenUrlResult;
  // With no openUrl set this counts as Failed: the attempt is forgotten and the player sees the
  // LinkNotOpened text.
  const OpenUrlResult opened = openUrl ? openUrl(address) : OpenUrlResult::Failed;
  if (opened == OpenUrlResult::Opened) return;
  // Nothing will be confirmed in a browser that never opened.
  Forget();
  RaiseError(Errors(),
             opened == OpenUrlResult::Refused ? Names::LinkNotSafe() : Names::LinkNotOpened(),
             ErrorType::Close);
}

// Clears the member and the stored copy together, so that neither outlives an abandoned attempt.
void GoogleLoginHandler::Forget() {
  state_.clear();
  Prefs().ClearGoogleLoginState();
}

// Takes the state by value, since the reply clears state_ while the request still needs its own
// text.
void GoogleLoginHandler::ConfirmGoogleLogin(std::string state) {
  StartTask(Confirm(std::move(state)));
}

eng::Task GoogleLoginHandler::Confirm(std::string state) {
  auto* handler = RequestHandler::Instance();
  if (!handler) co_return;
  // The callbacks hold a checked handle because the stored state has to be cleared even when this
  // component is gone by the time the reply comes. Only what follows the check may touch the
  // component.
  eng::Handle<GoogleLoginHandler> self(this);
  RequestHandler::EnvelopeCallback<Tokens> onReply = [self](const ApiResultModel<Tokens>& reply) {
    Prefs().ClearGoogleLoginState();
    if (!self) return;
    if (reply.Code == ResultCode::Ok) {
      // Confirmed: a later return to the app has nothing left to confirm.
      self->state_.clear();
      if (auto* analytics = Analytics()) analytics->GoogleLoginSucceeded();
      self->OnTokenReceived.Invoke(reply.Model);
      return;
    }
    if (reply.Code == ResultCode::BoundToAnotherAccount && self->binding_) {
      self->state_.clear();
      // The callback is copied before it is called, because the answer may start a new attempt,
      // and InitiateLoginByGoogle resets the member. During a plain login this result code is
      // shown as an ordinary error.
      if (auto ask = self->OnBoundToAnotherAccount) {
        ask();
        return;
      }
    }
    // Refused: the state stays, so the next return confirms it again.
    RaiseError(self->Errors(), reply.Message.value_or(""), ErrorType::Close);
  };
  // Only the stored copy is cleared. state_ stays, so the next return to the app sends the
  // confirmation again; the error popup itself gets no try-again here, unlike in Start.
  RequestHandler::FailCallback onFail = [self](const std::string& text, HttpErrorCode) {
    if (auto* analytics = Analytics()) analytics->GoogleLoginFailed();
    Prefs().ClearGoogleLoginState();
    if (self) RaiseError(self->Errors(), text, ErrorType::Close);
  };
  LoginByGoogleRequestModel body;
  body.AppMetricaUuid = appMetricaUuid ? appMetricaUuid() : std::string();
  body.EncryptedDeviceId = Prefs().GetDeviceId();
  body.Platform = platform;
  body.PlatformVersion = platformVersion;
  body.State = std::move(state);
  eng::Task call = handler->PostHttpRequest<LoginByGoogleRequestModel, Tokens>(
      ConfirmGoogleLoginApi, body, std::move(onReply), std::move(onFail), {}, {});
  co_await std::move(call);
}

void GoogleLoginHandler::OnApplicationPause(bool paused) {
  // Pause and focus feed the same pair of methods, so whichever report comes first does the work.
  paused ? Left() : Returned();
}

void GoogleLoginHandler::OnApplicationFocus(bool focused) {
  focused ? Returned() : Left();
}

void GoogleLoginHandler::Left() {
  away_ = true;
}

// A phone reports the return twice (resumed, then focused) and a desktop window may be both
// restored and focused: only the first report after leaving counts.
void GoogleLoginHandler::Returned() {
  if (!away_) return;
  // For example, pause and focus loss both set away_; the resume clears it and confirms, and the
  // focus that follows finds it false and stops.
  away_ = false;
  if (!state_.empty()) ConfirmGoogleLogin(state_);
}

}  // namespace brimble
