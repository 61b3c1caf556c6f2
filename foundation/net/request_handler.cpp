/*
 * Keeps a table of the calls in flight and runs each through HttpRequestService. Call reserves an
 * entry, an InFlight guard gives it back when the task ends, and a loop begun in Start drops
 * entries that take too long. An entry owns its loading screen share, so removing the entry
 * releases the share. Transfers sit in a list of their own, so they can be ended even after their
 * entries are forgotten. SetBuildState picks the server base for the URLs.
 */
#include "foundation/net/request_handler.h"

#include <algorithm>

#include "engine/core/frame_clock.h"
#include "engine/core/log.h"
#include "foundation/net/loggable_url.h"
#include "foundation/net/server_address.h"
#include "foundation/services/analytics/game_analytics_manager.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/ui/names.h"
#include "platform/http/form_url.h"

namespace brimble {
// Releases the call's place in flight (and with it its loading screen share) however the call
// ends: finished, or stopped with its task. Touches no task scheduler, as it may run while
// the scheduler destroys the stopped task.
struct RequestHandler::InFlight {
  // A handle, so a call that outlives the handler finds null here and does nothing.
  eng::Handle<RequestHandler> handler;
  uint64_t id;
  ~InFlight() {
    if (RequestHandler* h = handler.get()) h->RequestFinished(id);
  }
};

void RequestHandler::Start() {
  StartTask(DelayedStart());
  StartTask(ReportFailedRequest());
}

eng::Task RequestHandler::Call(std::string method, std::string root, QueryValues values,
                               std::string body, ReplyStep parse, FailCallback onFail,
                               eng::Handle<LoadingScreen> loadingScreen) {
  if (!apiData) {
    eng::Log::Error("RequestHandler has no ApiData");
    if (onFail) onFail(std::string(Names::UnexpectedError()), HttpErrorCode::UnknownError);
    co_return;
  }
  const std::string url = apiData->CreateApi(root);
  const bool isGet = method == "GET";
  // Built before values and body are moved away. Two POSTs to one route with different bodies get
  // different keys, so both are sent.
  std::string key = method + " " + platform::AppendQuery(url, values);
  if (!isGet) key += "\n" + body;
  const uint64_t id = IsRequestAllowed(std::move(key), LoggableUrl(url));
  if (id == 0) co_return;  // the same call is in flight: a double tap
  InFlight inFlight{this, id};

  HttpRequestService service;
  // onFail is copied because it serves twice: here for a reply that does not read, and below for a
  // failed transfer.
  service.response = [parse = std::move(parse), url, onFail](const std::string& reply) {
    parse(reply, url, onFail);
  };
  service.requestFailed = onFail;
  // Making the task copies the service's callbacks, so both had to be set by now.
  eng::Task transfer = isGet ? service.GetHttpRequest(url, std::move(values))
                             : service.PostHttpRequest(url, std::move(body));
  LoadingScreen* screen = loadingScreen ? loadingScreen.get() : LoadingScreen::Instance();
  // Comes after the task is made, since exchange() belongs to the latest one, and before the wait,
  // so that StopAllRequests can reach the transfer.
  Track(id, screen, service.exchange());
  co_await std::move(transfer);
}

// Returns 0 for a duplicate; real ids start at 1, so the two cannot be confused.
uint64_t RequestHandler::IsRequestAllowed(std::string key, std::string url) {
  for (const ActiveRequest& r : activeRequests_)
    if (r.key == key) return 0;
  ActiveRequest& r = activeRequests_.emplace_back();
  r.id = nextId_++;
  r.key = std::move(key);
  r.url = std::move(url);
  r.startedAt = time().unscaledTime();
  return r.id;
}

void RequestHandler::RequestFinished(uint64_t id) {
  // Moved out first: releasing the share runs outside the table.
  auto it = std::find_if(activeRequests_.begin(), activeRequests_.end(),
                         [id](const ActiveRequest& r) { return r.id == id; });
  // The entry may be gone already, dropped by the timeout loop or by ClearActiveRequests; the
  // call's own end then changes nothing.
  if (it == activeRequests_.end()) return;
  ActiveRequest done = std::move(*it);
  activeRequests_.erase(it);
}

void RequestHandler::Track(uint64_t id, LoadingScreen* screen, HttpExchange exchange) {
  // Ended transfers stay in the list until the next call prunes them here.
  std::erase_if(transfers_, [](const HttpExchange& e) { return e.IsDone(); });
  transfers_.push_back(std::move(exchange));
  for (ActiveRequest& r : activeRequests_)
    if (r.id == id && screen) r.loading = screen->Hold();
}

void RequestHandler::ClearActiveRequests() {
  // The shares are released when this local is destroyed, by which time the table is already
  // empty.
  std::vector<ActiveRequest> cleared = std::move(activeRequests_);
  activeRequests_.clear();
}

// The stopped tasks may end later than this; their InFlight guards then find no entry.
void RequestHandler::StopAllRequests() {
  std::vector<HttpExchange> transfers = std::move(transfers_);
  transfers_.clear();
  for (HttpExchange& e : transfers) e.Abandon();
  ClearActiveRequests();
}

eng::Task RequestHandler::ReportFailedRequest() {
  co_await eng::SecondsRealtime{1};
  while (true) {
    if (!activeRequests_.empty()) {
      const double now = time().unscaledTime();
      std::vector<uint64_t> ids;
      for (const ActiveRequest& r : activeRequests_) ids.push_back(r.id);
      // Goes by copied ids and looks each one up again, because RequestFinished erases from the
      // table and would invalidate an iterator over it.
      for (uint64_t id : ids) {
        auto it = std::find_if(activeRequests_.begin(), activeRequests_.end(),
                               [id](const ActiveRequest& r) { return r.id == id; });
        // A call started at 100 is kept at exactly 115 and reported at the first check after that.
        if (it == activeRequests_.end() || now - it->startedAt <= kUnresponsiveSeconds) continue;
        // Put together before RequestFinished, which destroys the entry the URL is read from.
        const std::string message = "Request is unresponsive. API: " + it->url;
        // The transfer itself is not aborted, but its key is free again, so the same call can be
        // sent anew.
        RequestFinished(id);
        if (auto* analytics = GameAnalyticsManager::InstanceOrNull()) {
          analytics->BugEvent(GameAnalyticsManager::Critical, message);
        } else {
          eng::Log::Error(message);
        }
      }
    }
    co_await eng::SecondsRealtime{1};
  }
}

bool RequestHandler::SetNewApi(const std::string& currentServer) {
  // Compares with mainIp, the default base, not with mainUrl: under a developer override the new
  // base is stored while calls keep going to the override.
  if (!apiData || currentServer == apiData->mainIp) return false;
  apiData->mainIp = currentServer;
  SetBuildState();
  return true;
}

void RequestHandler::SetBuildState() {
  if (!apiData) return;
  const bool hasPrefs = AppServices::Current().prefs != nullptr;
  std::string testIp = hasPrefs ? Prefs().GetTestIp() : std::string();
  if (!testIp.empty() && !IsAcceptedServerAddress(testIp)) {
    // A stored developer server must not send the player's tokens in the clear.
    eng::Log::Warning("the stored developer server is not https; using the default server");
    // Clears just the local copy; the stored address stays and is tested again next time.
    testIp.clear();
  }
  // An override equal to the default counts as none, so the console popup stays off.
  if (testIp.empty() || testIp == apiData->mainIp) {
    apiData->mainUrl = apiData->mainIp;
    ApplyConsole(false, false);
  } else {
    apiData->mainUrl = testIp;
    ApplyConsole(true, false);
  }
  // The stored e-mail is whatever was last typed into the sign-in panel, so it never opens the
  // log window.
}

void RequestHandler::ApplyConsole(bool popup, bool logWindow) {
  if (!debugConsole) return;
  debugConsole->SetActive(true);
  debugConsole->SetFloatingPopup(popup);
  debugConsole->SetLogWindowShown(logWindow);
}

eng::Task RequestHandler::DelayedStart() {
  if (debugConsole) debugConsole->SetActive(true);
  // SetBuildState runs a frame later; until then mainUrl keeps the value it came with.
  co_await eng::NextFrame{};
  SetBuildState();
}

// Logs the masked URL and the place of the fault but not the body; the user sees a general text.
void RequestHandler::ReportUnreadableReply(const std::string& url, const std::string& where,
                                           const FailCallback& onFail) {
  eng::Log::Error("the reply of " + LoggableUrl(url) + " is not the expected envelope (" + where +
                  ")");
  if (onFail) onFail(std::string(Names::UnexpectedError()), HttpErrorCode::UnknownError);
}

}  // namespace brimble
