#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/task.h"
#include "foundation/net/query_values.h"
#include "foundation/net/result_codes.h"

namespace brimble {

namespace detail {
struct ExchangeState;
}

// A handle to one exchange in flight, for ending it from outside its task.
class HttpExchange {
 public:
  HttpExchange() = default;
  explicit HttpExchange(std::shared_ptr<detail::ExchangeState> state) : state_(std::move(state)) {}
  // Ends the transfer; no callback of the exchange runs any more.
  void Abandon();
  bool IsDone() const;

 private:
  std::shared_ptr<detail::ExchangeState> state_;
};

// One HTTP exchange with the game's server: builds the request with the common headers and the
// time-out, classifies a failed transfer, and reads the result code of every reply before its
// owner does, so that refused tokens are handled in one place. Request and reply bodies never
// reach the log.
//
// The owner sets the callbacks, then starts the returned task on a component of its choice.
// At most one callback runs per exchange, and none for a reply with ResultCode::InvalidToken
// (the access token is cleared and the app restarts at scene 0) or once the task is stopped.
// An empty body, or one that is not a JSON object, passes the result-code check as it is.
class HttpRequestService {
 public:
  using Response = std::function<void(const std::string& body)>;
  using RequestFailed = std::function<void(const std::string& text, HttpErrorCode code)>;

  Response response;
  RequestFailed requestFailed;

  // The callbacks are taken when the task is made.
  eng::Task GetHttpRequest(std::string url, QueryValues getValues = {});
  eng::Task PostHttpRequest(std::string url, std::string postingData);

  // The exchange of the task made last.
  HttpExchange exchange() const { return exchange_; }

 private:
  HttpExchange exchange_;
};

}  // namespace brimble
