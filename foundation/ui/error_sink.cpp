/*
 * Passes an error to the given sink, or logs its message when there is none. The two overloads
 * differ only in how the error is classified.
 */
#include "foundation/ui/error_sink.h"

#include <string>

#include "engine/core/log.h"

namespace brimble {

namespace {

void LogUnshown(std::string_view message) {
  eng::Log::Error("error was raised without an error popup: " + std::string(message));
}

}  // namespace

void RaiseError(ErrorSink* sink, std::string_view message, ErrorType errorType,
                std::function<void()> onTryAgain, std::function<void()> onClose) {
  // Without a sink neither callback is called, so a caller cannot count on a retry or close.
  if (!sink) return LogUnshown(message);
  sink->ShowErrorMessage(message, errorType, std::move(onTryAgain), std::move(onClose));
}

void RaiseError(ErrorSink* sink, std::string_view message, HttpErrorCode httpError,
                std::function<void()> onTryAgain, std::function<void()> onClose) {
  if (!sink) return LogUnshown(message);
  sink->ShowErrorMessage(message, httpError, std::move(onTryAgain), std::move(onClose));
}

}  // namespace brimble
