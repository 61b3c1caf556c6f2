/*
 * Sends the player's acceptance of the terms and settles the popup by the answer. A tap runs
 * RulesAccepted, which posts the request; a transport failure raises an error whose retry runs
 * RulesAccepted again, while a reply goes to HandleResult. The popup closes there only on Ok, so
 * any other result leaves it open behind the error.
 */
#include "account/prompts/accept_rules.h"

#include <optional>
#include <utility>

#include "engine/core/bind_alive.h"
#include "engine/core/log.h"
#include "foundation/net/request_handler_calls.h"
#include "foundation/startup/singleton.h"
#include "foundation/ui/errors/error_displayer.h"

namespace brimble {

ErrorSink* AcceptRules::Errors() const {
  return errorHandler ? errorHandler() : ErrorDisplayer::CurrentErrorSink();
}

void AcceptRules::RulesAccepted() {
  RequestHandler* requests = RequestHandler::InstanceOrNull();
  ExternalCoroutineStarter* starter = ExternalCoroutineStarter::InstanceOrNull();
  if (!requests || !starter) {
    eng::Log::Error("No REST client for the terms");
    return;
  }
  RequestHandler::ResultCodeCallback result = eng::BindAlive(this, &AcceptRules::HandleResult);
  RequestHandler::FailCallback fail =
      eng::BindAlive(this, [](AcceptRules* popup, const std::string& text, HttpErrorCode failure) {
        RaiseError(popup->Errors(), text, failure,
                   eng::BindAlive(popup, &AcceptRules::RulesAccepted), {});
      });
  starter->StartTask(requests->PostHttpRequest(acceptRulesApi, std::optional<int32_t>{},
                                               std::move(fail), {}, std::move(result)));
}

void AcceptRules::HandleResult(ResultCode code, const std::string& message) {
  if (code != ResultCode::Ok) {
    RaiseError(Errors(), message, ErrorType::Restart);
    return;
  }
  // The stored data learn of it before the popup closes; an unset handle skips only this step.
  if (GameDataManager* data = gameDataManager.get()) data->RulesAccepted();
  ClosePopup();
}

}  // namespace brimble
