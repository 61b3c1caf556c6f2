#pragma once
#include <functional>

#include "engine/core/task.h"
#include "foundation/net/request_handler.h"
#include "foundation/ui/error_sink.h"

namespace brimble {

// Makes a request's task on the REST client, with the failure handler it must report to.
using MakeCall = std::function<eng::Task(RequestHandler& handler, RequestHandler::FailCallback)>;

// Starts the call on the shared starter, so it outlives the screen that asked. A failed transfer
// shows the error popup (the scene's sink, or the current one when `errors` gives none); its try
// again starts the same call afresh, its close runs `onFail`. Returns false, having started
// nothing, when the REST client or the starter is missing.
bool StartRetriedCall(std::function<ErrorSink*()> errors, MakeCall make,
                      std::function<void()> onFail);

}  // namespace brimble
