#pragma once
#include <functional>
#include <string_view>

#include "foundation/net/result_codes.h"

namespace brimble {

// Where errors for the player go: the scene's error popup implements it. Code that raises an
// error without a popup at hand (the transport) goes through RaiseError, which logs instead.
class ErrorSink {
 public:
  virtual ~ErrorSink() = default;
  // Shows the error with the button of `errorType`, or queues it behind the one on screen.
  virtual void ShowErrorMessage(std::string_view message, ErrorType errorType,
                                std::function<void()> onTryAgain = {},
                                std::function<void()> onClose = {}) = 0;
  // Shows a transport failure at once, with the button its class calls for.
  virtual void ShowErrorMessage(std::string_view message, HttpErrorCode httpError,
                                std::function<void()> onTryAgain,
                                std::function<void()> onClose) = 0;
};

// Shows through `sink`, or writes the message to the log when there is none.
void RaiseError(ErrorSink* sink, std::string_view message, ErrorType errorType,
                std::function<void()> onTryAgain = {}, std::function<void()> onClose = {});
void RaiseError(ErrorSink* sink, std::string_view message, HttpErrorCode httpError,
                std::function<void()> onTryAgain, std::function<void()> onClose);

}  // namespace brimble
