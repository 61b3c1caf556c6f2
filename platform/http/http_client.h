#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Why a transfer produced no HTTP reply. A reply with any status (404, 500...) is not a failure
// of the transport: it has HttpFailure::None and its status.
enum class HttpFailure {
  None,
  CouldNotResolve,  // the host name did not resolve
  CouldNotConnect,  // refused or unreachable
  TimedOut,         // the request's time-out elapsed
  Tls,              // TLS handshake or certificate check failed
  ReplyTooLarge,    // the reply body passed the size cap
  Aborted,          // the caller aborted it
  Other,            // anything else (connection reset, malformed reply, ...)
};
const char* ToString(HttpFailure failure);

struct HttpHeader {
  std::string name;
  std::string value;
};

struct HttpRequest {
  std::string method = "GET";  // "GET", "POST", or any other verb
  std::string url;
  std::vector<HttpHeader> headers;
  std::string body;           // sent as is when not empty (always for POST)
  double timeoutSeconds = 0;  // the whole exchange; 0 means no limit
  bool followRedirects = false;
  size_t maxReplyBytes = 0;  // 0: the client's default cap
};

struct HttpResponse {
  int status = 0;  // 0 whenever the transfer failed: no status is trusted then
  HttpFailure failure = HttpFailure::None;
  std::string error;  // what the transport said, when it failed
  std::string body;   // the reply's bytes as received

  std::string_view text() const { return body; }
  std::span<const std::byte> bytes() const {
    return {reinterpret_cast<const std::byte*>(body.data()), body.size()};
  }
  bool transportFailed() const { return failure != HttpFailure::None; }
  bool succeeded() const { return failure == HttpFailure::None && status >= 200 && status < 300; }
};

namespace detail {
struct HttpCallState;
struct HttpMulti;
}  // namespace detail

// A handle to one request. Copyable; a stepped task can `co_await` it (it has IsDone). When no
// handle and no callback is left, the transfer is dropped at the next Poll.
class HttpCall {
 public:
  HttpCall() = default;
  bool IsDone() const;
  // The outcome; meaningful once IsDone() is true.
  const HttpResponse& response() const;
  // Ends the transfer now. IsDone() becomes true with HttpFailure::Aborted, and the request's
  // callback is never called.
  void Abort();
  bool valid() const { return static_cast<bool>(state_); }

 private:
  friend struct detail::HttpMulti;
  explicit HttpCall(std::shared_ptr<detail::HttpCallState> state) : state_(std::move(state)) {}
  std::shared_ptr<detail::HttpCallState> state_;
};

struct HttpClientOptions {
  size_t maxReplyBytes = 32u << 20;
  long maxCachedConnections = 16;  // idle connections kept for reuse
  std::string caFile;              // extra trust anchors (PEM); empty: the system's store only
};

// HTTP on libcurl's multi interface. Not thread-safe: it lives on the main thread, which calls
// Poll once per frame; callbacks run inside Poll. Certificates are always verified.
class HttpClient {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  explicit HttpClient(HttpClientOptions options = {});
  // Ends every transfer without calling its callback.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts a request. `onDone` (may be empty) runs once from a later Poll, unless aborted.
  HttpCall Start(HttpRequest request, Callback onDone = {});
  // Advances every transfer without blocking; returns how many finished.
  int Poll();
  // Blocks up to `maxMilliseconds` until a transfer has something to do (for loops that have
  // nothing else to wait on, such as tests and benchmarks).
  void WaitForActivity(int maxMilliseconds);
  int inFlight() const;

 private:
  std::shared_ptr<detail::HttpMulti> impl_;
};

}  // namespace platform
