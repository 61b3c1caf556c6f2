/*
 * Forwards the account calls of the repository interface to one template, Send, which posts the
 * body and sorts the outcome three ways. A reply goes to the caller's success or failure callback,
 * and a transport failure goes to the error popup together with a way to send the request again.
 * The methods differ only in their route and in the model types, which Send deduces from the
 * arguments. Nothing is kept between calls: what a repeat needs travels inside the callbacks.
 */
#include "account/signin/account_request_handler.h"

#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/log.h"
#include "foundation/net/request_handler_calls.h"
#include "foundation/startup/singleton.h"
#include "foundation/ui/error_sink.h"
#include "foundation/ui/errors/error_displayer.h"
#include "foundation/ui/names.h"

namespace brimble {
namespace {

// True for std::optional types alone. Send uses it to tell a reply that may lack its value, such
// as the optional<bool> of the password calls, from one that must carry a record.
template <class T>
constexpr bool kIsOptional = false;
template <class T>
constexpr bool kIsOptional<std::optional<T>> = true;

using SinkSource = std::function<ErrorSink*()>;

// One request: the reply goes to one of the two callbacks; a transport failure to the error
// popup, whose try-again sends the same request again.
template <class TBody, class TReply>
void Send(SinkSource errorSink, const char* route, TBody body,
          IAccountRepository::Success<TReply> onSuccess, IAccountRepository::Failure onFailure) {
  auto* handler = RequestHandler::Instance();
  auto* starter = ExternalCoroutineStarter::InstanceOrNull();
  // With either singleton missing the call ends here with a log line, and neither callback runs.
  if (!handler || !starter) {
    eng::Log::Error(std::string("Account request without a REST client: ") + route);
    return;
  }
  // Read as optional, so that an Ok reply without its record is told from a default record.
  using Model = std::conditional_t<kIsOptional<TReply>, TReply, std::optional<TReply>>;
  RequestHandler::EnvelopeCallback<Model> onReply =
      [onSuccess, onFailure](const ApiResultModel<Model>& reply) {
        if (reply.Code != ResultCode::Ok) {
          if (onFailure) onFailure(reply.Message.value_or(""), reply.Code);
          return;
        }
        // An optional reply is passed on even when empty, so a password call succeeds with
        // nullopt. For a record type such as LoginResponseModel the same empty reply takes the
        // failure branch below.
        if constexpr (kIsOptional<TReply>) {
          if (onSuccess) onSuccess(reply.Model);
        } else if (!reply.Model) {
          if (onFailure) onFailure(std::string(Names::UnexpectedError()), ResultCode::GeneralError);
        } else if (onSuccess) {
          onSuccess(*reply.Model);
        }
      };
  // Everything is captured by copy because Send has returned by the time this runs. The route is a
  // bare pointer and must point at lasting storage, as the class's string constants do.
  RequestHandler::FailCallback onFail = [errorSink, route, body, onSuccess, onFailure](
                                            const std::string& text, HttpErrorCode code) {
    auto again = [errorSink, route, body, onSuccess, onFailure] {
      Send<TBody, TReply>(errorSink, route, body, onSuccess, onFailure);
    };
    // The sink is looked up when the failure arrives, not when the request is sent.
    ErrorSink* sink = errorSink ? errorSink() : ErrorDisplayer::CurrentErrorSink();
    RaiseError(sink, text, code, std::move(again), {});
  };
  starter->StartTask(handler->PostHttpRequest<TBody, Model>(route, body, std::move(onReply),
                                                            std::move(onFail), {}, {}));
}

}  // namespace

void AccountRequestHandler::RequestRegisterMobile(RegisterMobileRequestModel request,
                                                  Success<RegisterMobileResponseModel> onSuccess,
                                                  Failure onFailure) {
  // The request gets its own copy of errorSink and no pointer to this handler, so a later change
  // of the member does not reach it.
  Send(errorSink, kRegisterMobile, std::move(request), std::move(onSuccess), std::move(onFailure));
}

void AccountRequestHandler::RequestVerifyMobile(
    VerifyMobileRegistrationCodeRequestModel request,
    Success<VerifyMobileRegistrationCodeResponseModel> onSuccess, Failure onFailure) {
  Send(errorSink, kVerifyMobile, std::move(request), std::move(onSuccess), std::move(onFailure));
}

void AccountRequestHandler::RequestLogin(LoginRequestModel request,
                                         Success<LoginResponseModel> onSuccess, Failure onFailure) {
  Send(errorSink, kLogin, std::move(request), std::move(onSuccess), std::move(onFailure));
}

void AccountRequestHandler::SetNewPassword(SetNewPasswordRequestModel request,
                                           Success<std::optional<bool>> onSuccess,
                                           Failure onFailure) {
  Send(errorSink, kSetNewPassword, std::move(request), std::move(onSuccess), std::move(onFailure));
}

void AccountRequestHandler::ChangePassowrd(ChangePasswordRequestModel request,
                                           Success<std::optional<bool>> onSuccess,
                                           Failure onFailure) {
  Send(errorSink, kChangePassword, std::move(request), std::move(onSuccess), std::move(onFailure));
}

void AccountRequestHandler::ForgotPassword(ForgotPasswordRequestModel request,
                                           Success<ForgotPasswordResponseModel> onSuccess,
                                           Failure onFailure) {
  Send(errorSink, kForgotPassword, std::move(request), std::move(onSuccess), std::move(onFailure));
}

}  // namespace brimble
