#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "foundation/net/api_data.h"
#include "foundation/net/api_result.h"
#include "foundation/net/debug_console.h"
#include "foundation/net/http_request_service.h"
#include "foundation/net/query_values.h"
#include "foundation/startup/singleton.h"
#include "foundation/ui/loading_screen.h"

namespace brimble {

// The one front for typed REST calls to the game's server. It composes the URL from the server
// base, the API version and a route; lets one call per request be in flight; shows the loading
// screen around the call; runs the exchange through HttpRequestService; reads the reply into
// the envelope and calls back. Every call is a stepped task for the caller to start on a
// component of its choice; stopping it ends the exchange without callbacks and releases its
// place in flight and its share of the loading screen.
//
// A call is the same call as one in flight when method, URL with query and body all match (a
// double tap); it then ends at once without any callback and sends nothing. The callbacks run
// for every result code that passed the transport: callers test for Ok. A reply that does not
// read as the envelope fails the call with Names::UnexpectedError and UnknownError.
class RequestHandler : public Singleton<RequestHandler> {
 public:
  using FailCallback = std::function<void(const std::string& text, HttpErrorCode code)>;
  using ResultCodeCallback = std::function<void(ResultCode code, const std::string& message)>;
  template <class T>
  using EnvelopeCallback = std::function<void(const ApiResultModel<T>& envelope)>;
  template <class T>
  using ModelCallback = std::function<void(const T& model)>;

  // A call in flight longer than this is reported to analytics as a critical error event (to
  // the log where the app has no analytics) and forgotten; its reply may still come.
  static constexpr double kUnresponsiveSeconds = 15;

  ApiData* apiData = nullptr;            // the app's shared addresses
  DebugConsole* debugConsole = nullptr;  // absent in most builds
  // Configured, but unlocks nothing: a typed e-mail address proves no identity.
  std::string developerAccount;

  // The bodies of these typed calls read and write JSON: they are in request_handler_calls.h, which
  // the files that make a call include.
  //
  // GET; `response` gets the whole envelope.
  template <class T>
  eng::Task GetHttpRequest(std::string root, QueryValues values, EnvelopeCallback<T> response,
                           FailCallback onFail, eng::Handle<LoadingScreen> loadingScreen);
  // GET; `resultCode` gets the code and message, then `response` the payload alone.
  template <class T>
  eng::Task GetHttpRequest(std::string root, QueryValues values, ModelCallback<T> response,
                           FailCallback onFail, eng::Handle<LoadingScreen> loadingScreen,
                           ResultCodeCallback resultCode);
  // POST of `postData` as JSON; `resultCode`, then `response` with the whole envelope.
  template <class TBody, class TResult>
  eng::Task PostHttpRequest(std::string root, const TBody& postData,
                            EnvelopeCallback<TResult> response, FailCallback onFail,
                            eng::Handle<LoadingScreen> loadingScreen,
                            ResultCodeCallback resultCode);
  // POST whose caller wants only the outcome.
  template <class TBody>
  eng::Task PostHttpRequest(std::string root, const TBody& postData, FailCallback onFail,
                            eng::Handle<LoadingScreen> loadingScreen,
                            ResultCodeCallback resultCode);

  // Forgets every call in flight (their later ends change nothing) and releases their loading
  // screen shares.
  void ClearActiveRequests();
  // Before a full scene load: ends every transfer in flight without callbacks, then forgets
  // them all.
  void StopAllRequests();
  int ActiveRequestCount() const { return static_cast<int>(activeRequests_.size()); }

  // A base learned from the server directory. False when it is the one in use already.
  bool SetNewApi(const std::string& currentServer);
  // Chooses the server base (the developer override when one is stored) and the console state.
  void SetBuildState();

  void Start() override;

 private:
  // Handles a reply body that passed the transport: reads it and runs the callbacks.
  using ReplyStep = std::function<void(const std::string& body, const std::string& url,
                                       const FailCallback& onFail)>;
  struct InFlight;
  struct ActiveRequest {
    uint64_t id = 0;
    std::string key;
    std::string url;  // query values hidden, for reports
    double startedAt = 0;
    LoadingScreen::Share loading;
  };

  eng::Task Call(std::string method, std::string root, QueryValues values, std::string body,
                 ReplyStep parse, FailCallback onFail, eng::Handle<LoadingScreen> loadingScreen);
  uint64_t IsRequestAllowed(std::string key, std::string url);
  void RequestFinished(uint64_t id);
  void Track(uint64_t id, LoadingScreen* screen, HttpExchange exchange);
  eng::Task DelayedStart();
  eng::Task ReportFailedRequest();
  void ApplyConsole(bool popup, bool logWindow);

  template <class Envelope>
  static bool ReadReply(const std::string& body, const std::string& url, Envelope& out,
                        const FailCallback& onFail);
  static void ReportUnreadableReply(const std::string& url, const std::string& where,
                                    const FailCallback& onFail);

  std::vector<ActiveRequest> activeRequests_;
  std::vector<HttpExchange> transfers_;
  uint64_t nextId_ = 1;
};

}  // namespace brimble
