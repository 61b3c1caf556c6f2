#pragma once
#include <string>

#include "foundation/net/result_codes.h"

namespace brimble {

struct HttpFailureReason {
  std::string text;  // for the user, from the text table
  HttpErrorCode code = HttpErrorCode::ConnectionError;
};

// The text and class of a failed transfer by its HTTP status (0: none arrived). Writes
// "http error code: {status}" to the log.
HttpFailureReason FindHttpRequestFailureReason(int status);

}  // namespace brimble
