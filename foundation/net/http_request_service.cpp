/*
 * Runs one HTTP exchange as a stepped task: it builds the request, starts the transfer, waits
 * until that ends or is abandoned, then hands the body or a failure to the owner. The task and its
 * HttpExchange handles share one ExchangeState, which is how a handle ends the transfer from
 * outside. A reply's result code is checked before the owner's response callback, so refused
 * tokens are dealt with here. The callbacks are copied when the task is made and must be set
 * before that.
 */
#include "foundation/net/http_request_service.h"

#include <string_view>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "foundation/net/api_data.h"
#include "foundation/net/http_failure.h"
#include "foundation/net/http_pump.h"
#include "foundation/net/loggable_url.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/ui/error_sink.h"
#include "foundation/ui/names.h"
#include "platform/http/form_url.h"
#include "platform/http/http_client.h"
#include "platform/json/json.h"

namespace brimble {

namespace detail {
// Owned jointly by the task and its handles, so a handle can still be asked after the task is
// gone.
struct ExchangeState {
  platform::HttpCall call;
  bool abandoned = false;
  bool done = false;
};
}  // namespace detail

// The flag goes up before the abort, so the task, when it next wakes, returns ahead of all reply
// handling and no callback runs.
void HttpExchange::Abandon() {
  if (!state_) return;
  state_->abandoned = true;
  state_->call.Abort();
}

// A handle without state counts as done.
bool HttpExchange::IsDone() const {
  return !state_ || state_->done;
}

namespace {

using detail::ExchangeState;

// The stored access token goes to the game's server only, never to the server directory or the
// outside web site of the connectivity probe.
bool IsGameServer(const TransportSettings& settings, std::string_view url) {
  // Any URL starts with an empty string, so without the empty test an unset mainUrl would match
  // every address.
  return settings.apiData && !settings.apiData->mainUrl.empty() &&
         url.starts_with(settings.apiData->mainUrl);
}

platform::HttpRequest Build(const TransportSettings& settings, std::string method, std::string url,
                            double timeoutSeconds) {
  platform::HttpRequest request;
  request.method = std::move(method);
  request.url = std::move(url);
  request.timeoutSeconds = timeoutSeconds;
  request.followRedirects = true;
  // Tests request.url because url has already been moved from.
  if (IsGameServer(settings, request.url)) {
    std::string token = AppServices::Current().prefs ? Prefs().GetAccessToken() : std::string();
    request.headers.push_back({"Authorization", "Bearer " + token});
  }
  request.headers.push_back({"Content-type", "application/json; charset=UTF-8"});
  request.headers.push_back({"User-Agent", settings.userAgent});
  return request;
}

void Fail(const HttpRequestService::RequestFailed& failed, const std::string& text,
          HttpErrorCode code) {
  if (failed) failed(text, code);
}

// Clears the token even when the pump is gone, so the refused one is not sent again. The guard
// then decides: if it allows a restart, scene 0 is loaded; if not, the user gets a Restart error
// instead of an endless loop of restarts.
void RenewAccessToken(eng::Handle<HttpPump> pump) {
  if (AppServices::Current().prefs) Prefs().ClearAccessToken();
  HttpPump* p = pump.get();
  if (!p) return;
  const double now = p->time().unscaledTime();
  if (!p->invalidTokenRestarts().TryRestart(now)) {
    eng::Log::Error("the access token was refused again; not restarting");
    ErrorSink* sink = p->settings.errorSink ? p->settings.errorSink() : nullptr;
    RaiseError(sink, Names::UnexpectedError(), ErrorType::Restart);
    return;
  }
  if (p->settings.loadScene) {
    p->settings.loadScene(0);
  } else {
    p->engine().scenes().LoadScene(0);
  }
}

// The result-code check every reply passes before its owner sees it. True when the body goes
// on to `response`.
bool RenewTokensIfInvalid(const std::string& model, const std::string& url,
                          const std::string& probeUrl, eng::Handle<HttpPump> pump,
                          const HttpRequestService::RequestFailed& failed) {
  // The probe's reply is not an envelope, so a "Code" that happens to be in it must not touch the
  // tokens.
  if (!probeUrl.empty() && url == probeUrl) return true;
  std::optional<nlohmann::json> json = platform::json::Parse(model);
  if (!json || !json->is_object()) return true;
  auto code = json->find("Code");  // exact names here, unlike the REST client's reader
  // Only a JSON integer counts: a Code written as "5" or 5.0 lets the body through to the owner.
  if (code == json->end() || !code->is_number_integer()) return true;
  switch (code->get<int64_t>()) {
    case static_cast<int64_t>(ResultCode::InvalidRefreshToken):
      if (AppServices::Current().prefs) Prefs().ClearRefreshToken();
      Fail(failed, std::string(Names::InvalidRefreshToken()), HttpErrorCode::AccessError);
      return false;
    case static_cast<int64_t>(ResultCode::InvalidToken):
      RenewAccessToken(pump);
      return false;
    // The server's own Message becomes the error text; a missing or non-string one gives an empty
    // text.
    case static_cast<int64_t>(ResultCode::GeneralError): {
      auto message = json->find("Message");
      Fail(failed,
           message != json->end() && message->is_string() ? message->get<std::string>() : "",
           HttpErrorCode::UnknownError);
      return false;
    }
    default:
      return true;
  }
}

// Its destructor runs on every way out of the coroutine, also when the task is destroyed while
// waiting, so IsDone turns true in each case.
struct EndExchange {
  ExchangeState& state;
  ~EndExchange() {
    state.call.Abort();  // a stopped task abandons its transfer
    state.done = true;
  }
};

// Parameters are taken by value because the task goes on after its caller's arguments are gone.
eng::Task RunExchange(std::shared_ptr<ExchangeState> state, std::string method, std::string url,
                      std::string body, HttpRequestService::Response response,
                      HttpRequestService::RequestFailed failed) {
  // A plain reference is enough: the state parameter outlives this local in the coroutine frame.
  EndExchange end{*state};
  eng::Handle<HttpPump> pump = HttpPump::InstanceOrNull();
  platform::HttpClient* http = AppServices::Current().http;
  if (!pump || !http) {
    eng::Log::Error("HTTP is not set up: no pump or no client");
    Fail(failed, std::string(Names::ConnectionError()), HttpErrorCode::ConnectionError);
    co_return;
  }
  const TransportSettings& settings = pump->settings;
  // Copied because it is needed after the wait, when the pump that owns the settings may no longer
  // exist.
  const std::string probeUrl = settings.connectivityProbeUrl;
  // Must be read before method is moved into Build.
  const bool isGet = method == "GET";
  platform::HttpRequest request =
      Build(settings, std::move(method), url,
            isGet ? settings.getTimeoutSeconds : settings.postTimeoutSeconds);
  if (!isGet) request.body = std::move(body);
  eng::Log::Info(LoggableUrl(url));
  state->call = http->Start(std::move(request));

  ExchangeState* s = state.get();
  co_await eng::WaitUntil{[s] { return s->abandoned || s->call.IsDone(); }};
  if (state->abandoned) co_return;

  const platform::HttpResponse& reply = state->call.response();
  if (reply.transportFailed() || reply.status >= 400) {
    if (reply.transportFailed())
      eng::Log::Warning(std::string("no reply: ") + ToString(reply.failure));
    // A transport failure is classed as 0 whatever the status field holds, so it reads as a
    // connection error; a 503 keeps its number.
    HttpFailureReason reason =
        FindHttpRequestFailureReason(reply.transportFailed() ? 0 : reply.status);
    Fail(failed, reason.text, reason.code);
    co_return;
  }
  // A copy, so the text stays intact even if a callback abandons this exchange while reading it.
  const std::string replyBody = reply.body;
  if (!RenewTokensIfInvalid(replyBody, url, probeUrl, pump, failed)) co_return;
  if (response) response(replyBody);
}

}  // namespace

eng::Task HttpRequestService::GetHttpRequest(std::string url, QueryValues getValues) {
  auto state = std::make_shared<ExchangeState>();
  // Takes its share before state is moved into the task below.
  exchange_ = HttpExchange(state);
  return RunExchange(std::move(state), "GET", platform::AppendQuery(std::move(url), getValues), {},
                     response, requestFailed);
}

eng::Task HttpRequestService::PostHttpRequest(std::string url, std::string postingData) {
  auto state = std::make_shared<ExchangeState>();
  exchange_ = HttpExchange(state);
  return RunExchange(std::move(state), "POST", std::move(url), std::move(postingData), response,
                     requestFailed);
}

}  // namespace brimble
