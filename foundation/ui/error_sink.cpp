#include "foundation/ui/error_sink.h"

#include <string>

#include "engine/core/log.h"

namespace brimble {

void RaiseError(ErrorSink* sink, std::string_view message, ErrorType errorType) {
  if (sink) {
    sink->ShowErrorMessage(message, errorType);
    return;
  }
  eng::Log::Error("error was raised without an error popup: " + std::string(message));
}

}  // namespace brimble
