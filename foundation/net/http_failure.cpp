/*
 * Turns an HTTP status into the user's text and an error class, logging the number first;
 * RunExchange passes 0 when no reply arrived.
 */
#include "foundation/net/http_failure.h"

#include "engine/core/log.h"
#include "foundation/ui/names.h"

namespace brimble {

HttpFailureReason FindHttpRequestFailureReason(int status) {
  eng::Log::Info("http error code: " + std::to_string(status));
  switch (status) {
    case 0:
      return {std::string(Names::ConnectionError()), HttpErrorCode::ConnectionError};
    case 400:
      return {std::string(Names::HttpError400()), HttpErrorCode::AccessError};
    case 500:
      return {std::string(Names::HttpError500()), HttpErrorCode::ServerError};
    default:
      // A 404 ends here: the unknown-error text with "404" appended.
      return {std::string(Names::HttpUnknownError()) + std::to_string(status),
              HttpErrorCode::UnknownError};
  }
}

}  // namespace brimble
