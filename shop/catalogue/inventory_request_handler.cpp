/*
 * Requests the inventory and hands on either the model or an error. RequestInventory starts
 * Request on the app-wide starter, and Request sets up the reply and failure callbacks before it
 * waits for the call. A retry from the error popup goes through RequestInventory again, with the
 * same callback and error source.
 */
#include "shop/catalogue/inventory_request_handler.h"

#include <string>
#include <utility>

#include "engine/core/log.h"
#include "foundation/net/request_handler_calls.h"
#include "foundation/startup/singleton.h"
#include "foundation/ui/errors/error_displayer.h"
#include "foundation/ui/names.h"

namespace brimble {
namespace {

using Errors = std::function<ErrorSink*()>;

// The sink is looked up when an error occurs, not when the request starts, as the scene may have
// changed by then.
ErrorSink* SinkOf(const Errors& errors) {
  return errors ? errors() : ErrorDisplayer::CurrentErrorSink();
}

// The parameters are taken by value because the coroutine outlives the call that started it;
// references could dangle.
eng::Task Request(RequestHandler* handler, InventoryRequestHandler::Callback callback,
                  Errors errors) {
  RequestHandler::EnvelopeCallback<InventoryModel> onReply =
      [callback, errors](const ApiResultModel<InventoryModel>& reply) {
        if (reply.Code == ResultCode::Ok) {
          if (callback) callback(reply.Model);
          return;
        }
        RaiseError(SinkOf(errors), Names::UnexpectedError(), ErrorType::Restart);
      };
  RequestHandler::FailCallback onFail = [callback, errors](const std::string& text,
                                                           HttpErrorCode code) {
    ErrorSink* sink = SinkOf(errors);
    // With no sink there is nowhere to offer a retry, so the failure is only logged and the
    // callback does not run.
    if (!sink) {
      eng::Log::Error("Inventory: " + text);
      return;
    }
    sink->ShowErrorMessage(
        text, code,
        [callback, errors] { InventoryRequestHandler::RequestInventory(callback, errors); }, {});
  };
  eng::Task call = handler->GetHttpRequest<InventoryModel>(
      InventoryRequestHandler::kRoute, {}, std::move(onReply), std::move(onFail), {});
  co_await std::move(call);
}

}  // namespace

void InventoryRequestHandler::RequestInventory(Callback callback,
                                               std::function<ErrorSink*()> errors) {
  RequestHandler* handler = RequestHandler::Instance();
  ExternalCoroutineStarter* starter = ExternalCoroutineStarter::Instance();
  if (!handler || !starter) return;
  starter->StartTask(Request(handler, std::move(callback), std::move(errors)));
}

}  // namespace brimble
