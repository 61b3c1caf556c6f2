/*
 * Turns one request into a coroutine whose failure raises a popup, where trying again calls the
 * same function with the same three callables. Nothing is kept between tries except what the
 * closures hold.
 */
#include "foundation/ui/errors/retried_call.h"

#include <utility>

#include "foundation/startup/singleton.h"
#include "foundation/ui/errors/error_displayer.h"

namespace brimble {

bool StartRetriedCall(std::function<ErrorSink*()> errors, MakeCall make,
                      std::function<void()> onFail) {
  RequestHandler* handler = RequestHandler::InstanceOrNull();
  ExternalCoroutineStarter* starter = ExternalCoroutineStarter::InstanceOrNull();
  if (!handler || !starter) return false;
  RequestHandler::FailCallback failed = [errors, make, onFail](const std::string& text,
                                                               HttpErrorCode code) {
    // Resolved when the request fails, not when it starts, so the popup goes to the sink in use by
    // then.
    ErrorSink* sink = errors ? errors() : ErrorDisplayer::CurrentErrorSink();
    RaiseError(
        sink, text, code, [errors, make, onFail] { StartRetriedCall(errors, make, onFail); },
        onFail);
  };
  starter->StartTask(make(*handler, std::move(failed)));
  return true;
}

}  // namespace brimble
